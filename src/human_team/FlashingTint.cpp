/*
 * Colours a screen picture from the clock alone: red and alpha stay at 1 while green and blue
 * swing back and forth, each over its own length.
 */
#include "human_team/FlashingTint.h"

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/gui/ViewportPicture.h"

#include <cmath>

namespace game {

platform::Color FlashingTint::tintAt(float seconds) {
    return {1, pingPong(seconds, greenSwing), pingPong(seconds, blueSwing), 1};
}

// Rises from 0 to length and falls back, repeating every 2 * length: with length 1, t = 0.25 gives
// 0.25 and t = 1.5 gives 0.5. A length of 0 would make fmod return NaN.
float FlashingTint::pingPong(float t, float length) {
    const float round = std::fmod(std::fabs(t), 2 * length);
    return round <= length ? round : 2 * length - round;
}

void FlashingTint::start() {
    picture_ = gameObject().getComponent<platform::ViewportPicture>();
    if (!picture_) platform::Log::warning("flashing tint '" + gameObject().name() + "': no screen picture to tint");
}

void FlashingTint::update() {
    if (picture_) picture_->setColor(tintAt(clock().time()));
}

}  // namespace game
