#pragma once
// Pictures saved where the user finds them: the app's storage directories and the JPEG saver.
//
//   std::string path = engine::savePictureJpeg(pic, engine::ApplicationPath::PersistentData,
//                                              "PofitoGezegenler", "638512345678901234.png", 90);
//   if (path.empty()) ...   // nothing was written
#include <string>

#include "engine/render/Picture.h"

namespace engine {

// The app's storage directories a picture can be saved under.
//   PersistentData  desktop: the user's pictures folder (XDG_PICTURES_DIR from user-dirs.dirs,
//                   else ~/Pictures), so that a parent finds the photos; headless: <data-dir>/Pictures
//   TemporaryCache  desktop: $XDG_CACHE_HOME/PofitoGezegenler (else ~/.cache/...); headless: <data-dir>/cache
//   Assets          the app's own content: read-only, a save there always fails
//   AppData         the app's data folder (--data-dir, where the preference store lives)
// In the browser the kept ones lie in the page's storage and each saved picture is also
// offered to the family as a share or a download (engine/platform/web/PhotoSaverWeb.cpp).
enum class ApplicationPath { PersistentData, TemporaryCache, Assets, AppData };

// The folder of a choice; empty when pictures cannot be written there (Assets).
std::string storageDirectory(ApplicationPath where);

// Encodes the picture (RGB or RGBA) as JPEG at `quality` (1-100) and writes
// <storageDirectory(where)>/<subdirectory>/<name>.jpg, creating the folders when missing. The
// bytes go to a temporary file beside it that is renamed only when complete, so a full disk or
// a crash never leaves half a picture under the final name. Returns the full path of the
// written file, or an empty text when nothing was written.
std::string savePictureJpeg(const Picture& picture, ApplicationPath where, const std::string& subdirectory,
                            const std::string& name, int quality);

// Whether a saved picture still has to be handed to the family to leave the app: in the
// browser it is kept in the page's storage and offered (the share sheet, else a download); on
// the desktop it is saved straight into the pictures folder and there is nothing to offer.
bool canOfferPicture();
// Hands a saved picture to the family (the game asks a grown-up first).
void offerPicture(const std::string& path);

}  // namespace engine
