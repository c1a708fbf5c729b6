#include "app/MatchReport.h"

#include "ball/MatchBall.h"
#include "content/stadium/GoalFrame.h"
#include "content/stadium/PitchDimensions.h"
#include "match/GameManager.h"
#include "match/HumanKickOff.h"
#include "match/MatchClock.h"
#include "match/SceneTags.h"
#include "platform/core/Engine.h"
#include "content/scenes/KeeperPlacement.h"
#include "setpieces/GoalKick.h"
#include "setpieces/Goalkeeper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

using Tally = MatchStatistics::Tally;

namespace {

constexpr std::int32_t halfLength = game::MatchClock::halfLength;

bool isComputerTag(const std::string& tag) {
    return tag == game::SceneTags::computerStriker || tag == game::SceneTags::computerMidfielder ||
           tag == game::SceneTags::computerDefender;
}

// The goal line a side shoots at: the human's team attacks +x in both halves.
float attackedGoalLine(Side side) {
    return side == Side::Human ? content::PitchDimensions::halfLength : -content::PitchDimensions::halfLength;
}

}  // namespace

std::string MatchReport::matchTime(std::int32_t matchSecond) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", matchSecond / 60, matchSecond % 60);
    return text;
}

// The whistle goes on the tick after 45:00, and what follows it in the half (a goal counted
// after the whistle) still belongs to 45:00: so the second half, which starts at 45:00, never
// reads earlier than the first.
void MatchReport::note(const game::GameManager& match, const std::string& what) {
    const std::int32_t second = std::min(match.gameTime, halfLength) + (firstHalf_ ? 0 : halfLength);
    events_.push_back({second, what});
}

const std::string& MatchReport::nameOf(const game::GameManager& match, Side side) const {
    return side == Side::Human ? match.playerTeamName : match.opponentTeamName;
}

std::vector<std::string> MatchReport::eventLines() const {
    std::vector<Event> ordered = events_;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Event& a, const Event& b) { return a.matchSecond < b.matchSecond; });
    std::vector<std::string> out;
    for (const Event& e : ordered) out.push_back(matchTime(e.matchSecond) + "  " + e.what);
    return out;
}

void MatchReport::startHalf(bool firstHalf) {
    firstHalf_ = firstHalf;
    wasLive_ = false;
    kickOffDue_ = true;
    // The half is a scene of its own: nobody of the last one holds the ball any more.
    lastHolder_ = nullptr;
    kick_.reset();
    humanKeeper_ = computerKeeper_ = {};
}

void MatchReport::watch(const game::GameManager& match) {
    watchScore(match);
    watchKickOff(match);
    watchSetPiece(match, match.humanCorner, humanCorner_, Side::Human, "corner", Tally::Corners);
    watchSetPiece(match, match.computerCorner, computerCorner_, Side::Computer, "corner", Tally::Corners);
    watchSetPiece(match, match.humanThrowIn, humanThrowIn_, Side::Human, "throw-in", Tally::ThrowIns);
    watchSetPiece(match, match.computerThrowIn, computerThrowIn_, Side::Computer, "throw-in", Tally::ThrowIns);
    watchBall(match);
    watchKeepers(match, sightKeeper(game::KeeperObjectNames::human, humanKeeperSeen_),
                 sightKeeper(game::KeeperObjectNames::computer, computerKeeperSeen_));
    wasLive_ = match.playIsLive;
}

// The keeper of that name, looked for again once the one seen last is gone with its scene.
MatchReport::KeeperSighting MatchReport::sightKeeper(const char* name, game::SceneObjectRef& seen) const {
    if (!seen.get()) seen = engine_.find(name);
    const platform::GameObject* keeper = seen.get();
    if (!keeper) return {};
    const auto* goalkeeper = keeper->getComponent<game::Goalkeeper>();
    const auto* kick = keeper->getComponent<game::GoalKick>();
    return {goalkeeper && goalkeeper->holdsTheBall(), kick && kick->ballKicked};
}

void MatchReport::watchKeepers(const game::GameManager& match, KeeperSighting human, KeeperSighting computer) {
    watchSetPiece(match, human.holdsTheBall, humanKeeper_.holdsTheBall, Side::Human, "save", Tally::Saves);
    watchSetPiece(match, computer.holdsTheBall, computerKeeper_.holdsTheBall, Side::Computer, "save", Tally::Saves);
    watchSetPiece(match, human.goalKickStruck, humanKeeper_.goalKickStruck, Side::Human, "goal kick",
                  Tally::GoalKicks);
    watchSetPiece(match, computer.goalKickStruck, computerKeeper_.goalKickStruck, Side::Computer, "goal kick",
                  Tally::GoalKicks);
}

void MatchReport::endHalf(const game::GameManager& match) {
    const std::string score = std::to_string(match.playerTeamGoals) + "-" + std::to_string(match.opponentTeamGoals);
    note(match, (firstHalf_ ? "half time (" : "full time (") + score + ")");
}

void MatchReport::watchScore(const game::GameManager& match) {
    if (match.playerTeamGoals == humanGoals_ && match.opponentTeamGoals == computerGoals_) return;
    const Side scorer = match.playerTeamGoals != humanGoals_ ? Side::Human : Side::Computer;
    humanGoals_ = match.playerTeamGoals;
    computerGoals_ = match.opponentTeamGoals;
    note(match, "goal, " + nameOf(match, scorer) + " (" + std::to_string(humanGoals_) + "-" +
                    std::to_string(computerGoals_) + ")");
    kickOffDue_ = true;
}

void MatchReport::watchKickOff(const game::GameManager& match) {
    if (!match.playIsLive || wasLive_ || !kickOffDue_) return;
    const Side kicker = game::HumanKickOff::humanKicksOff ? Side::Human : Side::Computer;
    note(match, "kick-off, " + nameOf(match, kicker));
    kickOffDue_ = false;
    // The kick-off pass is the kicking side's ball until someone takes it.
    lastHolderSide_ = kicker;
}

// A set-piece flag names the side that takes it.
void MatchReport::watchSetPiece(const game::GameManager& match, bool now, bool& before, Side takenBy,
                                const char* what, Tally tally) {
    if (now && !before) {
        note(match, std::string(what) + ", " + nameOf(match, takenBy));
        count(takenBy, tally);
    }
    before = now;
}

// Passes, shots and tackles are told apart by how the ball changes hands: a holder letting it
// go in live play kicked it (a shot if it was marked as one, a pass otherwise), a holder
// losing it straight to the other side was tackled, and a pass is completed when its own side
// is the next to hold it.
void MatchReport::watchBall(const game::GameManager& match) {
    platform::GameObject* ballObject = engine_.findWithTag(game::SceneTags::matchBall);
    const game::MatchBall* ball = ballObject ? ballObject->getComponent<game::MatchBall>() : nullptr;
    if (!ball) return;
    const std::optional<Side> holder = ball->ownerPlayer ? sideOf(*ball->ownerPlayer) : std::nullopt;
    if (ball->ownerPlayer != lastHolder_) changeOfHolder(match, *ball, holder);
    if (kick_ && kick_->isShot) followShot(*ball);
    // A stop of play ends every kick still under way: a pass into touch or into the net
    // reached nobody.
    if (!match.playIsLive) kick_.reset();
    countPossession(match, holder);
    lastHolder_ = ball->ownerPlayer;
    lastBallPosition_ = ball->transform().position();
}

void MatchReport::changeOfHolder(const game::GameManager& match, const game::MatchBall& ball,
                                 std::optional<Side> holder) {
    const std::optional<Side> previous = lastHolder_ ? lastHolderSide_ : std::nullopt;
    if (lastHolder_ && holder) {
        if (previous && *holder != *previous) count(*holder, Tally::TacklesWon);
    } else if (lastHolder_ && match.playIsLive && previous) {
        kick_ = Kick{*previous, ball.isKicked};
        count(*previous, ball.isKicked ? Tally::Shots : Tally::PassesTried);
    } else if (holder && kick_) {
        if (!kick_->isShot && *holder == kick_->by) count(*holder, Tally::PassesCompleted);
        kick_.reset();
    }
    if (holder) lastHolderSide_ = holder;
}

// A shot is on target when it crosses the goal line inside the goal's mouth; one that crosses
// it anywhere else is off target. Either way it is over.
void MatchReport::followShot(const game::MatchBall& ball) {
    const float line = attackedGoalLine(kick_->by);
    const platform::Vec3 from = lastBallPosition_, to = ball.transform().position();
    const bool crossed = line > 0 ? from.x < line && to.x >= line : from.x > line && to.x <= line;
    if (!crossed) return;
    // A frame's flight is short enough to take as straight.
    const platform::Vec3 atTheLine = from + (to - from) * ((line - from.x) / (to.x - from.x));
    if (std::fabs(atTheLine.z) < content::GoalFrame::mouthHalfWidth && atTheLine.y < content::GoalFrame::mouthHeight)
        count(kick_->by, Tally::ShotsOnTarget);
    kick_.reset();
}

void MatchReport::countPossession(const game::GameManager& match, std::optional<Side> holder) {
    if (!match.playIsLive) return;
    const std::optional<Side> side = holder ? holder : lastHolderSide_;
    if (side) statistics_.addPossession(*side, engine_.clock().deltaTime());
}

// An outfield player by its tag; a hand by the player it belongs to; anyone else (a keeper's
// hand) by the goal it stands nearer to.
std::optional<Side> MatchReport::sideOf(const platform::Transform& holder) const {
    for (const platform::Transform* node = &holder; node; node = node->parent()) {
        const std::string& tag = node->gameObject().tag();
        if (tag == game::SceneTags::humanPlayer) return Side::Human;
        if (isComputerTag(tag)) return Side::Computer;
    }
    return holder.position().x < 0 ? Side::Human : Side::Computer;
}

}  // namespace app
