/*
 * Turns the match ball's entry into a throw-in by setting the two flags and the spot that the set
 * piece handlers read from the shared match state.
 */
#include "setpieces/TouchLineTrigger.h"

#include "ball/MatchBall.h"
#include "match/GameManager.h"
#include "match/SceneTags.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace game {

void TouchLineTrigger::onTriggerEnter(platform::Collider& other) {
    if (other.gameObject().tag() != SceneTags::matchBall) return;
    GameManager& match = GameManager::shared();
    if (match.throwInPending()) return;
    auto* matchBall = other.gameObject().getComponent<MatchBall>();
    if (!matchBall) return;
    const bool humanTouchedLast = matchBall->lastOwnerTag == SceneTags::humanPlayer;
    match.computerThrowIn = humanTouchedLast;
    match.humanThrowIn = !humanTouchedLast;
    // With no owner left, the thrower's hand can take the ball, which it does only while nobody
    // has it.
    matchBall->ownerPlayer = nullptr;
    const platform::Vec3 at = other.gameObject().transform().position();
    match.setPieceSpot = {at.x, 0, at.z < 0 ? -throwInSpotZ : throwInSpotZ};
}

}  // namespace game
