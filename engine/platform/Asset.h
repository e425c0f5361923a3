#pragma once
// The one way to read the game's content: every loader (pictures, the font, animation clips,
// texts, settings, sounds, the film, the galleries' listings) goes through here, over SDL_RWops,
// so the same code reads a folder on the desktop and an Android package's assets.
//
// Paths are relative to the content root ("art/ui/geri.svg", "texts/anlatimlar.tsv"); where the
// root is found is assetPath()'s business (POFITO_CONTENT, the installed share folder, the build
// tree).
#include <SDL2/SDL_rwops.h>

#include <optional>
#include <string>
#include <vector>

namespace engine::asset {

// Opens a content file for reading; nullptr when it is not there. The caller closes it
// (SDL_RWclose), or hands it to an SDL loader that closes it.
SDL_RWops* open(const std::string& relative);
// The whole file, or nothing when it cannot be read.
std::optional<std::string> readAll(const std::string& relative);
bool exists(const std::string& relative);
// The files of a content folder, from the generated listing "index.txt" at the content root
// (an Android package cannot list its assets): relative paths under `folder`, sorted.
std::vector<std::string> list(const std::string& folder, const std::string& extension = "");

}  // namespace engine::asset
