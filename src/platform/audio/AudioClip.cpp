/*
 * Turns raw samples into an immutable clip and reads it back at fractional positions. create()
 * first refuses a layout that cannot play, then repairs the samples, and only then calls the
 * private constructor. Reading can therefore count on at least one whole frame, one or two
 * channels and finite values.
 */
#include "platform/audio/AudioClip.h"

#include "platform/core/Log.h"

#include <cmath>

namespace platform {

namespace {

bool hasUsableLayout(const std::string& name, const std::vector<float>& samples, int channels, int sampleRate) {
    if (samples.empty()) {
        Log::error("audio clip '" + name + "' has no samples");
        return false;
    }
    if (channels != 1 && channels != 2) {
        Log::error("audio clip '" + name + "' has " + std::to_string(channels) + " channels; only 1 or 2 play");
        return false;
    }
    if (sampleRate <= 0) {
        Log::error("audio clip '" + name + "' has a sample rate of " + std::to_string(sampleRate));
        return false;
    }
    return true;
}

void completeLastFrame(const std::string& name, std::vector<float>& samples, int channels) {
    // With 1 or 2 channels at most one sample is missing, so a single zero is enough: 5 stereo
    // samples become 6, which is three frames.
    if (samples.size() % channels == 0) return;
    Log::warning("audio clip '" + name + "' ends in half a stereo frame; it is completed with silence");
    samples.push_back(0.0f);
}

void silenceNonNumbers(const std::string& name, std::vector<float>& samples) {
    int replaced = 0;
    for (float& s : samples)
        if (!std::isfinite(s)) {
            s = 0.0f;
            ++replaced;
        }
    if (replaced > 0)
        Log::warning("audio clip '" + name + "' had " + std::to_string(replaced) +
                     " samples that are not numbers; they play as silence");
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::create(std::string name, std::vector<float> samples, int channels,
                                                   int sampleRate) {
    // Must come first, as completing the last frame divides by channels.
    if (!hasUsableLayout(name, samples, channels, sampleRate)) return nullptr;
    completeLastFrame(name, samples, channels);
    silenceNonNumbers(name, samples);
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(samples), channels, sampleRate));
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate) {}

StereoSample AudioClip::frame(int index) const {
    const float* f = samples_.data() + static_cast<std::size_t>(index) * channels_;
    return channels_ == 1 ? StereoSample{f[0], f[0]} : StereoSample{f[0], f[1]};
}

StereoSample AudioClip::sampleAt(double position, bool wrap) const {
    const int frames = frameCount();
    // The position must not be negative. Cutting off its fraction gives the frame: 2.25 is frame
    // 2, a quarter of the way to frame 3.
    const int here = static_cast<int>(position);
    const float along = static_cast<float>(position - here);
    // In a clip of 4 frames, position 3.5 blends frame 3 with frame 0 when wrapping, else with
    // itself, which holds the last value.
    const int next = here + 1 < frames ? here + 1 : (wrap ? 0 : frames - 1);
    const StereoSample a = frame(here < frames ? here : frames - 1);
    const StereoSample b = frame(next);
    return {a.left + (b.left - a.left) * along, a.right + (b.right - a.right) * along};
}

}  // namespace platform
