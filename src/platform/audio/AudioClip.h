#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

// One frame of sound as the mixer hears it: a mono clip gives the same value on both sides.
struct StereoSample {
    float left = 0, right = 0;
};

// A sound's samples: mono or stereo float PCM, interleaved, at a sample rate. Clips are
// immutable and shared, so a voice still sounding keeps its clip alive after every source
// has let go of it.
class AudioClip {
public:
    static constexpr int defaultSampleRate = 44100;

    // Null, with an error in the log, for no samples, a channel count other than 1 or 2 or a
    // rate that is not positive. An unfinished last stereo frame is completed with silence
    // and samples that are not numbers become silence, each with a warning.
    static std::shared_ptr<const AudioClip> create(std::string name, std::vector<float> samples,
                                                   int channels = 1, int sampleRate = defaultSampleRate);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    int frameCount() const { return static_cast<int>(samples_.size()) / channels_; }
    // Seconds.
    float length() const { return static_cast<float>(frameCount()) / static_cast<float>(sampleRate_); }
    const std::vector<float>& samples() const { return samples_; }

    // The sound at a fractional frame position, linearly interpolated toward the next frame;
    // past the last frame that is the first frame when the clip wraps, else the last frame.
    StereoSample sampleAt(double frame, bool wrap) const;

private:
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);
    StereoSample frame(int index) const;

    std::string name_;
    std::vector<float> samples_;
    int channels_;
    int sampleRate_;
};

}  // namespace platform
