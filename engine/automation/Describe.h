#pragma once
// What the automation can read off a scene object: where it is on the screen, its label text,
// and the facts a scene dump lists (sprite, text, slider value, animation flags and triggers,
// the drawn rectangle on screen and the touch area).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Object;
}

namespace engine::automation {

std::optional<Vec2> screenCenterOf(const Object& o);
std::optional<std::string> labelTextOf(const Object& o);
// (key, JSON value) pairs
std::vector<std::pair<std::string, std::string>> describe(const Object& o);

}  // namespace engine::automation
