#pragma once

#include "platform/audio/AudioClip.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

// Sums the voices that are sounding into interleaved stereo float frames. The game thread
// starts, changes and stops voices; the sound device's thread calls mix(). A mutex guards the
// voice table, which has a fixed number of slots, so mix() never allocates or frees: a voice
// that ends inside mix() keeps its clip until the game thread stops it or reuses the slot.
class Mixer {
public:
    using VoiceId = std::uint64_t;
    static constexpr VoiceId noVoice = 0;
    static constexpr int channels = 2;
    static constexpr int defaultVoiceCapacity = 64;

    explicit Mixer(int sampleRate = AudioClip::defaultSampleRate, int voiceCapacity = defaultVoiceCapacity);

    int sampleRate() const { return sampleRate_; }

    // From the start of the clip. noVoice, with a warning, when every slot is sounding.
    VoiceId start(std::shared_ptr<const AudioClip> clip, float gain, bool loop);
    // Unknown or finished voices are ignored: ids are never reused.
    void stop(VoiceId id);
    void setGain(VoiceId id, float gain);
    void setLoop(VoiceId id, bool loop);
    // A paused voice neither sounds nor moves on.
    void setPaused(VoiceId id, bool paused);
    // Scales the sum of all voices; at 0 the voices still move on through their clips.
    void setMasterVolume(float volume) { masterVolume_.store(volume, std::memory_order_relaxed); }
    float masterVolume() const { return masterVolume_.load(std::memory_order_relaxed); }
    // Voices that have neither ended nor been stopped; paused ones count.
    int soundingVoiceCount() const;

    // Writes frames × 2 samples to out (left, right, left, ...), each clamped to [-1, 1].
    void mix(float* out, int frames);
    // Moves every voice on by frames as mix() would, ending those that run out, without
    // computing a sample: for a backend that nobody listens to.
    void skip(int frames);

private:
    struct Slot {
        VoiceId id = noVoice;
        std::shared_ptr<const AudioClip> clip;
        double cursor = 0;  // in the clip's frames
        float gain = 1;
        bool loop = false;
        bool paused = false;
        bool sounding = false;
    };

    Slot* find(VoiceId id);
    Slot* freeSlot();
    void mixVoice(Slot& slot, float* out, int frames) const;
    // After the cursor has moved: a once voice that passed its end stops, a loop wraps.
    // False when the voice has stopped.
    static bool wrapCursor(Slot& slot, double end);
    double cursorStep(const AudioClip& clip) const { return static_cast<double>(clip.sampleRate()) / sampleRate_; }

    const int sampleRate_;
    std::atomic<float> masterVolume_{1.0f};
    mutable std::mutex mutex_;
    std::vector<Slot> slots_;
    VoiceId nextId_ = 1;
};

}  // namespace platform
