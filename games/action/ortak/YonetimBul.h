#pragma once
// The shared action parts (the ship, the meteor) behave by the game they fly in. They find
// that game's manager by its kind, so that they need none of the games' headers.
#include <string_view>

namespace engine {
class Object;
}
class MiniOyun;

// The manager of kind `tur` (e.g. "GokTaslarindanKacmaOyunu"), in the scene of `yakin` first
// (while a scene is replaced by another copy of itself both are loaded for a frame); null if
// no such manager is loaded.
MiniOyun* YonetimBul(const engine::Object& yakin, std::string_view tur);
