#pragma once

#include "platform/core/Log.h"
#include "platform/core/Vec3.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

inline void expectNear(platform::Vec3 a, platform::Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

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
