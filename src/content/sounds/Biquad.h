#pragma once

#include "content/sounds/SoundBuffer.h"

namespace content {

// A two-pole filter: the tone colouring of the kit (the darkness of a distant crowd, the band
// of a whistle's breath, the vowel formants of voices, the hiss of a hi-hat).
class Biquad {
public:
    static Biquad lowPass(double cutoff, double q = 0.7071);
    static Biquad highPass(double cutoff, double q = 0.7071);
    // Passes the centre frequency unchanged; the higher q, the narrower the band.
    static Biquad bandPass(double centre, double q);

    float process(float x) {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return static_cast<float>(y);
    }
    // Filters every channel of the sound, each from rest.
    void runOver(SoundBuffer& sound) const;

private:
    struct Design {
        double cosine, alpha;
    };
    static Design design(double frequency, double q);
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0_, b1_, b2_, a1_, a2_;
    double z1_ = 0.0, z2_ = 0.0;
};

}  // namespace content
