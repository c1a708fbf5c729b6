/*
 * Places the human's kick-off taker and lets the player open play with a pass. start looks up the
 * ball, the Gui and the clip player, then picks the place by PlayerTurn, a static flag that
 * outlives scenes and that the computer's kick-off reads too. Two ways lead into the initialPass
 * sequence: the button drawn in onGUI, and InitialPassFunc for a UI control. The sequence plays
 * the clip, waits, kicks the ball, starts the clock and leaves marking the game ready to gr.
 */
#include "match/PlayerPosition.h"

#include "hud_audio/AudioManager.h"
#include "match/GameManager.h"
#include "match/PauseController.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/gui/Gui.h"
#include "platform/gui/UiElement.h"
#include "platform/physics/Rigidbody.h"

#include <string>

namespace game {

namespace {
constexpr const char* passClip = "pase";
}  // namespace

bool PlayerPosition::PlayerTurn = true;

PlayerPosition::PlayerPosition() { registerCall("gr", [this] { gr(); }); }

void PlayerPosition::resetToStartOfRun() { PlayerTurn = true; }

void PlayerPosition::start() {
    findSceneObjects();
    if (InitialPositonTransform) InitialPosition = InitialPositonTransform->position();
    if (SecondaryPositonTransform) SecondaryPosition = SecondaryPositonTransform->position();
    placeForKickOff();
}

void PlayerPosition::findSceneObjects() {
    const std::string& name = gameObject().name();
    ball = engine().findWithTag("TheSoccerBall");
    ballBody_ = ball ? ball->getComponent<platform::Rigidbody>() : nullptr;
    if (!ballBody_) platform::Log::error("kick-off taker '" + name + "': no ball tagged \"TheSoccerBall\" with a body");
    gui_ = engine().system<platform::Gui>();
    if (!gui_) platform::Log::error("kick-off taker '" + name + "': no Gui system, so no kick-off button");
    clips_ = gameObject().getComponentInChildren<platform::ClipPlayer>();
    if (!passingPlayer)
        platform::Log::warning("kick-off taker '" + name + "': nobody to pass to, the kick-off only starts play");
}

void PlayerPosition::placeForKickOff() {
    const platform::Transform* place = PlayerTurn ? InitialPositonTransform : SecondaryPositonTransform;
    if (!place) {
        platform::Log::warning("kick-off taker '" + gameObject().name() + "': no kick-off place, it stays where it is");
        return;
    }
    transform().setPosition(place->position());
}

// --- The kick-off pass button -----------------------------------------------------------------

void PlayerPosition::onGUI() {
    if (!buttonWanted()) return;
    if (gui_->button(buttonRect(), "", passButtonStyle)) startSequence(initialPass());
}

bool PlayerPosition::buttonWanted() const {
    // The null checks come first because the distance below reads the ball, and buttonRect reads
    // gui_, without checking again.
    if (!gui_ || !ball || PauseController::isPaused || !PlayerTurn) return false;
    if (GameManager::SharedObject().IsGameReady) return false;
    return platform::Vec3::distance(ball->transform().position(), transform().position()) < buttonReach;
}

// Where the human's pass button shows in open play.
platform::Rect PlayerPosition::buttonRect() const {
    const auto w = static_cast<float>(gui_->screenWidth());
    const auto h = static_cast<float>(gui_->screenHeight());
    const float side = GetValue(110);
    // In layout units the square starts 150 short of the screen's width and 280 short of its
    // height. With a side of 110 it ends 40 and 170 short of them.
    return {w - GetValue(150), h - GetValue(150) - GetValue(130), side, side};
}

float PlayerPosition::GetValue(float value) const {
    // Scales by height alone, for horizontal distances too, so the button keeps its shape on wide
    // and narrow screens.
    return gui_ ? static_cast<float>(gui_->screenHeight()) * value / layoutUnitsPerScreen : 0.0f;
}

void PlayerPosition::InitialPassFunc() {
    auto* gui = engine().system<platform::Gui>();
    if (platform::UiElement* pressed = gui ? gui->ui().selected() : nullptr) {
        platform::Log::info(pressed->gameObject().name());
        // Hiding the pressed control keeps it from starting a second pass.
        pressed->gameObject().setActive(false);
    } else {
        platform::Log::info("kick-off pass: no UI element is selected");
    }
    startSequence(initialPass());
}

// --- The kick-off pass ------------------------------------------------------------------------

platform::Sequence PlayerPosition::initialPass() {
    // Taken before the wait, so movement of the ball or the receiver during passDelay does not
    // change the aim.
    const platform::Vec3 direction = passDirection();
    if (clips_ && !clips_->isPlaying(passClip)) clips_->play(passClip);
    co_await platform::waitSeconds(passDelay);
    if (ballBody_) ballBody_->addImpulse(direction * passImpulse);
    AudioManager::PlayResumeWhistle();
    // The clock runs from the kick, while IsGameReady follows only after liveDelay, through the
    // name registered in the constructor.
    GameManager::SharedObject().isTimeActive = true;
    invoke("gr", liveDelay);
}

// Straight at the receiver, height included; none without a ball or a receiver.
platform::Vec3 PlayerPosition::passDirection() const {
    if (!ball || !passingPlayer) return {};
    return (passingPlayer->position() - ball->transform().position()).normalized();
}

void PlayerPosition::gr() { GameManager::SharedObject().IsGameReady = true; }

}  // namespace game
