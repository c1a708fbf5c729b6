#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

#include <memory>
#include <string>
#include <vector>

// Collects the log lines said while it lives, so a test can check what was reported.
class LogCapture {
public:
    LogCapture() {
        previous_ = platform::Log::setSink([this](platform::LogLevel level, std::string_view line) {
            if (level >= platform::LogLevel::Warning) lines_.emplace_back(line);
        });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { platform::Log::setSink(previous_); }

    const std::vector<std::string>& lines() const { return lines_; }
    bool said(const std::string& part) const {
        for (const auto& l : lines_)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

private:
    platform::Log::Sink previous_;
    std::vector<std::string> lines_;
};

// A mono clip holding one value for the given number of seconds.
inline std::shared_ptr<const platform::AudioClip> steadyClip(const std::string& name, float seconds,
                                                              float value = 0.5f, int rate = 1000) {
    return platform::AudioClip::create(name, std::vector<float>(static_cast<std::size_t>(seconds * rate), value), 1,
                                       rate);
}
