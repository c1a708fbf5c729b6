/*
 * Queues three clips on the model's clip player and moves the model forward while the first of
 * them, the run, is playing and short of runUntil. Without a clip player nothing plays and update
 * moves nothing.
 */
#include "ball/CPlayerScript.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace game {

void CPlayerScript::awake() {
    clips_ = gameObject().getComponent<platform::ClipPlayer>();
    if (!clips_)
        platform::Log::warning("CPlayerScript on '" + gameObject().name() + "' has no clip player; it stands still");
}

// Reset returns the model here, so the position has to be taken before update first moves it.
void CPlayerScript::start() { InitialPosition = transform().position(); }

void CPlayerScript::AnimatePlayer() {
    if (!clips_) return;
    clips_->play(runClip);
    clips_->playQueued(afterRunClip);
    clips_->playQueued(cheerClip);
}

void CPlayerScript::update() {
    if (!isRunning()) return;
    transform().setPosition(transform().position() + transform().forward() * (runSpeed * clock().deltaTime()));
}

bool CPlayerScript::isRunning() const {
    if (!clips_ || !clips_->isPlaying(runClip)) return false;
    const platform::ClipState* run = clips_->state(runClip);
    return run && run->normalizedTime() < runUntil;
}

// The clips stop first, so isRunning turns false and the next update does not carry the model off
// again.
void CPlayerScript::Reset() {
    if (clips_) clips_->stop();
    transform().setPosition(InitialPosition);
}

}  // namespace game
