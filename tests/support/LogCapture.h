#pragma once

#include "platform/core/Log.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Collects what is logged while it lives, instead of printing it, so a test can check what was
// reported and how often. A test that only cares about warnings and errors passes Warning as the
// lowest level kept. The sink that was there before comes back when it goes.
class LogCapture {
public:
    struct Line {
        platform::LogLevel level;
        std::string text;
    };

    explicit LogCapture(platform::LogLevel lowest = platform::LogLevel::Debug) {
        previous_ = platform::Log::setSink([this, lowest](platform::LogLevel level, std::string_view text) {
            if (level >= lowest) lines_.push_back({level, std::string(text)});
        });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { platform::Log::setSink(std::move(previous_)); }

    const std::vector<Line>& lines() const { return lines_; }

    std::vector<Line> at(platform::LogLevel level) const {
        std::vector<Line> found;
        std::copy_if(lines_.begin(), lines_.end(), std::back_inserter(found),
                     [level](const Line& line) { return line.level == level; });
        return found;
    }

    bool said(std::string_view fragment) const { return timesSaid(fragment) > 0; }

    // The number of lines holding the fragment, to see that a fault is reported once, not every frame.
    int timesSaid(std::string_view fragment) const {
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [fragment](const Line& line) {
            return line.text.find(fragment) != std::string::npos;
        }));
    }

private:
    platform::Log::Sink previous_;
    std::vector<Line> lines_;
};
