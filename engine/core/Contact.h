#pragma once
#include "engine/core/Math.h"

namespace engine {
class Object;

// What a component hears when one of its object's shapes begins or ends touching another.
struct Contact {
    Object* other = nullptr;  // the other object (may be removed inside the handler)
    bool trigger = false;     // either shape is a trigger
    Vec2 point;               // a world point of the contact (approximate for triggers)
};
}  // namespace engine
