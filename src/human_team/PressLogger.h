#pragma once

#include "platform/core/Behaviour.h"
#include "platform/gui/PointerListener.h"

namespace game {

// Says in the log when a finger presses its screen control and when it lets go: the
// object's name followed by " Was Clicked." on the press and by " Was up." on the release
// (or when the finger is cancelled). For checking that a control catches touches.
class PressLogger : public platform::Behaviour, public platform::PointerListener {
public:
    void onPointerDown() override;
    void onPointerUp() override;
};

}  // namespace game
