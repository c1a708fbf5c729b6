#pragma once

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

// A fresh folder under /tmp for one test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder() {
        char pattern[] = "/tmp/touchline-store-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (made == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path_ = made ? made : "";
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Collects what is logged while it lives, instead of printing it.
class LogCapture {
public:
    struct Line {
        platform::LogLevel level;
        std::string text;
    };

    LogCapture() {
        previous_ = platform::Log::setSink(
            [this](platform::LogLevel level, std::string_view text) { lines.push_back({level, std::string(text)}); });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { platform::Log::setSink(std::move(previous_)); }

    std::vector<Line> at(platform::LogLevel level) const {
        std::vector<Line> found;
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                     [level](const Line& line) { return line.level == level; });
        return found;
    }

    std::vector<Line> lines;

private:
    platform::Log::Sink previous_;
};

inline std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The names in a folder, sorted, to see that nothing was left behind or taken away.
inline std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}
