/*
 * Starts a kick sequence in each frame that K is held. The sequences overlap and share one lift,
 * progress: each raises it, waits, spends it on the kick and sets it back to 0, so a kick's
 * strength depends on what the others did during its wait.
 */
#include "human_team/TestKicker.h"

#include "ball/MatchBall.h"
#include "human_team/Player.h"
#include "human_team/ShotKick.h"
#include "match/SceneTags.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace game {

void TestKicker::start() {
    const std::string& name = gameObject().name();
    theBall = engine().findWithTag(SceneTags::matchBall);
    theMatchBall = theBall ? theBall->getComponent<MatchBall>() : nullptr;
    if (!theMatchBall) platform::Log::error("test kicker '" + name + "': no ball tagged \"MatchBall\" to kick");
    input_ = engine().system<platform::Input>();
    if (!input_) platform::Log::error("test kicker '" + name + "': no Input system, so the key K does nothing");
    clips_ = gameObject().getComponentInChildren<platform::ClipPlayer>();
}

void TestKicker::update() {
    if (input_ && input_->getKey(platform::Key::K)) startSequence(kickSequence());
}

// The power is read at the kick: a kick of an earlier shot that lands meanwhile zeroes it.
platform::Sequence TestKicker::kickSequence() {
    ShotKick::windUp(clips_, progress);
    co_await platform::waitSeconds(Player::kickDelay);
    // Tested after the wait, so without a ball the clip and sound still play, and progress stays
    // raised.
    if (!theMatchBall) co_return;
    ShotKick::release(*theMatchBall, transform(), progress, kickPowerPerLift * progress);
    // Cleared only after release has used it for both the angle and the power.
    progress = 0;
}

}  // namespace game
