#include "content/sounds/Envelope.h"

#include <algorithm>
#include <cmath>

namespace content {

Envelope::Envelope(double attack, double decay, float sustain, double release)
    : attack_(std::max(attack, 0.0)),
      decay_(std::max(decay, 1e-4)),
      sustain_(std::clamp(sustain, 0.0f, 1.0f)),
      release_(std::max(release, 0.0)) {}

std::vector<float> Envelope::levels(double gateSeconds) const {
    const int gate = SoundBuffer::framesFor(std::max(gateSeconds, 0.0));
    const int release = SoundBuffer::framesFor(release_);
    const int fullAttack = SoundBuffer::framesFor(attack_);
    // A note let go before its attack is over releases from where it got to.
    const int attack = std::min(fullAttack, gate);
    std::vector<float> out(static_cast<std::size_t>(gate + release) + 1, 0.0f);

    for (int f = 0; f < attack; ++f) out[f] = static_cast<float>(f) / static_cast<float>(fullAttack);
    // After the attack the level closes on the sustain by the same share every frame: about
    // 98 % of the way after `decay` seconds, the natural fall of a struck string or drum.
    const double closeShare = 1.0 - std::exp(-4.0 / (decay_ * SoundBuffer::sampleRate));
    double level = fullAttack > 0 ? static_cast<double>(attack) / fullAttack : 1.0;
    for (int f = attack; f < gate; ++f) {
        out[f] = static_cast<float>(level);
        level += (sustain_ - level) * closeShare;
    }
    // A squared ramp reaches silence exactly and without a corner at the end.
    for (int f = 0; f < release; ++f) {
        const double left = 1.0 - static_cast<double>(f) / release;
        out[gate + f] = static_cast<float>(level * left * left);
    }
    return out;
}

void Envelope::applyTo(SoundBuffer& sound, double gateSeconds) const {
    const std::vector<float> shape = levels(gateSeconds);
    sound.shape([&](int frame) { return frame < static_cast<int>(shape.size()) ? shape[frame] : 0.0f; });
}

}  // namespace content
