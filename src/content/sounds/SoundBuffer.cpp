/*
 * Mixes, scales and loops interleaved float samples. mixIn works out a gain for each output
 * channel, then cuts the overlap into contiguous runs for addRun, which does no bounds checks and
 * relies on those runs fitting both buffers. normalise scales by the measured peak, while loopOf
 * leaves this buffer alone and builds a new one from its head and tail. toClip belongs last, as it
 * moves the samples out.
 */
#include "content/sounds/SoundBuffer.h"

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

int usableChannels(int channels) {
    if (channels == 1 || channels == 2) return channels;
    platform::Log::error("a sound cannot have " + std::to_string(channels) + " channels; it is made mono");
    return 1;
}

// The remainder takes the sign of `frame`, so -3 in 10 frames gives -3 and is lifted to 7.
// `frames` must not be zero; mixIn returns early for an empty buffer.
int wrapped(int frame, int frames) {
    const int w = frame % frames;
    return w < 0 ? w + frames : w;
}

}  // namespace

int SoundBuffer::framesFor(double seconds) {
    return std::max(0, static_cast<int>(std::lround(seconds * sampleRate)));
}

// channels_ is declared before samples_ and so is set first: the size uses the corrected count,
// and a negative length gives an empty buffer.
SoundBuffer::SoundBuffer(int channels, int frames)
    : channels_(usableChannels(channels)),
      samples_(static_cast<std::size_t>(std::max(frames, 0)) * static_cast<std::size_t>(channels_), 0.0f) {}

float SoundBuffer::channelGain(int sourceChannels, int channel, float pan) const {
    pan = platform::mathf::clamp(pan, -1.0f, 1.0f);
    // A mono buffer ignores pan. Half of each stereo side makes addRun's sum an average.
    if (channels_ == 1) return sourceChannels == 1 ? 1.0f : 0.5f;
    if (sourceChannels == 1) {
        // Pan maps to 0..π/2, so the squared gains add up to one: the centre gives each side about
        // 0.71.
        const float angle = (pan + 1.0f) * platform::mathf::pi / 4.0f;
        return channel == 0 ? std::cos(angle) : std::sin(angle);
    }
    // Balance turns down just the far side: pan 0.5 leaves the right at 1 and halves the left.
    return channel == 0 ? std::min(1.0f, 1.0f - pan) : std::min(1.0f, 1.0f + pan);
}

void SoundBuffer::addRun(const SoundBuffer& source, int from, int to, int count, const float gains[2]) {
    float* out = &samples_[index(to, 0)];
    const float* in = &source.samples_[source.index(from, 0)];
    if (channels_ == 1 && source.channels_ == 1)
        for (int i = 0; i < count; ++i) out[i] += gains[0] * in[i];
    else if (channels_ == 1)
        for (int i = 0; i < count; ++i) out[i] += gains[0] * (in[2 * i] + in[2 * i + 1]);
    else if (source.channels_ == 1)
        for (int i = 0; i < count; ++i) {
            out[2 * i] += gains[0] * in[i];
            out[2 * i + 1] += gains[1] * in[i];
        }
    else
        for (int i = 0; i < 2 * count; i += 2) {
            out[i] += gains[0] * in[i];
            out[i + 1] += gains[1] * in[i + 1];
        }
}

void SoundBuffer::mixIn(const SoundBuffer& source, int atFrame, float gain, float pan, Edge edge) {
    const int frames = frameCount();
    if (frames == 0) return;
    const float gains[2] = {gain * channelGain(source.channels_, 0, pan), gain * channelGain(source.channels_, 1, pan)};
    int from = 0;
    int to = atFrame;
    if (edge == Edge::Wrap)
        to = wrapped(to, frames);
    else if (to < 0) {
        // A start at -5 skips the source's first five frames.
        from = -to;
        to = 0;
    }
    // When wrapping, 25 source frames placed at frame 8 of a 10-frame buffer go in as runs of 2,
    // 10, 10 and 3, so a long source overlaps itself.
    while (from < source.frameCount() && to < frames) {
        const int run = std::min(source.frameCount() - from, frames - to);
        addRun(source, from, to, run, gains);
        from += run;
        if (edge == Edge::Cut) break;
        to = 0;
    }
}

float SoundBuffer::peak() const {
    float loudest = 0.0f;
    for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
    return loudest;
}

void SoundBuffer::normalise(float target) {
    const float loudest = peak();
    // Silence has no peak to divide by.
    if (loudest == 0.0f) return;
    const float gain = target / loudest;
    for (float& s : samples_) s *= gain;
}

SoundBuffer SoundBuffer::loopOf(int loopFrames) const {
    const int tail = frameCount() - loopFrames;
    if (loopFrames <= 0 || tail <= 0) {
        platform::Log::warning("a loop of " + std::to_string(loopFrames) + " frames needs a longer sound than " +
                               std::to_string(frameCount()) + " frames; it is kept as it is");
        return *this;
    }
    SoundBuffer loop(channels_, loopFrames);
    std::copy_n(samples_.begin(), loop.samples_.size(), loop.samples_.begin());
    // Sine and cosine weights keep the level of the noisy sounds that loop here steady
    // through the fade, where a straight line would dip in the middle.
    const int fade = std::min(tail, loopFrames);
    // The first loop frame leans on the tail's first frame, which originally followed the loop's
    // last one; that closes the seam. A fade of two frames uses angles of 22.5 and 67.5 degrees.
    for (int f = 0; f < fade; ++f) {
        const float angle = (static_cast<float>(f) + 0.5f) / static_cast<float>(fade) * platform::mathf::pi / 2.0f;
        for (int c = 0; c < channels_; ++c)
            loop.at(f, c) = at(f, c) * std::sin(angle) + at(loopFrames + f, c) * std::cos(angle);
    }
    return loop;
}

std::shared_ptr<const platform::AudioClip> SoundBuffer::toClip(std::string name) && {
    return platform::AudioClip::create(std::move(name), std::move(samples_), channels_, sampleRate);
}

}  // namespace content
