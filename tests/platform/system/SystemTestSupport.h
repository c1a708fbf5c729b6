/*
 * Collects log messages by swapping the log's sink and puts the previous sink back on destruction;
 * the sink holds this object's address, so the object must stay where it was built.
 */
#pragma once

#include "platform/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

// Holds the log's lines for the life of the test.
class LogCapture {
public:
    LogCapture() {
        previous_ = platform::Log::setSink([this](platform::LogLevel, std::string_view m) { lines.emplace_back(m); });
    }
    ~LogCapture() { platform::Log::setSink(std::move(previous_)); }
    bool said(std::string_view fragment) const {
        for (const auto& l : lines)
            if (l.find(fragment) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    platform::Log::Sink previous_;
};
