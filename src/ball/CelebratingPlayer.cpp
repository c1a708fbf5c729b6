/*
 * Ties a model's movement to its run clip: celebrate starts the clip and queues the cheers, and
 * update moves the model only while isRunning finds the clip early enough.
 */
#include "ball/CelebratingPlayer.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace game {

void CelebratingPlayer::awake() {
    clips_ = gameObject().getComponent<platform::ClipPlayer>();
    if (!clips_)
        platform::Log::warning("CelebratingPlayer on '" + gameObject().name() + "' has no clip player; it stands still");
}

void CelebratingPlayer::start() { startPosition = transform().position(); }

void CelebratingPlayer::celebrate() {
    if (!clips_) return;
    clips_->play(runClip);
    clips_->playQueued(afterRunClip);
    clips_->playQueued(cheerClip);
}

void CelebratingPlayer::update() {
    if (!isRunning()) return;
    // Scaled by the frame time, so the distance does not hang on the frame rate: at speed 4, a
    // frame of 0.05 seconds moves the model 0.2.
    transform().setPosition(transform().position() + transform().forward() * (runSpeed * clock().deltaTime()));
}

// A run clip of 2 seconds at normal speed moves the model for 1.8 and plays its last 0.2 on the
// spot.
bool CelebratingPlayer::isRunning() const {
    if (!clips_ || !clips_->isPlaying(runClip)) return false;
    const platform::ClipState* run = clips_->state(runClip);
    return run && run->normalizedTime() < runUntil;
}

void CelebratingPlayer::backToStart() {
    if (clips_) clips_->stop();
    transform().setPosition(startPosition);
}

}  // namespace game
