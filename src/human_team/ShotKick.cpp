/*
 * Splits a shot into two static steps joined only by the lift the caller keeps: windUp raises it,
 * and after the caller's own wait release turns it into the ball's angle.
 */
#include "human_team/ShotKick.h"

#include "ball/MatchBall.h"
#include "hud_audio/AudioManager.h"
#include "human_team/Player.h"
#include "match/ClipNames.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace game {

using platform::Vec3;

void ShotKick::windUp(platform::ClipPlayer* clips, float& lift) {
    // A shot clip already under way goes on where it is.
    if (clips) clips->play(OutfieldClipNames::shot);
    // Raises a low lift but never lowers one: 0 becomes 0.3, while 1 stays 1.
    lift = std::max(lift, Player::kickDelay);
    AudioManager::playKickSound();
}

void ShotKick::release(MatchBall& ball, const platform::Transform& kicker, float lift, float power) {
    ball.setFree();
    ball.isKicked = true;
    platform::Transform& ballNode = ball.transform();
    const Vec3 facing = kicker.eulerAngles();
    // The ball is turned before the push because the impulse follows its own forward.
    ballNode.setEulerAngles({facing.x - Player::shotLiftDegrees * lift, facing.y, facing.z});
    if (auto* body = ball.gameObject().getComponent<platform::Rigidbody>()) body->addImpulse(ballNode.forward() * power);
}

}  // namespace game
