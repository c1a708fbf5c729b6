#pragma once

#include "match/SceneObjectRef.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

#include <cstdint>
#include <memory>

namespace game {

class MatchScoreDisplay;
class GameManager;

// The controller of one half. Every half is its own load of the match scene, and this sits
// on one object of it: at scene start it resets the half's part of the match state, starts
// the crowd and turns its own object for the half; each frame it runs the match clock while
// play is live; when the clock passes 45:00 it ends the half with the half-time or the
// match-end dialog. At the end of a cup match it records the result and goes on with the cup,
// or ends it in "FinalCelebration".
class MatchClock : public platform::Behaviour {
public:
    // The clock runs through 45:00 and the half ends on the next game second.
    static constexpr std::int32_t halfLength = 2700;
    // Seconds of game clock per game second: ten game seconds per second of live play, or,
    // for watching a half go by, one game second per frame.
    static constexpr float normalTimeStep = 0.1f;
    static constexpr float quickTimeStep = 0.0025f;

    // Played once when a half's dialog first shows.
    std::shared_ptr<const platform::AudioClip> timeOverSound;
    // Play is over for this scene's half; set when the second half ends. Either flag being
    // set turns the human's controls off.
    static bool secondHalfOver;
    // Play is over for this scene's half; set when the first half ends. The names are the
    // wrong way round, which is why every reader treats the two alike.
    static bool firstHalfOver;
    // Dropped when the second half ends.
    SceneObjectRef halfTimeDialog;
    // Dropped when the first half ends.
    SceneObjectRef matchEndDialog;
    // Game clock at scene start; kept for the record.
    double startTime = 0;
    float matchTimeStep = 0;
    bool quickHalf = false;
    // The scene's button dispatcher, which refreshes the dialogs' team pictures and score texts
    // when the half ends; none in a scene without menus.
    MatchScoreDisplay* buttonActions = nullptr;
    // Captions of the match-end dialog.
    SceneObjectRef winCaption;
    SceneObjectRef lossCaption;
    SceneObjectRef drawCaption;
    // Game clock at the last tick of the match clock.
    double lastTickTime = 0;

    // Back to the start of a run: both flags clear. For tests, which play several runs in
    // one process.
    static void resetToStartOfRun();

    // Scene start: resets the half and places this object for it.
    void awake() override;
    // The match clock, then the end of the half once the clock is past 45:00.
    void update() override;
    void onDestroy() override;

private:
    void placeForHalf(bool firstHalf);
    void tickMatchClock(GameManager& match);
    void endHalf(GameManager& match);
    void endFirstHalf(GameManager& match, bool firstFrame);
    void clearCupLostMark();
    void endSecondHalf(GameManager& match);
    // Shows the dialog, with the time-over sound if it was not up yet.
    void showDialog(platform::GameObject& dialog);
    // Once per scene, when the first dialog shows.
    void showEndOfHalfAdvert();
    void showResultCaption(const GameManager& match);
    void recordCupResult(const GameManager& match);

    // The one-time effects of the end of a half (the whistle, the store's "lost") are done.
    bool halfEndAnnounced_ = false;
    bool endOfHalfAdvertShown_ = false;
    // The score last written to the cup record; a goal that still counts after the final
    // whistle writes it again.
    std::int32_t recordedPlayerGoals_ = -1;
    std::int32_t recordedOpponentGoals_ = -1;
};

}  // namespace game
