/*
 * Builds the crowd figure's four-joint skeleton on the first call of get() and hands out that one
 * instance from then on.
 */
#include "content/models/SpectatorSkeleton.h"

namespace content {

namespace {

using J = SpectatorJoint;
using S = SpectatorSkeleton;

constexpr int i(J joint) { return S::index(joint); }

// In the order of SpectatorJoint.
Skeleton makeSpectatorSkeleton() {
    std::vector<Skeleton::Joint> joints{
        {"Body", Skeleton::noParent, {0, S::hipHeight, 0}, i(J::Body)},
        {"Head", i(J::Body), {0, S::bodyLength, 0}, i(J::Head)},
        {"LeftArm", i(J::Body), {-S::shoulderHalfWidth, S::shoulderHeight, 0}, i(J::RightArm)},
        {"RightArm", i(J::Body), {S::shoulderHalfWidth, S::shoulderHeight, 0}, i(J::LeftArm)},
    };
    // The soles hang below the hips by hipHeight, so at rest they lie at 0.8 - 0.8 = 0, the
    // ground.
    std::vector<Skeleton::Point> soles{{i(J::Body), {-S::footHalfSpacing, -S::hipHeight, 0}},
                                       {i(J::Body), {S::footHalfSpacing, -S::hipHeight, 0}}};
    return Skeleton(std::move(joints), std::move(soles));
}

}  // namespace

const Skeleton& SpectatorSkeleton::get() {
    // A local static is initialised once, even when several threads call at the same time.
    static const Skeleton skeleton = makeSpectatorSkeleton();
    return skeleton;
}

}  // namespace content
