#include "human_team/JoystickPictures.h"

#include "match/MatchClock.h"
#include "match/PauseController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/gui/ViewportPicture.h"
#include "platform/input/TouchJoystick.h"

#include <string>

namespace game {

float JoystickPictures::joystickPosition = 0;

void JoystickPictures::start() {
    const std::string& name = gameObject().name();
    joystick_ = gameObject().getComponent<platform::TouchJoystick>();
    stick_ = gameObject().getComponent<platform::ViewportPicture>();
    background_ = backgroundObject ? backgroundObject->getComponent<platform::ViewportPicture>() : nullptr;
    if (!joystick_ || !stick_)
        platform::Log::warning("joystick pictures on '" + name + "': no joystick with a stick picture to follow");
    if (!background_) platform::Log::warning("joystick pictures on '" + name + "': no background picture");
    for (const auto& texture : joystickTexture)
        if (!texture) {
            platform::Log::warning("joystick pictures on '" + name + "': fewer than four pictures");
            break;
        }
}

void JoystickPictures::update() {
    if (joystick_) {
        joystickPosition = joystick_->restRect().x;
        showPictures(stickIsDragged());
    }
    keepOutOfSightWhilePlayStops();
}

// The stick picture follows the stick in the input phase, before this runs, so its inset
// leaves the rest place in the frame the finger drags it and returns in the frame it lifts.
// Only the across offset counts: a stick pulled straight up or down keeps its rest look.
bool JoystickPictures::stickIsDragged() const {
    return stick_ && stick_->pixelInset().x != joystickPosition;
}

void JoystickPictures::showPictures(bool dragged) {
    show(stick_, joystickTexture[dragged ? stickDragged : stickAtRest]);
    show(background_, joystickTexture[dragged ? backgroundDragged : backgroundAtRest]);
}

void JoystickPictures::show(platform::ViewportPicture* picture,
                                 const std::shared_ptr<const platform::Texture>& texture) {
    if (picture && texture) picture->setTexture(texture);
}

void JoystickPictures::keepOutOfSightWhilePlayStops() {
    const float height = transform().position().y;
    if (PauseController::isPaused || MatchClock::secondHalfOver || MatchClock::firstHalfOver) {
        if (height == joystickShown.y) moveTo(joystickHidden, backgroundHidden);
    } else if (height == joystickHidden.y) {
        moveTo(joystickShown, backgroundShown);
    }
}

void JoystickPictures::moveTo(platform::Vec3 joystickPlace, platform::Vec3 backgroundPlace) {
    transform().setPosition(joystickPlace);
    if (backgroundObject) backgroundObject->transform().setPosition(backgroundPlace);
}

}  // namespace game
