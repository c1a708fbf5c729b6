/*
 * Copies the match ball's position onto its own object at each fixed step, leaving its rotation
 * alone and staying put while the reference is empty.
 */
#include "ball/NetBallFollower.h"

#include "platform/core/GameObject.h"

namespace game {

void NetBallFollower::fixedUpdate() {
    if (platform::GameObject* followed = ball.get()) transform().setPosition(followed->transform().position());
}

}  // namespace game
