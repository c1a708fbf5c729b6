#pragma once

#include "platform/gui/Sprite.h"

namespace platform {
class UiButton;
}

namespace game {

// Shows on a switch button's picture whether the switch is on. A button without a picture
// (or no button) shows nothing.
void showSwitchPicture(const platform::UiButton* button, bool on, const platform::Sprite& onSprite,
                       const platform::Sprite& offSprite);

}  // namespace game
