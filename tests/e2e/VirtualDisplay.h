#pragma once

#include "e2e/ChildProcess.h"

#include <filesystem>
#include <memory>
#include <string>

namespace e2e {

// An X server of its own (Xvfb) on a display number it finds free itself, for as long as the
// object lives. The server tells its number through -displayfd once it takes connections, so
// two tests, or a tester's own desktop, never share a display.
class VirtualDisplay {
public:
    // Nothing, with the reason in `why`, when the server cannot be had.
    static std::unique_ptr<VirtualDisplay> start(const std::filesystem::path& logFile, std::string& why);

    // ":N", for DISPLAY.
    const std::string& name() const { return name_; }

private:
    VirtualDisplay(std::unique_ptr<ChildProcess> server, std::string name)
        : server_(std::move(server)), name_(std::move(name)) {}

    std::unique_ptr<ChildProcess> server_;
    std::string name_;
};

}  // namespace e2e
