#pragma once

#include <string>
#include <vector>

namespace platform {

// Starts other programs without a shell and without waiting for them.
class ProcessLauncher {
public:
    // Runs argv[0], looked up on PATH unless it holds a '/', with exactly the arguments of
    // argv: nothing in them is ever read by a shell. The program keeps our environment,
    // standard input, output and error, but no other open file, and runs in a session of
    // its own, adopted by init, so it outlives the game if it likes and never lingers as
    // our zombie. Returns once the program has started, or false with a log line if it
    // could not (not found, not runnable, not a program the system can run).
    static bool launchDetached(const std::vector<std::string>& argv);
};

}  // namespace platform
