#include "setpieces/HumanThrowIn.h"

#include "match/GameManager.h"
#include "match/PauseController.h"
#include "match/PlayerControls.h"
#include "match/SceneTags.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/input/TouchJoystick.h"

#include <cmath>

namespace game {

using platform::Vec3;

namespace {

constexpr SetPieceRules humanThrowInRules{SceneTags::humanPlayer, &GameManager::humanThrowIn,
                                          &GameManager::computerThrowIn, true};

// Along the touch line from the spot, and in toward the middle.
constexpr ThrowInPlaces humanThrowInPlaces{
    .whenThrowing = {{{0, 10}, {8, 8}, {-8, 8}}},
    .whenTheOtherSideThrows = {{{-3, 8}, {5, 8}, {-5, 8}}},
};

// An angle in degrees brought into (-180, 180].
float signedDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped > 180) wrapped -= 360;
    if (wrapped <= -180) wrapped += 360;
    return wrapped;
}

// The headings a thrower may face: from the left limit turning right to the right limit. A
// heading outside them counts on the side of the limit it is nearer, so a thrower turned
// past a limit may only turn back.
struct Arc {
    float middle;
    float halfWidth;
};

Arc arcBetween(const HumanThrowIn::TurnLimits& limits) {
    const float width = std::fmod(limits.right - limits.left + 360.0f, 360.0f);
    return {limits.left + width / 2, width / 2};
}

}  // namespace

HumanThrowIn::HumanThrowIn() : ThrowIn(humanThrowInRules, humanThrowInPlaces) {}

void HumanThrowIn::start() {
    ThrowIn::start();
    input_ = engine().system<platform::Input>();
    gui_ = engine().system<platform::Gui>();
    if (input_)
        passButton.layOut(static_cast<float>(input_->screenWidth()), static_cast<float>(input_->screenHeight()));
    else
        platform::Log::error("throw-in of '" + gameObject().name() + "': no Input system, so no button to throw with");
    platform::GameObject* stick = engine().find(ObjectNames::joystick);
    joystick_ = stick ? stick->getComponent<platform::TouchJoystick>() : nullptr;
}

void HumanThrowIn::takeSetPiece() {
    if (takeTheBallInHand()) {
        transform().setPosition(spot());
        transform().lookAt(Vec3::zero());
        heldFor = 0;
    }
    holdTheThrowClip();
    if (heldFor > automaticThrowAfter && !throwStarted) {
        platform::Log::debug("throw-in: held for five seconds, thrown by itself");
        startTheThrow();
    }
    heldFor += clock().deltaTime();
    turnWithTheJoystick();
    if (input_ && passButton.releasedBy(*input_)) startTheThrow();
}

void HumanThrowIn::aimTheThrow() { platform::Log::debug("throw-in: the human's throw is under way"); }

// Frame time keeps the turn at 40 degrees a second whatever the frame rate.
void HumanThrowIn::turnWithTheJoystick() {
    if (!joystick_) return;
    const Arc arc = arcBetween(spot().z < 0 ? turnLimitsOnNegativeZLine : turnLimitsOnPositiveZLine);
    const float fromMiddle = signedDegrees(transform().eulerAngles().y - arc.middle);
    const float deflection = joystick_->position().x;
    float turn = 0;
    if (deflection < -turnDeadZone && fromMiddle > -arc.halfWidth) turn = -turnSpeed;
    if (deflection > turnDeadZone && fromMiddle < arc.halfWidth) turn = turnSpeed;
    if (turn != 0) transform().rotate(Vec3::up(), turn * clock().deltaTime(), platform::Space::World);
}

void HumanThrowIn::onGUI() {
    if (!gui_ || PauseController::isPaused || PlayerControls::noControls) return;
    if (&transform() == taker && GameManager::shared().humanThrowIn) passButton.draw(*gui_);
}

}  // namespace game
