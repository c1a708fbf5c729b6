#pragma once

#include "app/AppOptions.h"
#include "app/MatchStatistics.h"

#include <string>
#include <vector>

namespace app {

// --headless --demo: a whole quick match as fast as the machine allows, the human's side
// played by the Autopilot, then the match report on standard output. The adverts come as
// they come to a player, and the pilot closes each as soon as it can. With --seed N the
// report is the same to the byte on every run; only its last line, the speed, may differ.
class DemoRunner {
public:
    struct Result {
        // The report, line by line, without the speed.
        std::vector<std::string> report;
        MatchStatistics statistics;
        bool finished = false;
        long frames = 0;
        // Of the frames after the first; the start-up to the end of the first frame apart.
        double simulatedSecondsPerSecond = 0;
        double startUpSeconds = 0;
    };

    explicit DemoRunner(const AppOptions& options) : options_(options) {}
    // Plays the match and prints the report; returns the process exit code.
    int run();
    // Plays the match and hands back the report.
    Result play();

private:
    AppOptions options_;
};

}  // namespace app
