#include "app/Autopilot.h"
#include "app/DemoRunner.h"
#include "app/GameSystems.h"
#include "ai_team/ComputerStriker.h"
#include "content/scenes/CrowdPlacement.h"
#include "content/scenes/MatchSceneBuilder.h"
#include "content/stadium/Seat.h"
#include "hud_audio/AudioManager.h"
#include "human_team/Player.h"
#include "match/GameManager.h"
#include "match/HumanKickOff.h"
#include "match/MatchClock.h"
#include "match/PauseController.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/window/DesktopControls.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <vector>

using namespace platform;

namespace {

constexpr float frameSeconds = 1.0f / 60.0f;
constexpr int framesPerMinute = 60 * 60;

app::AppOptions benchOptions() {
    app::AppOptions options;
    options.dataDir = (std::filesystem::temp_directory_path() / "touchline-bench").string();
    options.seed = 1;
    // The game starts at the start-up screen unless told otherwise; these measure the match.
    options.scene = content::MatchSceneBuilder::name;
    return options;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each match is a run of the game: the statics that live for a run start afresh.
void startRun() {
    game::GameManager::resetToStartOfRun();
    game::MatchClock::resetToStartOfRun();
    game::AudioManager::resetToStartOfRun();
    game::HumanKickOff::resetToStartOfRun();
    game::PauseController::resetToStartOfRun();
    game::Player::resetToStartOfRun();
    game::ComputerStriker::resetToStartOfRun();
}

// From an empty engine to the first frame of the match, headless: the systems, the content
// kit and the scene build.
double startUpSeconds(Engine& engine) {
    startRun();
    const auto started = std::chrono::steady_clock::now();
    std::string error;
    if (!app::startGame(engine, benchOptions(), std::make_unique<SilentAudioBackend>(), error)) return -1;
    engine.step(frameSeconds);
    return secondsSince(started);
}

void BM_StartUpToFirstMatchFrameHeadless(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine;
        const double seconds = startUpSeconds(engine);
        if (seconds < 0) {
            state.SkipWithError("the game did not start");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
// Runs first, so it pays for the content kit that later runs in the process find made.
BENCHMARK(BM_StartUpToFirstMatchFrameHeadless)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// A whole demo match as `--headless --demo --seed 1` plays it, both halves and the scene
// build between them. The demo times its start-up (to the end of its first frame) apart from
// the frames after it, in the same run, and the speed is of those frames.
void BM_WholeDemoMatchHeadless(benchmark::State& state) {
    app::DemoRunner::Result result;
    for (auto _ : state) {
        startRun();
        const auto started = std::chrono::steady_clock::now();
        result = app::DemoRunner(benchOptions()).play();
        state.SetIterationTime(secondsSince(started));
    }
    state.counters["start-up ms"] = result.startUpSeconds * 1000;
    state.counters["simulated s per s"] = result.simulatedSecondsPerSecond;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_WholeDemoMatchHeadless)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Minutes of live play from the kick-off with the autopilot on, timed without the
// start-up: twice the minutes should cost twice the time, which "ms per match minute" shows.
void BM_MatchPlayMinutesHeadless(benchmark::State& state) {
    const int minutes = static_cast<int>(state.range(0));
    double played = 0;
    for (auto _ : state) {
        Engine engine;
        if (startUpSeconds(engine) < 0) {
            state.SkipWithError("the game did not start");
            return;
        }
        app::Autopilot autopilot(engine, *engine.system<DesktopControls>());
        const auto started = std::chrono::steady_clock::now();
        for (int i = 0; i < minutes * framesPerMinute; ++i) {
            autopilot.drive();
            engine.step(frameSeconds);
        }
        const double seconds = secondsSince(started);
        played += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["ms per match minute"] = 1000 * played / (static_cast<double>(state.iterations()) * minutes);
}
BENCHMARK(BM_MatchPlayMinutesHeadless)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// A headless frame of live play with the stadium's crowd placed once, twice, ...: the growth
// per spectator shows in "us per spectator" between the runs.
void BM_MatchFrameHeadlessByCrowds(benchmark::State& state) {
    const int crowds = static_cast<int>(state.range(0));
    Engine engine;
    if (startUpSeconds(engine) < 0) {
        state.SkipWithError("the game did not start");
        return;
    }
    GameObject* crowd = engine.find("Crowd");
    std::vector<content::Seat> seats;
    for (Transform* spectator : crowd->transform().children())
        seats.push_back({spectator->position(), spectator->rotation()});
    for (int extra = 1; extra < crowds; ++extra) game::placeCrowd(engine, seats);
    app::Autopilot autopilot(engine, *engine.system<DesktopControls>());
    for (int i = 0; i < 600; ++i) {
        autopilot.drive();
        engine.step(frameSeconds);
    }
    for (auto _ : state) {
        autopilot.drive();
        engine.step(frameSeconds);
    }
    state.counters["spectators"] = static_cast<double>(seats.size() * static_cast<std::size_t>(crowds));
}
BENCHMARK(BM_MatchFrameHeadlessByCrowds)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
