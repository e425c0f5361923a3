#pragma once
// Where this user's files go on the desktop: the store and saved files, the raster cache, and
// the home folder they hang from. An empty answer means there is no such place; callers keep
// things in memory then, and never fall back to the folder the program was started in.
#include <string>

namespace engine {

// $HOME when it is set and not empty, else the home folder of the user's passwd entry; empty
// when neither exists.
std::string homeFolder();
// SDL's per-user preference folder (on Linux $XDG_DATA_HOME/PofitoGezegenler, else
// ~/.local/share/PofitoGezegenler), with the passwd home standing in for a missing $HOME.
std::string userDataFolder();
// $XDG_CACHE_HOME/PofitoGezegenler/resimler, else ~/.cache/PofitoGezegenler/resimler.
std::string userCacheFolder();

}  // namespace engine
