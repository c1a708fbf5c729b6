/*
 * Lets the human aim and take a corner. While aiming, the joystick moves the taker and releasing
 * the button starts a timed strike, after which play goes live. The button is drawn separately in
 * the GUI pass, under its own conditions.
 */
#include "setpieces/HumanCornerKick.h"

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

namespace game {

namespace {
constexpr SetPieceRules humanCornerRules{SceneTags::humanPlayer, &GameManager::humanCorner,
                                         &GameManager::computerCorner, true};
}  // namespace

HumanCornerKick::HumanCornerKick() : CornerKick(humanCornerRules) {}

void HumanCornerKick::start() {
    CornerKick::start();
    input_ = engine().system<platform::Input>();
    gui_ = engine().system<platform::Gui>();
    if (input_)
        passButton.layOut(static_cast<float>(input_->screenWidth()), static_cast<float>(input_->screenHeight()));
    else
        platform::Log::error("corner of '" + gameObject().name() + "': no Input system, so no button to kick with");
    // The joystick is optional: without it the taker cannot slide but can still kick.
    platform::GameObject* stick = engine().find(ObjectNames::joystick);
    joystick_ = stick ? stick->getComponent<platform::TouchJoystick>() : nullptr;
}

void HumanCornerKick::aimAndKick() {
    slideWithTheJoystick();
    // kickStarted keeps a second release from starting another strike.
    if (input_ && passButton.releasedBy(*input_) && !kickStarted) startKick(strike());
}

// Frame time keeps the slide at a unit a second whatever the frame rate.
void HumanCornerKick::slideWithTheJoystick() {
    if (!joystick_) return;
    const float deflection = joystick_->position().x;
    if (deflection == 0) return;
    // Only the direction counts: deflections of 0.2 and 1 slide equally fast, 0.02 units in a
    // frame of 0.02 seconds.
    const float way = deflection < 0 ? -1.0f : 1.0f;
    transform().setPosition(transform().position() + transform().right() * (way * aimSpeed * clock().deltaTime()));
}

platform::Sequence HumanCornerKick::strike() {
    // The wait suspends only this sequence, and the frames go on. The ball is struck before play
    // goes live.
    co_await platform::waitSeconds(strikeDelay);
    strikeTheBall();
    GameManager::shared().playIsLive = true;
}

void HumanCornerKick::onGUI() {
    if (!gui_ || PauseController::isPaused || PlayerControls::noControls) return;
    // Only the taker's own script draws the button, so it is not drawn once for every player.
    if (&transform() == taker && GameManager::shared().humanCorner) passButton.draw(*gui_);
}

}  // namespace game
