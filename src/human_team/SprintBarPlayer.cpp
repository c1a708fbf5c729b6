#include "human_team/SprintBarPlayer.h"

#include "human_team/ShotKick.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <string>

namespace game {

void SprintBarPlayer::start() {
    showSprintWithBall(false);
    HumanOutfieldPlayer::start();
}

// The sign stays up only while the controlled player, still holding the ball, sprints on
// stamina it has left.
void SprintBarPlayer::afterSprint(bool sprinting) {
    if (sprinting) shrinkSprintBar();
    showSprintWithBall(sprinting && sprintStamina > 0 && isControlled() && hasTheBall());
}

// A bar never turns inside out: the last frame of stamina may take more than is left.
void SprintBarPlayer::shrinkSprintBar() {
    if (!sprintBar) return;
    platform::Vec3 scale = sprintBar->localScale();
    scale.z = std::max(0.0f, scale.z - clock().deltaTime() * sprintBarShrinkPerSecond);
    sprintBar->setLocalScale(scale);
}

void SprintBarPlayer::kickShot() {
    ShotKick::release(*theMatchBall, transform(), progress, fixedShotPower * progress);
}

void SprintBarPlayer::groundPassKicked(float distance) {
    platform::Log::debug("player '" + gameObject().name() + "' passed with " +
                         std::to_string(distance * passImpulsePerUnit));
}

// Nobody sprints while the controls are off or a set piece is taken.
void SprintBarPlayer::leaveOpenPlay() { showSprintWithBall(false); }

void SprintBarPlayer::showSprintWithBall(bool shown) {
    if (sprintWithBallPicture && sprintWithBallPicture->activeSelf() != shown) sprintWithBallPicture->setActive(shown);
}

}  // namespace game
