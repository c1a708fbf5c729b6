/*
 * Runs SoakRunner once for each of a row of consecutive seeds, every run with a temporary folder
 * of its own. The first seed whose result carries a failure ends the test, with its seed and frame
 * in the message.
 */
#include "app/SoakRunner.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace {

// Bounded for CI; by hand TOUCHLINE_SOAK_RUNS and TOUCHLINE_SOAK_FRAMES make a soak as long
// as wanted, and TOUCHLINE_SOAK_SEED replays one failing run.
long fromEnvironment(const char* name, long fallback) {
    const char* value = std::getenv(name);
    // The fallback counts only when the variable is unset. Text that is no number reads as 0, and
    // 0 or less is raised to 1.
    return value ? std::max(1L, std::atol(value)) : fallback;
}

}  // namespace

TEST(Soak, RandomPlayThroughTheWholeGameBreaksNothing) {
    const long runs = fromEnvironment("TOUCHLINE_SOAK_RUNS", 16);
    const long frames = fromEnvironment("TOUCHLINE_SOAK_FRAMES", 20000);
    const long firstSeed = fromEnvironment("TOUCHLINE_SOAK_SEED", 1);
    long checked = 0;
    // With a first seed of 7 and 3 runs, the seeds are 7, 8 and 9.
    for (long seed = firstSeed; seed < firstSeed + runs; ++seed) {
        TempFolder data;
        const app::SoakRunner::Result result = app::SoakRunner::run(static_cast<std::uint64_t>(seed), frames,
                                                                    data.path().string());
        checked += result.frames;
        // The message is built only when the assertion fails, so result.failure is read only when
        // there is one.
        ASSERT_FALSE(result.failure) << "seed " << seed << ", frame " << result.failure->frame << ": "
                                     << result.failure->what << " (replay: TOUCHLINE_SOAK_SEED=" << seed
                                     << " TOUCHLINE_SOAK_RUNS=1)";
        std::cout << "seed " << seed << ": " << result.frames << " frames, " << result.sceneLoads << " scenes\n";
    }
    std::cout << "soaked " << runs << " runs, " << checked << " frames checked, nothing broke\n";
}
