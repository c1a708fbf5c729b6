#pragma once

namespace content {

// The gentlest low-pass: it turns jittery random values into slow wanders.
class OnePole {
public:
    // `rate` is how many values a second pass through it.
    OnePole(double cutoff, double rate);

    float process(float x) {
        state_ = state_ * keep_ + x * share_;
        return state_;
    }
    // The part of each step toward the input that the output takes, 0..1.
    float share() const { return share_; }

private:
    float share_;
    float keep_;
    float state_ = 0.0f;
};

}  // namespace content
