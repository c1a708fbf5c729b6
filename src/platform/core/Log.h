#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

// The game's diagnostic log: one line per message, with its level, to stderr unless a
// sink is installed (tests install one to read what was said).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void debug(std::string_view message) { write(LogLevel::Debug, message); }
    static void info(std::string_view message) { write(LogLevel::Info, message); }
    static void warning(std::string_view message) { write(LogLevel::Warning, message); }
    static void error(std::string_view message) { write(LogLevel::Error, message); }
    static void write(LogLevel level, std::string_view message);

    // Lines below this level are dropped; Info by default.
    static void setMinimumLevel(LogLevel level);
    // Replaces the stderr writer; an empty sink restores it. Returns the previous sink.
    static Sink setSink(Sink sink);
    static const char* levelName(LogLevel level);
};

}  // namespace platform
