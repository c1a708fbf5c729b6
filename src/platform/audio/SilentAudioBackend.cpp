/*
 * Stands in for a sound device by turning elapsed real time into mixer frames. start() must supply
 * the mixer before advance() does more than clear the peak. From there the voices either skip
 * ahead or, when loudness is measured, are mixed in chunks whose peak is kept.
 */
#include "platform/audio/SilentAudioBackend.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {

SilentAudioBackend::SilentAudioBackend(int historyLimit) {
    if (historyLimit < 1) {
        Log::warning("silent audio history limit " + std::to_string(historyLimit) + " is below 1; keeping " +
                     std::to_string(defaultHistoryLimit));
        historyLimit = defaultHistoryLimit;
    }
    historyLimit_ = static_cast<std::size_t>(historyLimit);
    history_.reserve(historyLimit_);
}

bool SilentAudioBackend::start(Mixer& mixer) {
    mixer_ = &mixer;
    owedFrames_ = 0;
    return true;
}

void SilentAudioBackend::advance(float realSeconds) {
    lastPeak_ = 0;
    if (!mixer_ || realSeconds <= 0) return;
    owedFrames_ += static_cast<double>(realSeconds) * mixer_->sampleRate();
    const double whole = std::floor(owedFrames_);
    // Carrying the fraction stops short frames from losing time: 4.41 frames due moves 4 now and
    // leaves 0.41 for the next call.
    owedFrames_ -= whole;
    if (!measuresLoudness_) {
        mixer_->skip(static_cast<int>(whole));
        return;
    }
    // 1300 frames are mixed as 512, 512 and 276.
    for (double left = whole; left > 0; left -= chunkFrames)
        mixFrames(static_cast<int>(std::min<double>(left, chunkFrames)));
}

void SilentAudioBackend::mixFrames(int frames) {
    mixer_->mix(chunk_.data(), frames);
    for (int i = 0; i < frames * Mixer::channels; ++i) lastPeak_ = std::max(lastPeak_, std::fabs(chunk_[i]));
}

void SilentAudioBackend::played(const PlayEvent& event) {
    if (history_.size() == historyLimit_) history_.erase(history_.begin());
    history_.push_back(event);
}

}  // namespace platform
