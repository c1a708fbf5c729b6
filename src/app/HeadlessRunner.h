#pragma once

#include "app/AppOptions.h"

namespace app {

// Drives the engine with a fixed frame time and no window, for long runs and demos.
class HeadlessRunner {
public:
    explicit HeadlessRunner(const AppOptions& options) : options_(options) {}
    // Returns the process exit code.
    int run();

private:
    AppOptions options_;
};

}  // namespace app
