#pragma once

#include "platform/audio/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

namespace content {

// What happens to sound mixed in past the end of a buffer: it is cut off, or, for a loop,
// folded back onto the start so a note ringing over the loop point carries on seamlessly.
enum class Edge { Cut, Wrap };

// A sound being made: mono or stereo float frames at the game's sample rate, which the
// synth pieces fill, shape and mix before it becomes an immutable AudioClip.
class SoundBuffer {
public:
    static constexpr int sampleRate = platform::AudioClip::defaultSampleRate;
    static int framesFor(double seconds);

    // Silence of the given length; a channel count other than 1 or 2 is logged and made mono.
    SoundBuffer(int channels, int frames);
    static SoundBuffer mono(double seconds) { return SoundBuffer(1, framesFor(seconds)); }
    static SoundBuffer stereo(double seconds) { return SoundBuffer(2, framesFor(seconds)); }

    int channels() const { return channels_; }
    int frameCount() const { return static_cast<int>(samples_.size()) / channels_; }
    double seconds() const { return static_cast<double>(frameCount()) / sampleRate; }
    static double secondsAt(int frame) { return static_cast<double>(frame) / sampleRate; }

    float& at(int frame, int channel = 0) { return samples_[index(frame, channel)]; }
    float at(int frame, int channel = 0) const { return samples_[index(frame, channel)]; }

    // Adds `source` from `atFrame` on, times gain. A mono source placed in a stereo buffer is
    // panned (-1 left, 0 centre, +1 right) at constant power; a stereo one is balanced.
    void mixIn(const SoundBuffer& source, int atFrame, float gain = 1.0f, float pan = 0.0f, Edge edge = Edge::Cut);

    // Multiplies every frame by gainAt(frame).
    template <class GainAt>
    void shape(GainAt&& gainAt) {
        const int frames = frameCount();
        for (int f = 0; f < frames; ++f) {
            const float g = gainAt(f);
            for (int c = 0; c < channels_; ++c) samples_[index(f, c)] *= g;
        }
    }
    float peak() const;
    // Scales the sound so its loudest sample is at `target`; silence stays silence.
    void normalise(float target);

    // The first loopFrames frames as a seamless loop: whatever this buffer holds past them
    // is cross-faded into the start, so the last frame runs on into the first. Needs a tail
    // of at least one frame; without one the sound is kept as it is, with a warning.
    SoundBuffer loopOf(int loopFrames) const;

    // Hands the samples over to a clip; the buffer is used up.
    std::shared_ptr<const platform::AudioClip> toClip(std::string name) &&;

private:
    std::size_t index(int frame, int channel) const {
        return static_cast<std::size_t>(frame) * static_cast<std::size_t>(channels_) +
               static_cast<std::size_t>(channel);
    }
    // How loud the source comes out on this buffer's channel for a pan.
    float channelGain(int sourceChannels, int channel, float pan) const;
    // Adds count frames of the source from frame `from` on to this buffer's frames from `to`.
    void addRun(const SoundBuffer& source, int from, int to, int count, const float gains[2]);

    int channels_;
    std::vector<float> samples_;
};

}  // namespace content
