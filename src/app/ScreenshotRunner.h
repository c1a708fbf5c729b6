#pragma once

#include "app/AppOptions.h"

namespace app {

// Renders the start scene offscreen, with no display, and writes one frame to a PNG. A file
// that cannot be written is refused, exit status 2, before anything is rendered.
class ScreenshotRunner {
public:
    explicit ScreenshotRunner(const AppOptions& options) : options_(options) {}
    int run();

private:
    AppOptions options_;
};

}  // namespace app
