#include "ball/Crowd.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ModelPosing.h"
#include "platform/core/Clock.h"

namespace game {

void Crowd::add(platform::ClipPlayer& clips) {
    clips.setEnabled(false);
    spectators_.emplace_back(clips);
}

void Crowd::awake() { shown_ = platform::ModelPosing::isEnabled(engine()); }

void Crowd::update() {
    platform::Random& draws = random();
    for (Spectator& spectator : spectators_) spectator.react(draws);
}

void Crowd::lateUpdate() {
    if (shown_)
        for (const Spectator& spectator : spectators_) spectator.pose();
    const float seconds = clock().deltaTime();
    for (Spectator& spectator : spectators_) spectator.move(seconds);
}

}  // namespace game
