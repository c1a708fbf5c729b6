#pragma once

#include "app/AppOptions.h"

namespace app {

// Renders the start scene offscreen, with no display, and writes one frame to a PNG.
class ScreenshotRunner {
public:
    explicit ScreenshotRunner(const AppOptions& options) : options_(options) {}
    int run();

private:
    AppOptions options_;
};

}  // namespace app
