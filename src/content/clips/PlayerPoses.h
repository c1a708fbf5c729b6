#pragma once

#include "content/clips/PoseClip.h"
#include "content/models/PlayerSkeleton.h"

#include <vector>

namespace content {

// The stills that several footballer clips share: standing, the keeper's ready stance,
// the running stride and the right-footed kick.
class PlayerPoses {
public:
    static Pose stand();
    static Pose keeperReady();

    // One of the four stills of a stride: 0 the right foot lands in front, 1 the body passes
    // over it while the left knee swings through; 2 and 3 the same on the left foot. Arms
    // swing against the legs.
    static Pose runStride(int phase);
    // `count` stride keys, one every stepTime from `from`, beginning at firstPhase.
    static void addRunStrides(std::vector<PoseKey>& keys, float from, float stepTime, int firstPhase, int count);

    struct KickShape {
        float windUpThigh;  // degrees the kicking thigh swings back
        float windUpShin;   // degrees the knee folds at the top of the back swing
        float strikeThigh;  // the thigh at contact, forward being negative
        float followThigh;  // how high the leg follows through
        float armSpread;    // the balancing arms, out from the sides
        float lean;         // the body's forward lean
    };
    // Plant, back swing, strike at strikeTime and follow-through of a right-footed kick,
    // from 0.18 s before the strike to 0.22 s after it. The foot is fastest just before
    // strikeTime, where the game releases the ball.
    static void addKick(std::vector<PoseKey>& keys, const KickShape& shape, float strikeTime);
};

}  // namespace content
