#pragma once

#include "platform/core/EngineSystem.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;

// Opens a web address in the platform's browser or store (the store buttons, the
// cross-promotion links). It runs the opener program with the address as its one
// argument, never through a shell, and only for addresses it can vouch for:
//  - http:// or https:// (any letter case) followed by a host;
//  - nothing but the characters a URL is written with: letters, digits and - . _ ~ : / ? #
//    [ ] @ ! & + , = and % followed by two hex digits. Control characters, spaces, quotes,
//    and $ ` ; | \ < > ( ) * ^ { } are refused: the desktop opener is itself a shell script,
//    so such characters have to reach it percent-encoded;
//  - at most maxLength characters.
// Anything else is refused with a log line and runs nothing.
class UrlOpener : public EngineSystem {
public:
    using Launch = std::function<bool(const std::vector<std::string>& argv)>;
    static constexpr std::size_t maxLength = 2048;

    // The platform's opener: xdg-open on Linux, open on macOS.
    static std::string defaultProgram();

    // An empty launch starts the program detached (ProcessLauncher); tests pass one that
    // records the argument vector instead of starting anything.
    explicit UrlOpener(std::string program = defaultProgram(), Launch launch = {});

    // The engine's opener, installed with the platform's defaults on first use.
    static UrlOpener& of(Engine& engine);

    // True if the opener was started; what it then does with the address is its business.
    bool open(std::string_view address) const;

private:
    std::string program_;
    Launch launch_;
};

}  // namespace platform
