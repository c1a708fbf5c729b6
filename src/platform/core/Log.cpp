/*
 * Filters messages by level, then hands each to the installed sink or, without one, to stderr.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <utility>

namespace platform {

namespace {
LogLevel minimumLevel = LogLevel::Info;
// Built on first use, so logging during another file's static initialisation finds a constructed
// sink.
Log::Sink& sink() {
    static Log::Sink s;
    return s;
}
}  // namespace

const char* Log::levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::write(LogLevel level, std::string_view message) {
    if (level < minimumLevel) return;
    if (sink()) {
        sink()(level, message);
        return;
    }
    // The precision bounds the read, since a string_view need not end in a null.
    std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(message.size()), message.data());
}

void Log::setMinimumLevel(LogLevel level) { minimumLevel = level; }

Log::Sink Log::setSink(Sink s) { return std::exchange(sink(), std::move(s)); }

}  // namespace platform
