#include "human_team/Player.h"

#include "ball/MatchBall.h"
#include "hud_audio/AudioManager.h"
#include "human_team/ShotKick.h"
#include "human_team/ShotPowerBands.h"
#include "match/ClipNames.h"
#include "match/GameManager.h"
#include "match/HumanKickOff.h"
#include "match/MatchClock.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/gui/Gui.h"
#include "platform/gui/UiSlider.h"

#include <algorithm>

namespace game {

using platform::Vec3;

void Player::start() {
    HumanOutfieldPlayer::start();
    if (shotPowerSegmentPictures.size() < shotPowerSegmentCount + 1)
        platform::Log::warning("player '" + gameObject().name() + "': the shot-power meter has fewer than 10 segments");
}

void Player::takeHomePosition() {
    if (MatchClock::secondHalfOver)
        initialPosition = homeAfterTheMatch;
    else
        HumanOutfieldPlayer::takeHomePosition();
}

bool Player::controlsTakeInput() const { return nothingStopsPlay(); }

// Before the computer's kick-off the controlled player stays put.
bool Player::runsAtTheBall(const GameManager& match) const { return match.playIsLive || HumanKickOff::humanKicksOff; }

void Player::kickShot() {
    ShotKick::release(*theMatchBall, transform(), progress, shotPower);
    if (shotPower > hardShot) kickBall(theBall->transform().up() * hardShotLift);
}

// --- Passes and shots for scene controls ------------------------------------------------------

void Player::passBall() { startSequence(groundPassSequence()); }

void Player::shootBall(float power) {
    shotPower = power;
    startSequence(shotSequence());
}

platform::Sequence Player::loftedPassSequence() {
    const Receiver receiver = chooseReceiver();
    play(OutfieldClipNames::pass);
    progress = 1;
    AudioManager::playKickSound();
    co_await platform::waitSeconds(kickDelay);
    if (!theMatchBall) co_return;
    theMatchBall->setFree();
    theMatchBall->isKicked = true;
    const Vec3 facing = transform().eulerAngles();
    orientBall({facing.x - shotLiftDegrees * progress, facing.y, facing.z});
    kickBall(theBall->transform().forward() * (receiver.distance * passImpulsePerUnit * progress));
    kickBall(theBall->transform().up() * loftedPassLift);
    progress = 0;
}

// --- The shot-power meter ---------------------------------------------------------------------

// Once a frame, last of what the holder's frame decides, by the frame's real time, so the feel
// of a hold is the same at any frame rate and with any number of touch passes, drawn or not.
// The meter belongs to the on-screen controls: it runs where they show (a GUI, live play,
// nothing stopping it), and only for the holder of the ball.
void Player::lateUpdate() {
    // Asked of every player each frame, and only the holder goes on: that is asked first.
    if (!hasTheBall() || !gui() || !nothingStopsPlay() || !GameManager::shared().playIsLive) return;
    runShotPowerMeter();
}

void Player::runShotPowerMeter() {
    const float seconds = clock().unscaledDeltaTime();
    if (shootButtonPressed)
        chargeShotPower(seconds);
    else
        drainShotPower(seconds);
    if (shotPowerSlider) shotPowerSlider->setValue(shotPower);
}

void Player::chargeShotPower(float seconds) {
    if (shotPower >= fullShotPower) return;
    shotPower = std::min(fullShotPower, shotPower + shotPowerChargePerSecond * seconds);
    for (int k = 1; k <= shotPowerSegmentCount; ++k)
        if (ShotPowerBands::lights(k, shotPower)) showSegment(k, true);
}

// Drains to the resting value and no further, whatever the length of the frame.
void Player::drainShotPower(float seconds) {
    if (shotPower > restingShotPower)
        shotPower = std::max(restingShotPower, shotPower - shotPowerDrainPerSecond * seconds);
    const platform::GameObject* first = segment(1);
    if (first && first->activeSelf())
        for (int k = 1; k <= shotPowerSegmentCount; ++k) showSegment(k, false);
}

void Player::showSegment(int k, bool shown) {
    if (platform::GameObject* s = segment(k)) s->setActive(shown);
}

platform::GameObject* Player::segment(int k) const {
    return k < static_cast<int>(shotPowerSegmentPictures.size()) ? shotPowerSegmentPictures[static_cast<std::size_t>(k)]
                                                            : nullptr;
}

}  // namespace game
