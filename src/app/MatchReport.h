#pragma once

#include "app/MatchStatistics.h"
#include "match/SceneObjectRef.h"
#include "platform/core/Vec3.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {
class MatchBall;
class GameManager;
}  // namespace game

namespace platform {
class Engine;
class Transform;
}  // namespace platform

namespace app {

// What a watched match did: the events in match time (kick-offs, goals, set pieces, the end of
// each half) and the statistics of both sides. It learns everything once a frame, the way a
// reporter in the stands would: from the score, the flags, whether play is live and who has
// the ball, whether it was kicked and where it goes.
//
// Every watcher records through the same two calls: note() for an event at the current match
// time, and statistics' count() for a tally of one side.
class MatchReport {
public:
    explicit MatchReport(platform::Engine& engine) : engine_(engine) {}

    // What the report sees of one keeper in a frame.
    struct KeeperSighting {
        bool holdsTheBall = false;
        bool goalKickStruck = false;
    };

    void startHalf(bool firstHalf);
    // After each frame of the half.
    void watch(const game::GameManager& match);
    // A keeper taking the ball in his hands is a save; each strike of a goal kick is noted too.
    void watchKeepers(const game::GameManager& match, KeeperSighting human, KeeperSighting computer);
    void endHalf(const game::GameManager& match);

    // The events, one a line, in match-time order.
    std::vector<std::string> eventLines() const;
    const MatchStatistics& statistics() const { return statistics_; }
    // "mm:ss" of a second of the match: the second half's clock runs on from 45:00.
    static std::string matchTime(std::int32_t matchSecond);

private:
    KeeperSighting sightKeeper(const char* name, game::SceneObjectRef& seen) const;
    struct Event {
        std::int32_t matchSecond;
        std::string what;
    };
    // A kick whose end is still to be seen.
    struct Kick {
        Side by;
        bool isShot;
    };

    void note(const game::GameManager& match, const std::string& what);
    void count(Side side, MatchStatistics::Tally what) { statistics_.count(side, what); }
    const std::string& nameOf(const game::GameManager& match, Side side) const;

    void watchScore(const game::GameManager& match);
    void watchKickOff(const game::GameManager& match);
    void watchSetPiece(const game::GameManager& match, bool now, bool& before, Side takenBy, const char* what,
                       MatchStatistics::Tally tally);
    void watchBall(const game::GameManager& match);
    void changeOfHolder(const game::GameManager& match, const game::MatchBall& ball, std::optional<Side> holder);
    void followShot(const game::MatchBall& ball);
    void countPossession(const game::GameManager& match, std::optional<Side> holder);
    std::optional<Side> sideOf(const platform::Transform& holder) const;

    platform::Engine& engine_;
    std::vector<Event> events_;
    MatchStatistics statistics_;
    bool firstHalf_ = true;
    bool wasLive_ = false;
    bool kickOffDue_ = true;
    std::int32_t humanGoals_ = 0, computerGoals_ = 0;
    bool humanCorner_ = false, computerCorner_ = false;
    bool humanThrowIn_ = false, computerThrowIn_ = false;

    const platform::Transform* lastHolder_ = nullptr;
    std::optional<Side> lastHolderSide_;
    std::optional<Kick> kick_;
    platform::Vec3 lastBallPosition_;

    std::int32_t playerGoals_ = 0, opponentGoals_ = 0;
    bool playerCorner_ = false, opponentCorner_ = false;
    bool playerThrow_ = false, opponentThrow_ = false;
    KeeperSighting humanKeeper_, computerKeeper_;
    game::SceneObjectRef humanKeeperSeen_, computerKeeperSeen_;
};

}  // namespace app
