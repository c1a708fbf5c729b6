/*
 * Copies the followed node's x and z to its object on each update.
 */
#include "human_team/GroundFollower.h"

#include "platform/core/Transform.h"

namespace game {

void GroundFollower::update() {
    if (!followed) return;
    const platform::Vec3 over = followed->position();
    // Rereading y keeps height changes made elsewhere.
    transform().setPosition({over.x, transform().position().y, over.z});
}

}  // namespace game
