/*
 * Projects each candidate's offset from the passer onto its facing and keeps the running best, so
 * a mate 10 ahead and 30 aside beats one 8 straight ahead.
 */
#include "ai_team/PassReceiverChoice.h"

#include "platform/core/Transform.h"

namespace game {

void PassReceiverChoice::consider(const platform::Transform& passer, const std::vector<platform::Transform*>& candidates) {
    const platform::Vec3 from = passer.position();
    const platform::Vec3 ahead = passer.forward();
    for (platform::Transform* mate : candidates) {
        if (mate == &passer) continue;
        const float score = platform::Vec3::dot(mate->position() - from, ahead);
        if (score <= bestScore) continue;
        bestScore = score;
        receiver = mate;
    }
}

}  // namespace game
