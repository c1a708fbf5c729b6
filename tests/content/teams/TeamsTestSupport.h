#pragma once

#include "platform/core/Color.h"
#include "platform/core/Log.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace teams_test {

// Straight-line distance between two colours in RGB, 0 (same) to about 1.73 (black to white).
inline float colourDistance(platform::Color a, platform::Color b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// Holds the log's lines for the life of the test.
class LogCapture {
public:
    LogCapture() {
        previous_ = platform::Log::setSink([this](platform::LogLevel, std::string_view m) { lines.emplace_back(m); });
    }
    ~LogCapture() { platform::Log::setSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool said(std::string_view fragment) const {
        for (const auto& line : lines)
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    platform::Log::Sink previous_;
};

}  // namespace teams_test
