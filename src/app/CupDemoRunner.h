#pragma once

#include "app/AppOptions.h"

#include <string>
#include <vector>

namespace app {

// --headless --demo --cup: a whole international cup as fast as the machine allows, through
// the same scenes and controls a player goes through: the pilot taps the menus' buttons,
// declines the advert consent and closes each advert as soon as it can, and the autopilot
// plays the human's side of every match. It prints each match's report and
// how the cup ended; with --seed N the same to the byte, but for the last line, the speed.
//
// Without --data-dir the cup is kept in a folder of its own, removed afterwards, so that a
// demo never touches the player's own cup.
class CupDemoRunner {
public:
    struct Result {
        std::vector<std::string> report;
        bool finished = false;
        int matches = 0;
        long frames = 0;
        // Of the frames after the first; the start-up to the end of the first frame apart.
        double simulatedSecondsPerSecond = 0;
        double startUpSeconds = 0;
    };

    explicit CupDemoRunner(const AppOptions& options) : options_(options) {}
    int run();
    Result play();

private:
    AppOptions options_;
};

}  // namespace app
