/*
 * Runs one player's part in a set piece, a frame at a time. Starting gathers the ball, the team
 * list and the clips, and marks the handler ready only when the essentials are there. Each update
 * then reads two flags in the shared match state and chooses between standing, finishing,
 * supporting and taking. Subclasses supply the taking, the support places and the ending.
 */
#include "setpieces/SetPieceHandler.h"

#include "ball/MatchBall.h"
#include "match/ClipNames.h"
#include "match/GameManager.h"
#include "match/PlayerControls.h"
#include "match/SceneTags.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Quat.h"
#include "platform/physics/Rigidbody.h"

#include <string>

namespace game {

using platform::Transform;
using platform::Vec3;

void SetPieceHandler::start() {
    const std::string& name = gameObject().name();
    theBall = engine().findWithTag(SceneTags::matchBall);
    matchBall = theBall ? theBall->getComponent<MatchBall>() : nullptr;
    ballBody_ = theBall ? theBall->getComponent<platform::Rigidbody>() : nullptr;
    clips_ = gameObject().getComponentInChildren<platform::ClipPlayer>();
    // Emptied first so that starting again would not list the players twice.
    players.clear();
    for (platform::GameObject* mate : engine().findAllWithTag(rules_.teamTag)) players.push_back(&mate->transform());
    // One taker and three supporters make four; returning early keeps the indexing below inside
    // the list.
    if (players.size() < 1 + supportPlayerCount) {
        platform::Log::error("set piece of '" + name + "': fewer than four players tagged \"" +
                             std::string(rules_.teamTag) + "\" to take it; it does nothing");
        return;
    }
    taker = players[0];
    for (std::size_t i = 0; i < supportPlayerCount; ++i) supportPlayers[i] = players[i + 1];
    if (!matchBall) platform::Log::error("set piece of '" + name + "': no ball tagged \"MatchBall\"; it does nothing");
    if (!playerScript) platform::Log::error("set piece of '" + name + "': no normal-play behaviour to hand back to");
    if (!clips_) platform::Log::warning("set piece of '" + name + "': no animated model, so no clips");
    // The clips are not required, because playing and play both check for a missing clip player.
    ready_ = matchBall && playerScript;
}

void SetPieceHandler::update() {
    if (!ready_) return;
    // Tested before the flags, so a side that heeds the lock neither takes the set piece nor hands
    // back while it lasts, even if the flags have cleared meanwhile.
    if (rules_.heedsNoControls && PlayerControls::noControls) {
        play(OutfieldClipNames::idle);
        return;
    }
    if (!pending()) {
        endSetPiece();
        handBack();
        return;
    }
    if (const auto index = supportIndex()) {
        // Supporters are put in place before they turn, because face measures the direction from
        // the current position. This repeats each frame, whichever side takes the set piece.
        transform().setPosition(supportPlace(*index));
        standAndFaceTheSpot();
    } else if (&transform() == taker && ownSetPiece()) {
        takeSetPiece();
    } else {
        standAndFaceTheSpot();
    }
}

bool SetPieceHandler::pending() const {
    const GameManager& match = GameManager::shared();
    // Either flag counts, since the side that is not taking it must stand in its places too.
    return match.*rules_.ownFlag || match.*rules_.otherFlag;
}

bool SetPieceHandler::ownSetPiece() const { return GameManager::shared().*rules_.ownFlag; }

void SetPieceHandler::clearFlags() const {
    GameManager& match = GameManager::shared();
    match.*rules_.ownFlag = false;
    match.*rules_.otherFlag = false;
}

std::optional<std::size_t> SetPieceHandler::supportIndex() const {
    for (std::size_t i = 0; i < supportPlayerCount; ++i)
        if (supportPlayers[i] == &transform()) return i;
    // Empty for the taker as well as for the rest, so update tells those apart by comparing with
    // taker.
    return std::nullopt;
}

void SetPieceHandler::standAndFaceTheSpot() {
    face(spot());
    play(OutfieldClipNames::idle);
}

void SetPieceHandler::handBack() {
    setEnabled(false);
    playerScript->setEnabled(true);
}

Vec3 SetPieceHandler::spot() const { return GameManager::shared().setPieceSpot; }

Vec3 SetPieceHandler::ballPosition() const { return theBall->transform().position(); }

void SetPieceHandler::face(Vec3 point) {
    const Vec3 direction = (point - transform().position()).normalized();
    // Standing on the point faces nowhere in particular: keep the facing.
    if (direction.sqrMagnitude() == 0) return;
    transform().setRotation(platform::Quat::lookRotation(direction));
}

bool SetPieceHandler::playing(const char* clip) const { return clips_ && clips_->isPlaying(clip); }

void SetPieceHandler::play(const char* clip) {
    if (clips_) clips_->play(clip);
}

}  // namespace game
