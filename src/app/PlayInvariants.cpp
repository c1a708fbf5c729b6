/*
 * Inspects the engine and the shared match state after a frame and returns a sentence about the
 * first broken rule. The object, ball and match-state checks judge the present frame alone. The
 * stoppage check also remembers when play stopped, so one instance has to be kept and asked
 * throughout a run for a long standstill to be noticed.
 */
#include "app/PlayInvariants.h"

#include "content/stadium/PitchDimensions.h"
#include "match/GameManager.h"
#include "match/HumanKickOff.h"
#include "match/PauseController.h"
#include "match/SceneNames.h"
#include "match/SceneTags.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

#include <cmath>
#include <sstream>

namespace app {

using platform::Vec3;

namespace {

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::string describe(const char* what, const platform::GameObject& object, Vec3 value) {
    std::ostringstream line;
    line << what << " of '" << object.name() << "' is (" << value.x << ", " << value.y << ", " << value.z << ")";
    return line.str();
}

bool aDialogIsUp(const game::GameManager& match) { return match.showHalfTimeDialog || match.showMatchEndDialog; }

}  // namespace

std::optional<std::string> PlayInvariants::check(const platform::Engine& engine) {
    // Finiteness comes first: a NaN ball position would also fail the bounds comparison and be
    // reported, misleadingly, as a ball outside the stadium. The stoppage check comes last, so a
    // frame that fails earlier leaves its timer untouched.
    if (auto broken = checkObjects(engine)) return broken;
    if (auto broken = checkBall(engine)) return broken;
    if (auto broken = checkMatchState()) return broken;
    return checkStoppage(engine);
}

std::optional<std::string> PlayInvariants::checkObjects(const platform::Engine& engine) const {
    for (const auto& object : engine.objects()) {
        // A destroyed object can still be in the engine's list, and its last values no longer
        // matter.
        if (object->isDestroyed()) continue;
        const Vec3 position = object->transform().position();
        if (!finite(position)) return describe("the position", *object, position);
        if (const auto* body = object->getComponent<platform::Rigidbody>()) {
            if (!finite(body->velocity())) return describe("the velocity", *object, body->velocity());
            if (!finite(body->angularVelocity())) return describe("the spin", *object, body->angularVelocity());
        }
    }
    return std::nullopt;
}

std::optional<std::string> PlayInvariants::checkBall(const platform::Engine& engine) const {
    const platform::GameObject* ball = engine.findWithTag(game::SceneTags::matchBall);
    if (!ball) return std::nullopt;
    const Vec3 at = ball->transform().position();
    // Height is bounded only from below, so a lofted ball passes however high it flies, while one
    // that has sunk a unit under the ground is caught.
    const bool inside = std::fabs(at.x) <= content::PitchDimensions::grassHalfLength + wallMargin &&
                        std::fabs(at.z) <= content::PitchDimensions::grassHalfWidth + wallMargin && at.y > -1.0f;
    if (!inside) return describe("the ball left the stadium: the position", *ball, at);
    return std::nullopt;
}

std::optional<std::string> PlayInvariants::checkMatchState() const {
    const game::GameManager& match = game::GameManager::shared();
    if (match.humanThrowIn && match.computerThrowIn) return "both sides have a throw-in at once";
    if (match.humanCorner && match.computerCorner) return "both sides have a corner at once";
    if (match.playerTeamGoals < 0 || match.opponentTeamGoals < 0) return "a goal count went below zero";
    if (match.gameTime < 0) return "the match clock went below zero";
    return std::nullopt;
}

std::optional<std::string> PlayInvariants::checkStoppage(const platform::Engine& engine) {
    const game::GameManager& match = game::GameManager::shared();
    const bool inMatch = engine.currentSceneName() == game::SceneNames::match;
    // Both are waits with no time limit of their own, since only the player ends them.
    const bool waitingForTheHuman = game::HumanKickOff::humanKicksOff || game::PauseController::isPaused;
    if (!inMatch || match.playIsLive || aDialogIsUp(match) || waitingForTheHuman) {
        // One excused frame starts the count afresh: two stoppages of 40 s with a moment of live
        // play between them do not add up to 80.
        stoppedSince_.reset();
        return std::nullopt;
    }
    const double now = engine.clock().time();
    if (!stoppedSince_) stoppedSince_ = now;
    // The limit itself still passes: with play stopped at 100 s, the check is quiet at 160 s and
    // reports from the first frame after it.
    if (now - *stoppedSince_ <= longestStoppage) return std::nullopt;
    std::ostringstream line;
    line << "play has stood still for " << now - *stoppedSince_ << " s with no dialog up";
    return line.str();
}

}  // namespace app
