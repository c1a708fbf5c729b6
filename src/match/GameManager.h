#pragma once

#include "platform/core/Vec3.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Texture;
}

namespace game {

// The match state: the one object that belongs to no scene. Scenes hand data to each other
// through it (teams, kits, score, half, cup opponent) and the scripts of a match hand play to
// each other through its flags. It has no behaviour; everyone reads and writes its fields.
//
// Who raises, clears and reads each flag is fixed game-wide:
//  - playIsLive: raised by the kick-offs, the restarts after a goal or a goal kick, the corner
//    handler and the half buttons; cleared by the start and end of a half, a goal and a keeper
//    holding the ball.
//  - periodIsRunning: raised by the kick-offs and the restart after the human's goal; cleared by
//    the end of a half and a goal.
//  - humanThrowIn / computerThrowIn: at most one is set; raised by the touch-line trigger,
//    cleared together by the throw-in handlers and at the start of a half.
//  - computerCorner / humanCorner: raised by the corner triggers, cleared
//    together by the corner handlers.
//  - setPieceSpot: meaningful only while a foul or corner flag is set.
//  - The short names are derived from the names by the selection screens' name label.
class GameManager {
public:
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // The single match state, made with the defaults below on the first call.
    static GameManager& shared();
    // Back to the start of a run: no match state yet, so the next shared() makes a fresh
    // one. For tests, which play several runs in one process; references to the old state die.
    static void resetToStartOfRun();

    bool showHalfTimeDialog = false;
    bool showMatchEndDialog = false;
    // Game seconds of the current half; 2700 is 45:00.
    std::int32_t gameTime = 0;
    std::string playerTeamName = "PlayerTeam";
    std::string playerTeamShortName = "PTM";
    std::shared_ptr<platform::Texture> playerKit;
    std::shared_ptr<platform::Texture> opponentKit;
    std::string opponentTeamName = "OpponentTeam";
    std::string opponentTeamShortName = "OTM";
    // The score bar's pictures, handed over with the kits of the two teams.
    std::shared_ptr<platform::Texture> playerTeamFlag;
    std::shared_ptr<platform::Texture> opponentTeamFlag;
    std::shared_ptr<platform::Texture> playerTeamNamePicture;
    std::shared_ptr<platform::Texture> opponentTeamNamePicture;
    std::shared_ptr<platform::Texture> playerCloseUpKit;
    std::shared_ptr<platform::Texture> opponentCloseUpKit;
    std::int32_t playerTeamGoals = 0;
    std::int32_t opponentTeamGoals = 0;
    // Play is live: the clock runs and players may take and carry the ball.
    bool playIsLive = true;
    // The period is running: keepers react and goal kicks are taken.
    bool periodIsRunning = true;
    bool isFirstHalf = true;
    // The computer's team put the ball over a touch line: the human's team throws in.
    bool humanThrowIn = false;
    // The human's team put the ball over a touch line: the computer's team throws in.
    bool computerThrowIn = false;
    bool computerCorner = false;
    bool humanCorner = false;
    // Written by the corner triggers when a goal kick follows; nothing reads them.
    bool humanMissedGoal = false;
    bool computerMissedGoal = false;
    bool throwInPending() const { return humanThrowIn || computerThrowIn; }
    bool cornerPending() const { return humanCorner || computerCorner; }
    bool setPiecePending() const { return throwInPending() || cornerPending(); }
    // Where the pending throw-in or corner kick is taken.
    platform::Vec3 setPieceSpot;
    bool isQuickMatch = false;
    // Team index (0 to 31) of the current cup opponent, not a match number.
    std::int32_t cupOpponentIndex = 0;

private:
    GameManager() = default;

    static std::unique_ptr<GameManager> sharedObject;
};

}  // namespace game
