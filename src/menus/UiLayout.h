#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"

namespace platform {
class GameObject;
}

namespace game {

// Where a UI object lies on a screen of the given size, in GUI pixels (origin top-left), as
// the UI lays it out: from its canvas down, each rectangle inside its parent's.
platform::Rect screenRectOf(const platform::GameObject& object, platform::Vec2 screen);

}  // namespace game
