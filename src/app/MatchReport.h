#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {
class GameManager;
}

namespace app {

// What a watched match did, in match time: kick-offs, goals, set pieces, the end of each
// half. It learns everything from the match state, once a frame, the way a reporter in
// the stands would: by watching the score, the flags and whether play is live.
class MatchReport {
public:
    // What the report sees of one keeper in a frame.
    struct KeeperSighting {
        bool holdsTheBall = false;
        bool goalKickStruck = false;
    };

    void startHalf(bool firstHalf);
    void watch(const game::GameManager& match);
    // A keeper taking the ball in his hands is a save; each strike of a goal kick is noted too.
    void watchKeepers(const game::GameManager& match, KeeperSighting human, KeeperSighting computer);
    void endHalf(const game::GameManager& match);

    const std::vector<std::string>& lines() const { return lines_; }
    // "mm:ss" of the match: the second half's clock runs on from 45:00.
    static std::string matchTime(std::int32_t gameSeconds, bool firstHalf);

private:
    void note(const game::GameManager& match, const std::string& what);
    void noteRisingFlag(const game::GameManager& match, bool now, bool& before, const char* what);

    std::vector<std::string> lines_;
    bool firstHalf_ = true;
    bool wasLive_ = false;
    bool kickOffDue_ = true;
    std::int32_t playerGoals_ = 0, opponentGoals_ = 0;
    bool playerCorner_ = false, opponentCorner_ = false;
    bool playerThrow_ = false, opponentThrow_ = false;
    KeeperSighting humanKeeper_, computerKeeper_;
};

}  // namespace app
