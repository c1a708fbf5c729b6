#pragma once

#include <vector>

namespace platform {
class Transform;
}

namespace game {

// The choice of whom a computer player passes to: the team-mate that stands furthest ahead
// along the passer's facing, however far to the side. A team-mate's score is how far ahead it
// stands, in units; a later one must beat the best so far strictly, so a tie goes to the earlier
// one, and nobody more than 1 unit behind the passer can be chosen.
struct PassReceiverChoice {
    static constexpr float scoreToBeat = -1.0f;

    platform::Transform* receiver = nullptr;
    float bestScore = scoreToBeat;

    // Scans the candidates in list order, leaving out the passer itself. Several lists may be
    // scanned one after the other into the same choice.
    void consider(const platform::Transform& passer, const std::vector<platform::Transform*>& candidates);
};

}  // namespace game
