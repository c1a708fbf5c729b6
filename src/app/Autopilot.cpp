#include "app/Autopilot.h"

#include "ball/BallScript.h"
#include "human_team/Player.h"
#include "match/GameManager.h"
#include "match/SceneTags.h"
#include "platform/core/Engine.h"
#include "platform/window/DesktopControls.h"

#include <cmath>

namespace app {

using namespace platform;

namespace {

constexpr Vec2 computerGoal{55, 0};
// Close enough to the goal, and central enough, to shoot.
constexpr float shootingRange = 26;
constexpr float shootingWidth = 18;
// Frames the shoot button is held: about 150 passes of charge, a firm shot.
constexpr int shotChargeFrames = 45;
constexpr int passTapFrames = 3;
constexpr float pressedDistance = 2.5f;
constexpr float tackleDistance = 1.0f;
const char* const computerTags[] = {game::SceneTags::computerStriker, game::SceneTags::computerMidfielder,
                                    game::SceneTags::computerDefender};

Vec2 flat(Vec3 v) { return {v.x, v.z}; }

}  // namespace

Autopilot::Autopilot(Engine& engine, DesktopControls& controls) : engine_(engine), controls_(controls) {}

Autopilot::View Autopilot::look() const {
    View v;
    GameObject* ball = engine_.findWithTag(game::SceneTags::matchBall);
    if (ball) {
        v.ball = &ball->transform();
        if (auto* script = ball->getComponent<game::BallScript>()) v.owner = script->ownerPlayer;
    }
    if (GameObject* any = engine_.findWithTag(game::SceneTags::humanPlayer))
        if (auto* player = any->getComponent<game::Player>()) v.controlled = player->controllablePlayer();
    return v;
}

void Autopilot::hold(Key key, bool down) {
    bool& held = held_[static_cast<int>(key)];
    if (held == down) return;
    held = down;
    controls_.keyEvent(key, down);
}

void Autopilot::steerToward(Vec2 worldDirection, bool firstHalf) {
    // The second half turns the view, and with it the stick.
    Vec2 d = worldDirection.normalized() * (firstHalf ? 1.0f : -1.0f);
    controls_.gamepadStick(d);
}

void Autopilot::release() {
    controls_.gamepadStick({});
    for (Key k : {Key::J, Key::K, Key::L, Key::LeftShift}) hold(k, false);
    shootFrames_ = passFrames_ = 0;
}

bool Autopilot::computerNear(const Transform& who, float distance) const {
    for (const char* tag : computerTags) {
        engine_.findAllWithTag(tag, found_);
        for (GameObject* o : found_)
            if (Vec2::distance(flat(o->transform().position()), flat(who.position())) < distance) return true;
    }
    return false;
}

void Autopilot::attack(const View& v, bool firstHalf) {
    Vec2 at = flat(v.controlled->position());
    const bool inRange = computerGoal.x - at.x < shootingRange && std::fabs(at.y) < shootingWidth;
    if (shootFrames_ > 0) {
        // Keep charging, aimed at the goal, then let go to shoot.
        steerToward(computerGoal - at, firstHalf);
        hold(Key::K, --shootFrames_ > 0);
        return;
    }
    if (inRange) {
        shootFrames_ = shotChargeFrames;
        hold(Key::K, true);
        return;
    }
    if (passFrames_ > 0) {
        hold(Key::J, --passFrames_ > 0);
        return;
    }
    if (computerNear(*v.controlled, pressedDistance)) {
        passFrames_ = passTapFrames;
        hold(Key::J, true);
        return;
    }
    steerToward(computerGoal - at, firstHalf);
    hold(Key::LeftShift, computerGoal.x - at.x < 50);
}

void Autopilot::defend(const View& v) {
    // An idle stick lets the controlled player chase the ball by itself.
    controls_.gamepadStick({});
    hold(Key::LeftShift, false);
    hold(Key::K, false);
    hold(Key::J, false);
    const bool computerHasIt = v.owner && !v.owner->gameObject().compareTag(game::SceneTags::humanPlayer) &&
                               Vec2::distance(flat(v.owner->position()), flat(v.controlled->position())) < tackleDistance;
    hold(Key::L, computerHasIt && !held_[static_cast<int>(Key::L)]);
}

void Autopilot::drive() {
    const game::GameManager& match = game::GameManager::shared();
    View v = look();
    if (!match.playIsLive || !v.ball || !v.controlled) {
        release();
        // Take the kick-off: its button sits where the pass button is.
        hold(Key::J, engine_.clock().frameCount() % 40 < 2);
        return;
    }
    if (v.owner == v.controlled)
        attack(v, match.isFirstHalf);
    else
        defend(v);
}

}  // namespace app
