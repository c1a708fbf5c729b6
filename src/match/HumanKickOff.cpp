/*
 * Places the human's kick-off taker at scene start and turns a button press into a timed pass.
 * start() finds the scene objects first, and onGUI then uses those cached pointers to decide
 * whether the button shows. The drawn button and passFromButton both start the same kickOffPass
 * sequence, which kicks the ball and leaves the last step to a delayed makePlayLive. That call
 * raises playIsLive in the shared match state, which also hides the drawn button.
 */
#include "match/HumanKickOff.h"

#include "hud_audio/AudioManager.h"
#include "match/ClipNames.h"
#include "match/GameManager.h"
#include "match/PauseController.h"
#include "match/SceneTags.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/gui/Gui.h"
#include "platform/gui/UiElement.h"
#include "platform/physics/Rigidbody.h"

#include <string>

namespace game {

namespace {
constexpr const char* passClip = OutfieldClipNames::pass;
}  // namespace

bool HumanKickOff::humanKicksOff = true;

// kickOffPass invokes this call by its text name, so the two strings must stay identical.
HumanKickOff::HumanKickOff() { registerCall("makePlayLive", [this] { makePlayLive(); }); }

void HumanKickOff::resetToStartOfRun() { humanKicksOff = true; }

void HumanKickOff::start() {
    findSceneObjects();
    if (kickOffPlace) kickOffPosition = kickOffPlace->position();
    if (waitingPlace) waitingPosition = waitingPlace->position();
    placeForKickOff();
}

void HumanKickOff::findSceneObjects() {
    const std::string& name = gameObject().name();
    ball = engine().findWithTag(SceneTags::matchBall);
    ballBody_ = ball ? ball->getComponent<platform::Rigidbody>() : nullptr;
    if (!ballBody_) platform::Log::error("kick-off taker '" + name + "': no ball tagged \"MatchBall\" with a body");
    gui_ = engine().system<platform::Gui>();
    if (!gui_) platform::Log::error("kick-off taker '" + name + "': no Gui system, so no kick-off button");
    clips_ = gameObject().getComponentInChildren<platform::ClipPlayer>();
    if (!receiver)
        platform::Log::warning("kick-off taker '" + name + "': nobody to pass to, the kick-off only starts play");
}

void HumanKickOff::placeForKickOff() {
    // humanKicksOff is static, so a value set before this scene loaded still decides the place
    // here.
    const platform::Transform* place = humanKicksOff ? kickOffPlace : waitingPlace;
    if (!place) {
        platform::Log::warning("kick-off taker '" + gameObject().name() + "': no kick-off place, it stays where it is");
        return;
    }
    transform().setPosition(place->position());
}

// --- The kick-off pass button -----------------------------------------------------------------

void HumanKickOff::onGUI() {
    if (!buttonWanted()) return;
    if (gui_->button(buttonRect(), "", passButtonStyle)) startSequence(kickOffPass());
}

bool HumanKickOff::buttonWanted() const {
    // Null pointers are ruled out first because the distance below uses ball, and onGUI and
    // buttonRect use gui_ unchecked.
    if (!gui_ || !ball || PauseController::isPaused || !humanKicksOff) return false;
    if (GameManager::shared().playIsLive) return false;
    return platform::Vec3::distance(ball->transform().position(), transform().position()) < buttonReach;
}

// Where the human's pass button shows in open play.
platform::Rect HumanKickOff::buttonRect() const {
    // On a 960 by 640 screen a layout unit is one pixel, so the button is a 110-pixel square at x
    // 810, y 360. At 1280 high its side is 220.
    const auto w = static_cast<float>(gui_->screenWidth());
    const auto h = static_cast<float>(gui_->screenHeight());
    const float side = layoutUnits(110);
    return {w - layoutUnits(150), h - layoutUnits(150) - layoutUnits(130), side, side};
}

float HumanKickOff::layoutUnits(float value) const {
    return gui_ ? static_cast<float>(gui_->screenHeight()) * value / layoutUnitsPerScreen : 0.0f;
}

void HumanKickOff::passFromButton() {
    auto* gui = engine().system<platform::Gui>();
    if (platform::UiElement* pressed = gui ? gui->ui().selected() : nullptr) {
        platform::Log::info(pressed->gameObject().name());
        pressed->gameObject().setActive(false);
    } else {
        platform::Log::info("kick-off pass: no UI element is selected");
    }
    startSequence(kickOffPass());
}

// --- The kick-off pass ------------------------------------------------------------------------

platform::Sequence HumanKickOff::kickOffPass() {
    // The direction is fixed before the wait, so movement of the ball or receiver during those 0.3
    // seconds does not turn the pass.
    const platform::Vec3 direction = passDirection();
    if (clips_ && !clips_->isPlaying(passClip)) clips_->play(passClip);
    co_await platform::waitSeconds(passDelay);
    // The direction has unit length, so the impulse is 1200 at any distance. Without a receiver it
    // is zero, and just the whistle and the flags follow.
    if (ballBody_) ballBody_->addImpulse(direction * passImpulse);
    AudioManager::playResumeWhistle();
    // The period runs from the kick itself, while playIsLive follows 0.25 seconds later.
    GameManager::shared().periodIsRunning = true;
    invoke("makePlayLive", liveDelay);
}

// Straight at the receiver, height included; none without a ball or a receiver.
platform::Vec3 HumanKickOff::passDirection() const {
    if (!ball || !receiver) return {};
    return (receiver->position() - ball->transform().position()).normalized();
}

void HumanKickOff::makePlayLive() { GameManager::shared().playIsLive = true; }

}  // namespace game
