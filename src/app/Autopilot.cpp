#include "app/Autopilot.h"

#include "ball/MatchBall.h"
#include "content/stadium/GoalFrame.h"
#include "content/stadium/PitchDimensions.h"
#include "human_team/Player.h"
#include "match/GameManager.h"
#include "match/HumanKickOff.h"
#include "match/MatchClock.h"
#include "match/PauseController.h"
#include "match/SceneTags.h"
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>

namespace app {

using game::HumanOutfieldPlayer;
using game::Player;
using platform::Key;
using platform::Transform;
using platform::Vec2;
using platform::Vec3;

namespace {

constexpr Vec2 computerGoal{content::PitchDimensions::halfLength, 0};
// Shots are taken from nearer the goal than this, and not from too wide of it.
constexpr float shootingRange = 24;
constexpr float shootingWidth = 16;
// The charge starts this far out, so that by shooting range the meter holds a shot.
constexpr float chargeFrom = shootingRange + 8;
// The meter drains through the kick's wait, so the shot leaves with this much less.
constexpr float drainBeforeTheKick = Player::kickDelay * Player::shotPowerDrainPerSecond;
// Past this a shot gets an extra lift and goes over the bar: never let go with more.
constexpr float highestRelease = Player::hardShot + drainBeforeTheKick - 100;
// A shot close in wants placing more than pace; from further out it wants full pace, which
// the ball reaches from 1000 (its speed is capped).
constexpr float softestShot = 800;
constexpr float hardestShot = 2400;
constexpr float shotPowerPerUnitAway = 40;
constexpr float shotPowerAtTheLine = 700;
// A shot that must go now, with a tackle coming, still wants this much behind it.
constexpr float hurriedShot = 600;
// Inside the far post, clear of a keeper standing in the middle.
constexpr float aimInsideThePost = content::GoalFrame::mouthHalfWidth - 1.6f;

// A computer player this close to the holder presses him; one this close to a team-mate marks
// him; one this close to the ball's way cuts a pass out.
constexpr float pressedWithin = 3.0f;
constexpr float markedWithin = 4.0f;
constexpr float laneWithin = 2.0f;
// A tackle is about to come: shoot now if the meter allows.
constexpr float tackleComingWithin = 1.5f;
// Sprint only with open space ahead, and not so near the goal that a shot comes soon.
constexpr float openSpaceAhead = 6.0f;
// Without the ball, sprint to a loose ball or to a computer holder further than these.
constexpr float sprintToLooseBallFrom = 8.0f;
constexpr float sprintToHolderFrom = 4.0f;
// Nearer a computer holder than this, steer straight into him.
constexpr float closeInFrom = 3.0f;
// Within the game's tackle reach, with a little to spare for the holder's next step.
constexpr float tackleWithin = HumanOutfieldPlayer::tackleReach * 0.95f;
// A holder who has the ball out wide runs down that wing, and near the goal line crosses it
// into the middle, where the team-mate the pass goes to waits: the way round a packed middle.
constexpr float wideFrom = 9.0f;
constexpr float wingLane = content::PitchDimensions::halfWidth - 8;
constexpr float wingRunEnd = content::PitchDimensions::halfLength - 8;
constexpr float crossFrom = content::PitchDimensions::halfLength - 14;

// A person sees the kick-off button come up and presses it a moment later, and presses again
// only if nothing has happened for a while.
constexpr float kickOffReaction = 0.5f;
constexpr float kickOffRetry = 2.0f;
// The corner taker steps aside for this long (at the game's unit a second) before kicking:
// from 0.4 beyond the line behind the ball the kick crosses the middle of the goal area.
constexpr float setPieceReaction = 0.5f;
constexpr float cornerAimSeconds = 0.4f;

const char* const computerTags[] = {game::SceneTags::computerStriker, game::SceneTags::computerMidfielder,
                                    game::SceneTags::computerDefender};

Vec2 flat(Vec3 v) { return {v.x, v.z}; }

float shotPowerFor(float distance) {
    return std::clamp(shotPowerAtTheLine + shotPowerPerUnitAway * distance, softestShot, hardestShot);
}

bool controlsAreOff() {
    return game::PauseController::isPaused || game::MatchClock::firstHalfOver || game::MatchClock::secondHalfOver ||
           HumanOutfieldPlayer::noControls;
}

// Distance from p to the segment from a to b.
float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float lengthSquared = ab.sqrMagnitude();
    const float t = lengthSquared > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSquared, 0.0f, 1.0f)
                                      : 0.0f;
    return Vec2::distance(p, a + ab * t);
}

}  // namespace

Autopilot::Autopilot(platform::Engine& engine, platform::DesktopControls& controls)
    : engine_(engine), hands_(controls) {}

void Autopilot::drive() {
    const game::GameManager& match = game::GameManager::shared();
    const bool busy = hands_.beginFrame();
    humanPlayersSeen_ = computerPlayersSeen_ = false;
    if (controlsAreOff()) {
        hands_.letGoOfEverything();
        return;
    }
    if (match.setPiecePending()) {
        takeSetPiece(match);
        return;
    }
    setPieceSeen_.reset();
    const std::optional<View> v = look(match);
    if (!match.playIsLive || !v) {
        waitForPlay(match);
        return;
    }
    // A tap under way finishes before anything new; the stick still steers.
    if (busy && !v->humanHolds) return;
    if (v->humanHolds)
        attack(*v);
    else
        defend(*v);
}

std::optional<Autopilot::View> Autopilot::look(const game::GameManager& match) const {
    platform::GameObject* ball = engine_.findWithTag(game::SceneTags::matchBall);
    const auto* matchBall = ball ? ball->getComponent<game::MatchBall>() : nullptr;
    platform::GameObject* anyPlayer = humanPlayers().empty() ? nullptr : humanPlayers().front();
    const auto* asked = anyPlayer ? anyPlayer->getComponent<HumanOutfieldPlayer>() : nullptr;
    if (!matchBall || !asked) return std::nullopt;
    View v;
    v.ball = &ball->transform();
    v.holder = matchBall->ownerPlayer;
    Transform* controlled = asked->controllablePlayer();
    v.controlled = controlled ? controlled->gameObject().getComponent<HumanOutfieldPlayer>() : nullptr;
    if (!v.controlled) return std::nullopt;
    v.meter = dynamic_cast<const Player*>(v.controlled);
    v.humanHolds = v.holder == &v.controlled->transform();
    v.firstHalf = match.isFirstHalf;
    return v;
}

// --- Stops of play ----------------------------------------------------------------------------

// Hands off while play is stopped, but for the human's kick-off: its button comes up beside the
// ball, and one tap on it passes.
void Autopilot::waitForPlay(const game::GameManager& match) {
    if (hands_.busy()) return;
    hands_.letGoOfEverything();
    const game::HumanKickOff* taker = kickOffTaker();
    const bool buttonUp = taker && taker->ball && game::HumanKickOff::humanKicksOff && !match.playIsLive &&
                          Vec3::distance(taker->ball->transform().position(), taker->transform().position()) <
                              game::HumanKickOff::buttonReach;
    const float now = engine_.clock().time();
    if (!buttonUp) {
        kickOffButtonSeen_.reset();
        return;
    }
    if (!kickOffButtonSeen_) kickOffButtonSeen_ = now;
    if (now - *kickOffButtonSeen_ >= kickOffReaction && now - lastKickOffTap_ >= kickOffRetry) {
        hands_.tap(Key::J);
        lastKickOffTap_ = now;
    }
}

// The human's corners and throw-ins, taken as a person would once the taker stands ready: a
// corner kicked from its spot runs along the goal line, since the kick goes from the taker
// through the ball, so the taker first steps aside beyond the line with the stick, and then
// one tap on the button kicks; a throw-in is thrown at once toward the middle of the pitch.
// The other side's set pieces leave the hands off.
void Autopilot::takeSetPiece(const game::GameManager& match) {
    if (hands_.busy()) return;
    if (!match.humanCorner && !match.humanThrowIn) {
        hands_.letGoOfEverything();
        return;
    }
    const float now = engine_.clock().time();
    if (!setPieceSeen_) setPieceSeen_ = now;
    const float waited = now - *setPieceSeen_;
    const bool aiming = match.humanCorner && waited >= setPieceReaction && waited < setPieceReaction + cornerAimSeconds;
    // Facing along the goal line toward the ball, the taker's right is +x on the -z side.
    hands_.stick(aiming ? Vec2{match.setPieceSpot.z < 0 ? 1.0f : -1.0f, 0} : Vec2{});
    const float readyAfter = setPieceReaction + (match.humanCorner ? cornerAimSeconds : 0.0f);
    if (waited >= readyAfter && now - lastSetPieceTap_ >= kickOffRetry) {
        hands_.tap(Key::J);
        lastSetPieceTap_ = now;
    }
}

game::HumanKickOff* Autopilot::kickOffTaker() const {
    for (platform::GameObject* p : humanPlayers())
        if (auto* taker = p->getComponent<game::HumanKickOff>()) return taker;
    return nullptr;
}

// --- With the ball ----------------------------------------------------------------------------

void Autopilot::attack(const View& v) {
    const Vec2 at = flat(v.controlled->transform().position());
    // A kick on its way: touch nothing, or every touch would kick again; keep the aim.
    if (v.controlled->progress > 0) {
        steerToward(aimPoint(at) - at, v.firstHalf);
        return;
    }
    if (v.meter && hands_.isDown(Key::K)) {
        keepChargingTheShot(v, at);
        return;
    }
    if (hands_.busy()) return;
    if (crossIsOn(v, at)) {
        hands_.tap(Key::J);
        return;
    }
    const float toGoal = Vec2::distance(at, computerGoal);
    if (toGoal < chargeFrom && std::fabs(at.y) < shootingWidth) {
        steerToward(aimPoint(at) - at, v.firstHalf);
        if (v.meter)
            hands_.holdDown(Key::K);
        else if (toGoal < shootingRange || nearestComputerPlayer(at).distance < tackleComingWithin)
            hands_.tap(Key::K);
        return;
    }
    passOrDribble(v, at);
}

void Autopilot::keepChargingTheShot(const View& v, Vec2 at) {
    steerToward(aimPoint(at) - at, v.firstHalf);
    const float toGoal = Vec2::distance(at, computerGoal);
    const float meter = v.meter->shotPower;
    const bool inRange = toGoal < shootingRange && std::fabs(at.y) < shootingWidth;
    const bool ready = inRange && meter >= shotPowerFor(toGoal) + drainBeforeTheKick;
    const bool hurried = nearestComputerPlayer(at).distance < tackleComingWithin &&
                         meter >= hurriedShot + drainBeforeTheKick;
    if (ready || hurried || meter >= highestRelease) hands_.letGo(Key::K);
}

// Pressed, pass if the pass would reach a free team-mate; otherwise keep going at the goal,
// away from whoever presses.
void Autopilot::passOrDribble(const View& v, Vec2 at) {
    const Opponent nearest = nearestComputerPlayer(at);
    if (nearest.who && nearest.distance < pressedWithin) {
        if (const Transform* receiver = passReceiver(v.controlled->transform())) {
            const Vec2 to = flat(receiver->position());
            if (nearestComputerPlayer(to).distance > markedWithin && !computerPlayerNearTheLine(at, to, laneWithin)) {
                hands_.tap(Key::J);
                return;
            }
        }
    }
    dribble(v, at);
}

bool Autopilot::crossIsOn(const View& v, Vec2 at) const {
    if (at.x < crossFrom || std::fabs(at.y) < shootingWidth) return false;
    const Transform* receiver = passReceiver(v.controlled->transform());
    return receiver && std::fabs(receiver->position().z) < shootingWidth;
}

// Down the wing the holder is on, or straight at the goal from the middle.
Vec2 Autopilot::runningTarget(Vec2 at) {
    if (std::fabs(at.y) < wideFrom || at.x > wingRunEnd) return computerGoal;
    return {wingRunEnd, at.y > 0 ? wingLane : -wingLane};
}

void Autopilot::dribble(const View& v, Vec2 at) {
    Vec2 way = (runningTarget(at) - at).normalized();
    const Opponent nearest = nearestComputerPlayer(at);
    bool open = true;
    if (nearest.who) {
        const Vec2 fromThem = at - flat(nearest.who->position());
        const bool ahead = (fromThem.x * way.x + fromThem.y * way.y) < 0;
        if (nearest.distance < openSpaceAhead && ahead) open = false;
        // Bend the run away from a player close by, the closer the more.
        if (nearest.distance < openSpaceAhead)
            way = (way + fromThem.normalized() * (1.0f - nearest.distance / openSpaceAhead)).normalized();
    }
    steerToward(way, v.firstHalf);
    hands_.sprint(open && Vec2::distance(at, computerGoal) > chargeFrom + openSpaceAhead);
}

Vec2 Autopilot::aimPoint(Vec2 at) const {
    return {computerGoal.x, at.y > 0 ? -aimInsideThePost : aimInsideThePost};
}

// --- Without the ball -------------------------------------------------------------------------

// The stick stays idle, so the controlled player runs at the ball by himself; close to a
// computer holder it steers into him, since running at the ball stops short of the holder's
// reach when he comes on with it.
void Autopilot::defend(const View& v) {
    hands_.letGo(Key::K);
    hands_.letGo(Key::J);
    const Vec2 me = flat(v.controlled->transform().position());
    const bool computerHolds = v.holder && !v.holder->gameObject().compareTag(game::SceneTags::humanPlayer);
    if (!computerHolds) {
        hands_.stick({});
        hands_.sprint(!v.holder && Vec2::distance(me, flat(v.ball->position())) > sprintToLooseBallFrom);
        return;
    }
    const Vec2 holder = flat(v.holder->position());
    const float toHolder = Vec2::distance(me, holder);
    if (toHolder < closeInFrom)
        steerToward(holder - me, v.firstHalf);
    else
        hands_.stick({});
    const bool tackleUp =
        engine_.clock().time() - v.controlled->lastTackleTime > HumanOutfieldPlayer::secondsBetweenTackles;
    if (toHolder < tackleWithin && tackleUp) {
        hands_.tap(Key::L);
        return;
    }
    hands_.sprint(toHolder > sprintToHolderFrom);
}

// --- Seeing and steering ----------------------------------------------------------------------

void Autopilot::steerToward(Vec2 worldDirection, bool firstHalf) {
    // The second half turns the view, and with it the stick.
    hands_.stick(worldDirection.normalized() * (firstHalf ? 1.0f : -1.0f));
}

const std::vector<platform::GameObject*>& Autopilot::humanPlayers() const {
    if (!humanPlayersSeen_) engine_.findAllWithTag(game::SceneTags::humanPlayer, humanPlayers_);
    humanPlayersSeen_ = true;
    return humanPlayers_;
}

const std::vector<platform::GameObject*>& Autopilot::computerPlayers() const {
    if (computerPlayersSeen_) return computerPlayers_;
    computerPlayers_.clear();
    for (const char* tag : computerTags) {
        engine_.findAllWithTag(tag, found_);
        computerPlayers_.insert(computerPlayers_.end(), found_.begin(), found_.end());
    }
    computerPlayersSeen_ = true;
    return computerPlayers_;
}

Autopilot::Opponent Autopilot::nearestComputerPlayer(Vec2 point) const {
    Opponent nearest{nullptr, 1e9f};
    for (const platform::GameObject* o : computerPlayers()) {
        const float d = Vec2::distance(flat(o->transform().position()), point);
        if (d < nearest.distance) nearest = {&o->transform(), d};
    }
    return nearest;
}

bool Autopilot::computerPlayerNearTheLine(Vec2 from, Vec2 to, float within) const {
    for (const platform::GameObject* o : computerPlayers())
        if (distanceToSegment(flat(o->transform().position()), from, to) < within) return true;
    return false;
}

// The team-mate a pass goes to, as the pass chooses him: the most advanced one between 2 and 80
// away, the earlier in the team's order on equal x.
const Transform* Autopilot::passReceiver(const Transform& passer) const {
    const Transform* receiver = nullptr;
    float bestX = -100.0f;
    const Vec3 from = passer.position();
    for (const platform::GameObject* mate : humanPlayers()) {
        const Transform& t = mate->transform();
        if (&t == &passer) continue;
        const Vec3 at = t.position();
        const float d = Vec3::distance(at, from);
        if (at.x > bestX && d > HumanOutfieldPlayer::nearestReceiver && d < HumanOutfieldPlayer::farthestReceiver) {
            receiver = &t;
            bestX = at.x;
        }
    }
    return receiver;
}

}  // namespace app
