#pragma once

#include "content/sounds/NoiseSource.h"
#include "content/sounds/OnePole.h"

#include <cstdint>

namespace content {

// Noise slowed down to a wander below `cutoff` Hz (up to a few hundred) and brought back up
// to about unit spread, so a caller can say "wobble by 3 %" and get about that: the rattle
// of a whistle's pea, the chatter of a crowd rising and falling, the unsteady pitch of a
// voice. One frame at a time, like the sounds it shapes.
class SmoothNoise {
public:
    SmoothNoise(std::uint64_t seed, double cutoff);

    // Mostly within [-1.5, 1.5], spread about 0.6 like the white noise it is made from.
    float next() {
        if (++frame_ == stride) {
            frame_ = 0;
            from_ = to_;
            to_ = smoother_.process(noise_.next()) * normaliser_;
        }
        return from_ + (to_ - from_) * static_cast<float>(frame_) * (1.0f / stride);
    }

private:
    // Anything this slow changes little within 32 frames, so the wander is worked out once
    // every 32 frames and drawn straight between: a crowd of wobbling voices stays cheap.
    static constexpr int stride = 32;

    NoiseSource noise_;
    OnePole smoother_;
    float normaliser_;
    float from_ = 0.0f, to_ = 0.0f;
    int frame_ = 0;
};

}  // namespace content
