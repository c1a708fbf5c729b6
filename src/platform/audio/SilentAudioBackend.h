#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/PlayEvent.h"

#include <array>
#include <vector>

namespace platform {

// Plays to nowhere, for headless runs and tests: moves the mixer's voices on as fast as the
// clock runs, so they end and loop as they would through a device, and keeps a history of
// the sounds that started. Computing the samples costs as much as playing them, so it only
// does that, and measures the loudest sample of the last frame, once asked to.
class SilentAudioBackend : public AudioBackend {
public:
    static constexpr int defaultHistoryLimit = 1024;

    // The history keeps the last historyLimit events, so a long headless run stays bounded.
    explicit SilentAudioBackend(int historyLimit = defaultHistoryLimit);

    std::string_view name() const override { return "silent"; }
    bool start(Mixer& mixer) override;
    void stop() override { mixer_ = nullptr; }
    void advance(float realSeconds) override;
    void played(const PlayEvent& event) override;

    // Oldest first.
    const std::vector<PlayEvent>& history() const { return history_; }
    void clearHistory() { history_.clear(); }
    // Mix every frame, for whoever checks what would be heard.
    void setMeasuresLoudness(bool on) { measuresLoudness_ = on; }
    // The largest absolute sample mixed during the last advance, after the master volume;
    // 0 unless the loudness is measured.
    float lastPeak() const { return lastPeak_; }

private:
    static constexpr int chunkFrames = 512;

    void mixFrames(int frames);

    Mixer* mixer_ = nullptr;
    std::vector<PlayEvent> history_;
    std::size_t historyLimit_;
    std::array<float, chunkFrames * Mixer::channels> chunk_{};
    double owedFrames_ = 0;  // the part of a frame that the last advance could not mix
    float lastPeak_ = 0;
    bool measuresLoudness_ = false;
};

}  // namespace platform
