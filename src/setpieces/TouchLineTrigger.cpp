#include "setpieces/TouchLineTrigger.h"

#include "ball/BallScript.h"
#include "match/GameManager.h"
#include "match/SceneTags.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace game {

void TouchLineTrigger::onTriggerEnter(platform::Collider& other) {
    if (other.gameObject().tag() != SceneTags::matchBall) return;
    GameManager& match = GameManager::shared();
    if (match.humanThrowIn || match.computerThrowIn) return;
    auto* ballScript = other.gameObject().getComponent<BallScript>();
    if (!ballScript) return;
    const bool humanTouchedLast = ballScript->lastOwnerTag == SceneTags::humanPlayer;
    match.computerThrowIn = humanTouchedLast;
    match.humanThrowIn = !humanTouchedLast;
    ballScript->ownerPlayer = nullptr;
    const platform::Vec3 at = other.gameObject().transform().position();
    match.setPieceSpot = {at.x, 0, at.z < 0 ? -throwInSpotZ : throwInSpotZ};
}

}  // namespace game
