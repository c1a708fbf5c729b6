#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Collects what is logged while it lives, so a test can check that bad input was reported.
class LogCapture {
public:
    LogCapture() {
        previous_ = platform::Log::setSink(
            [this](platform::LogLevel, std::string_view line) { lines_.emplace_back(line); });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { platform::Log::setSink(previous_); }

    const std::vector<std::string>& lines() const { return lines_; }
    bool mentions(const std::string& text) const {
        for (const auto& l : lines_)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

private:
    platform::Log::Sink previous_;
    std::vector<std::string> lines_;
};

// A headless engine with the Input system, stepped at 60 frames per second.
class InputFixture : public ::testing::Test {
protected:
    platform::Engine engine;
    platform::Input& input = engine.addSystem<platform::Input>();

    void step() { engine.step(1 / 60.f); }
};
