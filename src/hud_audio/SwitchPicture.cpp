#include "hud_audio/SwitchPicture.h"

#include "platform/gui/UiButton.h"
#include "platform/gui/UiImage.h"

namespace game {

void showSwitchPicture(const platform::UiButton* button, bool on, const platform::Sprite& onSprite,
                       const platform::Sprite& offSprite) {
    if (!button) return;
    platform::UiImage* image = button->image();
    if (!image) return;
    const platform::Sprite& wanted = on ? onSprite : offSprite;
    // Runs every frame; only a change of the switch costs a copy.
    if (!(image->sprite() == wanted)) image->setSprite(wanted);
}

}  // namespace game
