#include "app/MatchReport.h"

#include "match/GameManager.h"
#include "match/HumanKickOff.h"

#include <cstdio>

namespace app {

std::string MatchReport::matchTime(std::int32_t gameSeconds, bool firstHalf) {
    const std::int32_t s = gameSeconds + (firstHalf ? 0 : 45 * 60);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
    return text;
}

void MatchReport::note(const game::GameManager& match, const std::string& what) {
    lines_.push_back(matchTime(match.gameTime, firstHalf_) + "  " + what);
}

void MatchReport::noteRisingFlag(const game::GameManager& match, bool now, bool& before, const char* what) {
    if (now && !before) note(match, what);
    before = now;
}

void MatchReport::startHalf(bool firstHalf) {
    firstHalf_ = firstHalf;
    wasLive_ = false;
    kickOffDue_ = true;
    humanKeeper_ = computerKeeper_ = {};
}

void MatchReport::watch(const game::GameManager& match) {
    if (match.playerTeamGoals != playerGoals_ || match.opponentTeamGoals != opponentGoals_) {
        const bool human = match.playerTeamGoals != playerGoals_;
        playerGoals_ = match.playerTeamGoals;
        opponentGoals_ = match.opponentTeamGoals;
        note(match, "goal, " + (human ? match.playerTeamName : match.opponentTeamName) + " (" +
                        std::to_string(playerGoals_) + "-" + std::to_string(opponentGoals_) + ")");
        kickOffDue_ = true;
    }
    if (match.playIsLive && !wasLive_ && kickOffDue_) {
        note(match, "kick-off, " + (game::HumanKickOff::humanKicksOff ? match.playerTeamName : match.opponentTeamName));
        kickOffDue_ = false;
    }
    wasLive_ = match.playIsLive;
    noteRisingFlag(match, match.humanCorner, playerCorner_, ("corner, " + match.playerTeamName).c_str());
    noteRisingFlag(match, match.computerCorner, opponentCorner_,
                   ("corner, " + match.opponentTeamName).c_str());
    // A foul flag names the side that put the ball out: the other side throws in.
    noteRisingFlag(match, match.humanThrowIn, playerThrow_, ("throw-in, " + match.playerTeamName).c_str());
    noteRisingFlag(match, match.computerThrowIn, opponentThrow_, ("throw-in, " + match.opponentTeamName).c_str());
}

void MatchReport::watchKeepers(const game::GameManager& match, KeeperSighting human, KeeperSighting computer) {
    noteRisingFlag(match, human.holdsTheBall, humanKeeper_.holdsTheBall, ("save, " + match.playerTeamName).c_str());
    noteRisingFlag(match, computer.holdsTheBall, computerKeeper_.holdsTheBall,
                   ("save, " + match.opponentTeamName).c_str());
    noteRisingFlag(match, human.goalKickStruck, humanKeeper_.goalKickStruck,
                   ("goal kick, " + match.playerTeamName).c_str());
    noteRisingFlag(match, computer.goalKickStruck, computerKeeper_.goalKickStruck,
                   ("goal kick, " + match.opponentTeamName).c_str());
}

void MatchReport::endHalf(const game::GameManager& match) {
    const std::string score = std::to_string(match.playerTeamGoals) + "-" + std::to_string(match.opponentTeamGoals);
    note(match, (firstHalf_ ? "half time (" : "full time (") + score + ")");
}

}  // namespace app
