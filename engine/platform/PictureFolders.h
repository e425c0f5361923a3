#pragma once
// Where the photo saver's folders are and what follows a saved picture, one file per target:
// engine/platform/PictureFolders.cpp on the desktop (the folders of PhotoSaver.h; a saved
// picture is already where the family finds it), engine/platform/web/PhotoSaverWeb.cpp in the
// browser (the folders in the page's storage, written back after a save; canOfferPicture()
// and offerPicture() of PhotoSaver.h hand a saved picture to the family).
// storageDirectory() itself is declared in PhotoSaver.h.
#include <string>

namespace engine::platform {

// A picture has just been written whole to `path`.
void systemPictureSaved(const std::string& path);

}  // namespace engine::platform
