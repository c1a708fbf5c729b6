/*
 * Plays one quick match between the two default teams in a single loop and gathers its report.
 * Each frame the autopilot sets the controls, the engine steps, and the report watches the result;
 * then the pilot closes an advert or the match's dialog flags are looked at. The half-time flag
 * closes the first half and opens the second, and the end flag finishes the loop. The score,
 * events and statistics are read after that, and run() prints them with the speed.
 */
#include "app/DemoRunner.h"

#include "app/Autopilot.h"
#include "app/GameSystems.h"
#include "app/MatchReport.h"
#include "app/MenuPilot.h"
#include "app/RunSpeed.h"
#include "content/scenes/KitDressing.h"
#include "content/scenes/MatchSceneBuilder.h"
#include "content/teams/TeamTable.h"
#include "match/GameManager.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/window/DesktopControls.h"

#include <cstdio>

namespace app {

using namespace platform;

namespace {

constexpr float frameSeconds = 1.0f / 60.0f;
// Two halves of 270 seconds of live play and their stoppages fit many times over.
constexpr long frameLimit = 60L * 60 * 60;
constexpr std::uint64_t defaultSeed = 1;

// The match scene is loaded directly, without the menus, so the names and the quick-match flag are
// set here beforehand.
void pickTeams(game::GameManager& match) {
    const content::TeamTable& teams = content::TeamTable::standard();
    match.playerTeamName = teams.team(content::KitDressing::defaultPlayerTeam).name;
    match.opponentTeamName = teams.team(content::KitDressing::defaultComputerTeam).name;
    match.isQuickMatch = true;
}

}  // namespace

DemoRunner::Result DemoRunner::play() {
    Result result;
    RunSpeed speed;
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
    MenuPilot pilot(engine);
    MatchReport report(engine);
    report.startHalf(true);
    loadFirstScene(engine, content::MatchSceneBuilder::name);

    bool secondHalf = false;
    // The limit is 60 x 60 x 60 = 216000 frames, an hour at 60 frames a second; reaching it leaves
    // finished false.
    while (!result.finished && result.frames < frameLimit) {
        autopilot.drive();
        engine.step(frameSeconds);
        ++result.frames;
        speed.frameDone(result.frames);
        // Watched after the step and before the dialog flags are read, so that what happened in a
        // half's last frame is in the report when endHalf closes it.
        report.watch(match);
        // The game stands still under an advert; its dialogs are tapped once it is closed.
        if (pilot.getPastAdverts()) continue;
        // The secondHalf flag lets this branch run once, even if the dialog's flag stays up for
        // some frames, and makes the end dialog count only after half-time.
        if (!secondHalf && match.showHalfTimeDialog) {
            report.endHalf(match);
            pilot.tap("PlaySecondHalf");
            report.startHalf(false);
            secondHalf = true;
        } else if (secondHalf && match.showMatchEndDialog) {
            report.endHalf(match);
            result.finished = true;
        }
    }
    result.simulatedSecondsPerSecond = speed.simulatedSecondsPerSecond(frameSeconds);
    result.startUpSeconds = speed.startUpSeconds();

    result.report.push_back("Touchline Cup, quick match: " + match.playerTeamName + " v " + match.opponentTeamName);
    const std::vector<std::string> events = report.eventLines();
    result.report.insert(result.report.end(), events.begin(), events.end());
    if (result.finished)
        result.report.push_back("final score: " + match.playerTeamName + " " + std::to_string(match.playerTeamGoals) +
                                " - " + std::to_string(match.opponentTeamGoals) + " " + match.opponentTeamName);
    else
        result.report.push_back("the match did not finish within " + std::to_string(frameLimit) + " frames");
    result.report.emplace_back();
    // The statistics go out twice: as a printed table, and as values in the result for callers of
    // play().
    const std::vector<std::string> table = report.statistics().table(match.playerTeamName, match.opponentTeamName);
    result.report.insert(result.report.end(), table.begin(), table.end());
    result.statistics = report.statistics();
    return result;
}

int DemoRunner::run() {
    Result result = play();
    for (const std::string& line : result.report) std::printf("%s\n", line.c_str());
    std::printf("frames %ld, %.0f simulated seconds per second after a start-up of %.2f s\n", result.frames,
                result.simulatedSecondsPerSecond, result.startUpSeconds);
    // A failed installation and a match cut off by the frame limit both leave finished false, and
    // so exit with 1.
    return result.finished ? 0 : 1;
}

}  // namespace app
