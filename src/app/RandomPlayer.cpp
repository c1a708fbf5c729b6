#include "app/RandomPlayer.h"

#include "platform/input/Input.h"

namespace app {

using platform::Vec2;

namespace {
// Per frame at 60 frames a second: a finger goes down about twice a second, a drag lasts a
// few tenths of a second, the back key comes every half a minute or so.
constexpr double pressChance = 0.04;
constexpr double releaseChance = 0.06;
constexpr double dragChance = 0.5;
constexpr double cancelChance = 0.002;
constexpr double backKeyChance = 0.0006;
constexpr float dragStep = 0.15f;
}  // namespace

bool RandomPlayer::chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

Vec2 RandomPlayer::anywhere(Vec2 screenSize) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    return {unit(random_) * screenSize.x, unit(random_) * screenSize.y};
}

void RandomPlayer::play(platform::Input& input, Vec2 screenSize) {
    for (int id = 0; id < fingers; ++id) moveFinger(input, id, fingers_[static_cast<std::size_t>(id)], screenSize);
    input.setKey(platform::Key::Escape, chance(backKeyChance));
}

void RandomPlayer::moveFinger(platform::Input& input, int id, Finger& finger, Vec2 screenSize) {
    if (!finger.down) {
        if (!chance(pressChance)) return;
        finger = {true, anywhere(screenSize), {}};
        finger.toward = chance(dragChance) ? anywhere(screenSize) : finger.at;
        input.pressTouch(id, finger.at);
        return;
    }
    if (chance(cancelChance)) {
        input.cancelTouch(id);
        finger.down = false;
    } else if (chance(releaseChance)) {
        input.releaseTouch(id);
        finger.down = false;
    } else if (Vec2::distance(finger.at, finger.toward) > 1.0f) {
        finger.at = finger.at + (finger.toward - finger.at) * dragStep;
        input.moveTouch(id, finger.at);
    }
}

}  // namespace app
