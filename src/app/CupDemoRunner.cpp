/*
 * Plays a whole cup in one loop that looks at the current scene's name each frame and does what
 * that scene asks for. In the match scene the autopilot drives and the report watches; in the
 * menus and at the match's dialogs the pilot taps a button, then pauses. Adverts are dealt with
 * before a scene's own button, and no such button is tapped while a scene load is pending. The
 * loop ends at the final celebration or at the frame limit, and run() prints the lines play()
 * gathered.
 */
#include "app/CupDemoRunner.h"

#include "app/Autopilot.h"
#include "app/GameSystems.h"
#include "app/MatchReport.h"
#include "app/MenuPilot.h"
#include "app/RunSpeed.h"
#include "match/GameManager.h"
#include "match/SceneNames.h"
#include "menus/CupFixtures.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/store/SettingsStore.h"
#include "platform/window/DesktopControls.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

namespace app {

using namespace platform;
using game::SceneNames;

namespace {

constexpr float frameSeconds = 1.0f / 60.0f;
// Seven matches of two halves of live play and their stoppages fit many times over.
constexpr long frameLimit = 7L * 60 * 60 * 60;
constexpr std::uint64_t defaultSeed = 1;
// Frames a tap is given to act and its scene to load before the pilot looks again.
constexpr int framesAfterTap = 4;

// A folder of the run's own for a demo given none, removed with the runner.
class DemoFolder {
public:
    explicit DemoFolder(const std::string& given) {
        if (!given.empty()) {
            path_ = given;
            return;
        }
        // mkdtemp writes the folder's real name over the six X's, so it needs a string it may
        // change. If it fails both paths stay empty, which play() takes as having nowhere to keep
        // the cup. Only a folder made here is noted in owned_, so a folder the caller named is
        // left in place.
        std::string pattern = (std::filesystem::temp_directory_path() / "touchline-cup-demo-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = owned_ = pattern;
    }
    // A copy would remove the same folder a second time, perhaps while the other is still using
    // it.
    DemoFolder(const DemoFolder&) = delete;
    DemoFolder& operator=(const DemoFolder&) = delete;
    ~DemoFolder() {
        std::error_code ignored;
        if (!owned_.empty()) std::filesystem::remove_all(owned_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string owned_;
};

// Follows one match through both halves, by its dialogs.
struct WatchedMatch {
    explicit WatchedMatch(Engine& engine) : report(engine) {}
    MatchReport report;
    bool firstHalfReported = false;
    bool secondHalfDue = false;
};

bool shown(const Engine& engine, const char* objectName) { return engine.find(objectName) != nullptr; }

}  // namespace

CupDemoRunner::Result CupDemoRunner::play() {
    Result result;
    RunSpeed speed;
    // Declared before the engine, so it is destroyed after it: the folder is removed once the
    // engine is gone.
    DemoFolder folder(options_.dataDir);
    if (folder.path().empty()) {
        result.report.push_back("touchline: there is no temporary folder to keep the demo's cup in");
        return result;
    }
    AppOptions options = options_;
    options.dataDir = folder.path();
    Engine engine;
    // Seeded before the systems go in and before the team is drawn below, so both start from the
    // same random state. A run given no seed uses the fixed default and is repeatable too.
    engine.random().seed(options.seed.value_or(defaultSeed));
    std::string error;
    if (!installGameSystems(engine, options, std::make_unique<SilentAudioBackend>(), error)) {
        result.report.push_back("touchline: " + error);
        return result;
    }
    SettingsStore& store = *engine.system<SettingsStore>();
    game::GameManager& match = game::GameManager::shared();
    Autopilot autopilot(engine, *engine.system<DesktopControls>());
    MenuPilot pilot(engine);
    std::optional<WatchedMatch> watched;
    // The match just reported is still on screen until its scene is left.
    bool leavingMatch = false;
    // The human's team: as many taps on "NextTeam" as the seed's draw says.
    int teamTaps = engine.random().rangeInclusive(0, 31);
    int wait = 0;
    loadFirstScene(engine, SceneNames::startUp);

    // The pause starts only when the pilot reports that the tap landed; otherwise the same button
    // is tried again in the next frame.
    auto tap = [&](const char* action) {
        if (pilot.tap(action)) wait = framesAfterTap;
    };
    // Closes the watched match: the half under way ends first, so that its events are in the lines
    // taken from the report. It needs a match being watched, and leaves none.
    auto endMatch = [&] {
        watched->report.endHalf(match);
        ++result.matches;
        result.report.push_back("match " + std::to_string(result.matches) + ": " + match.playerTeamName + " v " +
                                match.opponentTeamName);
        const std::vector<std::string> events = watched->report.eventLines();
        result.report.insert(result.report.end(), events.begin(), events.end());
        result.report.push_back("final score: " + match.playerTeamName + " " + std::to_string(match.playerTeamGoals) +
                                " - " + std::to_string(match.opponentTeamGoals) + " " + match.opponentTeamName);
        watched.reset();
    };
    // The limit is 7 x 216000 = 1512000 frames, or seven hours at 60 frames a second, so a cup
    // that gets stuck still ends with a report.
    while (!result.finished && result.frames < frameLimit) {
        const std::string& scene = engine.currentSceneName();
        if (scene != SceneNames::match) leavingMatch = false;
        if (scene == SceneNames::match && !leavingMatch) {
            autopilot.drive();
            if (!watched) {
                watched.emplace(engine);
                watched->report.startHalf(true);
            }
            // The second half is reported from the first frame in which the dialog is gone and the
            // match itself has left the first half. Until then the tap may not have taken effect.
            if (watched->secondHalfDue && !match.isFirstHalf && !shown(engine, "HalfTimeDialog")) {
                watched->secondHalfDue = false;
                watched->report.startHalf(false);
            }
            watched->report.watch(match);
        }
        // This holds back the taps alone; the match above is driven and watched meanwhile. A tap
        // in frame 10 sets 4, frames 11 to 14 count it down to 0, and the pilot looks again in
        // frame 15.
        if (wait > 0) {
            --wait;
        } else if (pilot.getPastAdverts()) {
            wait = framesAfterTap;
        } else if (!engine.sceneLoadPending()) {
            if (scene == SceneNames::mainMenu) {
                tap("Play");
            } else if (scene == SceneNames::gameSelection) {
                tap(game::CupFixtures::hasPendingCup(store) ? "OnGoingCup" : "InternationalCup");
            } else if (scene == SceneNames::firstTeamSelection) {
                // A draw of 2 gives NextTeam, NextTeam, Next; a draw of 0 takes the team first
                // shown.
                tap(teamTaps-- > 0 ? "NextTeam" : "Next");
            } else if (scene == SceneNames::groups || scene == SceneNames::matches) {
                tap("Next");
            } else if (scene == SceneNames::kickOff) {
                tap("KickOff");
            } else if (scene == SceneNames::match && watched && shown(engine, "HalfTimeDialog")) {
                // The dialog can still be up when the pilot looks again, so the flag keeps the
                // first half from being ended twice.
                if (!watched->firstHalfReported) watched->report.endHalf(match);
                watched->firstHalfReported = true;
                watched->secondHalfDue = true;
                tap("PlaySecondHalf");
            } else if (scene == SceneNames::match && watched && shown(engine, "MatchEndDialog")) {
                endMatch();
                // The match scene stays current until the next one loads. Without this flag the
                // top of the loop would find no watched match and start a second report for the
                // one just over.
                leavingMatch = true;
                tap("MainMenu");
            } else if (scene == SceneNames::finalCelebration) {
                // The celebration can come with the last match still being watched, when no end
                // dialog was handled for it; that match is counted and reported here.
                if (watched) endMatch();
                result.finished = true;
            }
        }
        engine.step(frameSeconds);
        ++result.frames;
        speed.frameDone(result.frames);
    }
    result.simulatedSecondsPerSecond = speed.simulatedSecondsPerSecond(frameSeconds);
    result.startUpSeconds = speed.startUpSeconds();

    std::string message = store.getString("message");
    // The message may hold line breaks, and the report keeps it to a single line.
    for (char& c : message)
        if (c == '\n') c = ' ';
    if (result.finished)
        result.report.push_back("the cup is over after " + std::to_string(result.matches) + " matches: " + message);
    else
        result.report.push_back("the cup did not end within " + std::to_string(frameLimit) + " frames");
    return result;
}

int CupDemoRunner::run() {
    Result result = play();
    for (const std::string& line : result.report) std::printf("%s\n", line.c_str());
    std::printf("frames %ld, %.0f simulated seconds per second after a start-up of %.2f s\n", result.frames,
                result.simulatedSecondsPerSecond, result.startUpSeconds);
    return result.finished ? 0 : 1;
}

}  // namespace app
