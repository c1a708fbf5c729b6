#pragma once

#include "app/AppOptions.h"

namespace app {

// The desktop game: a window, the sound device, mouse, touch, keyboard and gamepad.
class WindowedApp {
public:
    explicit WindowedApp(const AppOptions& options) : options_(options) {}
    // Returns the process exit code.
    int run();

private:
    AppOptions options_;
};

}  // namespace app
