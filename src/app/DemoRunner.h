#pragma once

#include "app/AppOptions.h"

namespace app {

// --headless --demo: a whole quick match as fast as the machine allows, the human's side
// played by the Autopilot, then the match report on standard output. With --seed N the
// report is the same to the byte on every run; only its last line, the speed, may differ.
class DemoRunner {
public:
    explicit DemoRunner(const AppOptions& options) : options_(options) {}
    int run();

private:
    AppOptions options_;
};

}  // namespace app
