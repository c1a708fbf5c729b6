#include "app/DemoRunner.h"

#include "app/Autopilot.h"
#include "app/GameSystems.h"
#include "app/MatchReport.h"
#include "content/scenes/KeeperPlacement.h"
#include "content/scenes/KitDressing.h"
#include "content/scenes/MatchSceneBuilder.h"
#include "content/teams/TeamTable.h"
#include "match/GameManager.h"
#include "match/MatchClock.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/window/DesktopControls.h"
#include "setpieces/GoalKick.h"
#include "setpieces/Goalkeeper.h"

#include <chrono>
#include <cstdio>

namespace app {

using namespace platform;

namespace {

constexpr float frameSeconds = 1.0f / 60.0f;
// Two halves of 270 seconds of live play and their stoppages fit many times over.
constexpr long frameLimit = 60L * 60 * 60;
constexpr std::uint64_t defaultSeed = 1;

void pickTeams(game::GameManager& match) {
    const content::TeamTable& teams = content::TeamTable::standard();
    match.playerTeamName = teams.team(content::KitDressing::defaultPlayerTeam).name;
    match.opponentTeamName = teams.team(content::KitDressing::defaultComputerTeam).name;
    match.isQuickMatch = true;
}

// What the half-time dialog's "PlaySecondHalf" button does.
void playSecondHalf(Engine& engine, game::GameManager& match) {
    game::MatchClock::secondHalfOver = false;
    match.gameTime = 0;
    match.isFirstHalf = false;
    match.playIsLive = true;
    engine.loadScene(content::MatchSceneBuilder::name);
}

// The keeper of that name, looked for again once the one seen last is gone with its scene.
MatchReport::KeeperSighting sightKeeper(const Engine& engine, const char* name, game::SceneObjectRef& seen) {
    if (!seen.get()) seen = engine.find(name);
    const GameObject* keeper = seen.get();
    if (!keeper) return {};
    const auto* goalkeeper = keeper->getComponent<game::Goalkeeper>();
    const auto* kick = keeper->getComponent<game::GoalKick>();
    return {goalkeeper && goalkeeper->holdsTheBall(), kick && kick->ballKicked};
}

}  // namespace

DemoRunner::Result DemoRunner::play() {
    Result result;
    Engine engine;
    engine.random().seed(options_.seed.value_or(defaultSeed));
    std::string error;
    if (!installGameSystems(engine, options_, std::make_unique<SilentAudioBackend>(), error)) {
        result.report.push_back("touchline: " + error);
        return result;
    }
    game::GameManager& match = game::GameManager::shared();
    pickTeams(match);
    Autopilot autopilot(engine, *engine.system<DesktopControls>());
    MatchReport report(engine);
    report.startHalf(true);
    engine.loadScene(content::MatchSceneBuilder::name);

    const auto started = std::chrono::steady_clock::now();
    bool secondHalf = false;
    game::SceneObjectRef humanKeeper, computerKeeper;
    while (!result.finished && result.frames < frameLimit) {
        autopilot.drive();
        engine.step(frameSeconds);
        ++result.frames;
        report.watch(match);
        report.watchKeepers(match, sightKeeper(engine, game::KeeperObjectNames::human, humanKeeper),
                            sightKeeper(engine, game::KeeperObjectNames::computer, computerKeeper));
        if (!secondHalf && match.showHalfTimeDialog) {
            report.endHalf(match);
            playSecondHalf(engine, match);
            report.startHalf(false);
            secondHalf = true;
        } else if (secondHalf && match.showMatchEndDialog) {
            report.endHalf(match);
            result.finished = true;
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    result.simulatedSecondsPerSecond = wall > 0 ? static_cast<double>(result.frames) * frameSeconds / wall : 0.0;

    result.report.push_back("Touchline Cup, quick match: " + match.playerTeamName + " v " + match.opponentTeamName);
    const std::vector<std::string> events = report.eventLines();
    result.report.insert(result.report.end(), events.begin(), events.end());
    if (result.finished)
        result.report.push_back("final score: " + match.playerTeamName + " " + std::to_string(match.playerTeamGoals) +
                                " - " + std::to_string(match.opponentTeamGoals) + " " + match.opponentTeamName);
    else
        result.report.push_back("the match did not finish within " + std::to_string(frameLimit) + " frames");
    result.report.emplace_back();
    const std::vector<std::string> table = report.statistics().table(match.playerTeamName, match.opponentTeamName);
    result.report.insert(result.report.end(), table.begin(), table.end());
    result.statistics = report.statistics();
    return result;
}

int DemoRunner::run() {
    Result result = play();
    for (const std::string& line : result.report) std::printf("%s\n", line.c_str());
    std::printf("frames %ld, %.0f simulated seconds per second\n", result.frames, result.simulatedSecondsPerSecond);
    return result.finished ? 0 : 1;
}

}  // namespace app
