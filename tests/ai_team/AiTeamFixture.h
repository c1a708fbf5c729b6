#pragma once

#include "match/ClipNames.h"
#include "match/SceneTags.h"
#include "support/LogCapture.h"

#include "ai_team/ComputerDefender.h"
#include "ai_team/ComputerMidfielder.h"
#include "ai_team/ComputerStriker.h"
#include "ai_team/ComputerTeamPlacement.h"
#include "ball/BallPlacement.h"
#include "ball/MatchBall.h"
#include "hud_audio/SoundFixture.h"
#include "match/GameManager.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Log.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

inline void expectNear(platform::Vec3 actual, platform::Vec3 expected, float eps) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

inline platform::Vec3 flat(platform::Vec3 v) { return {v.x, 0, v.z}; }

inline float flatDistance(platform::Vec3 a, platform::Vec3 b) { return platform::Vec3::distance(flat(a), flat(b)); }

// Keeps the warning and error lines said while it lives.

// The engine a match scene runs in, with nothing on the pitch yet: physics, touches, the GUI
// and the sound manager (with silent sound), stepped at 60 frames a second. Every test starts a
// new run: fresh match state (play live), first pass speed, every slot of every role free.
class AiEngineFixture : public SoundFixture {
protected:
    static constexpr float frame = 1 / 60.f;

    AiEngineFixture() {
        resetRun();
        placeManager();
    }
    ~AiEngineFixture() override { resetRun(); }

    static void resetRun() {
        game::GameManager::resetToStartOfRun();
        game::ComputerStriker::resetToStartOfRun();
        game::ComputerMidfielder::resetToStartOfRun();
        game::ComputerDefender::resetToStartOfRun();
    }

    static game::GameManager& match() { return game::GameManager::shared(); }

    static std::shared_ptr<const platform::AnimationClip> animation(float length, platform::WrapMode wrap) {
        return std::make_shared<platform::AnimationClip>(length, wrap);
    }

    // A model under the player with the outfield clips the computer's roles play, as the content
    // kit builds it.
    void addModel(platform::Transform& parent) {
        auto& clips = engine.createObject("Model", &parent).addComponent<platform::ClipPlayer>();
        clips.addClip(game::OutfieldClipNames::idle, animation(2.0f, platform::WrapMode::Loop));
        clips.addClip(game::OutfieldClipNames::run, animation(0.7f, platform::WrapMode::Loop));
        clips.addClip(game::OutfieldClipNames::slideTackle, animation(1.0f, platform::WrapMode::Once));
        clips.addClip(game::OutfieldClipNames::pass, animation(0.6f, platform::WrapMode::Once));
        clips.addClip(game::OutfieldClipNames::shot, animation(0.6f, platform::WrapMode::Once));
        clips.addClip(game::OutfieldClipNames::backpedal, animation(0.8f, platform::WrapMode::Loop));
    }

    static platform::ClipPlayer& clipsOf(platform::GameObject& object) {
        return *object.getComponentInChildren<platform::ClipPlayer>();
    }
    static bool playing(platform::GameObject& object, const char* clip) { return clipsOf(object).isPlaying(clip); }

    platform::PhysicsWorld& physics = engine.addSystem<platform::PhysicsWorld>();
    platform::Input& input = engine.addSystem<platform::Input>();
    platform::Gui& gui = engine.addSystem<platform::Gui>(engine, input);
};

// A pitch reduced to what the computer's players touch: the match ball, the goal they attack at
// x = -55 and the players each test puts down. There is no gravity and no ground, so the ball
// stays at the height it is put and its velocity just after a kick is exactly the kick over
// its mass. The ball has started (which frees it) before any test puts a player down.
class AiTeamFixture : public AiEngineFixture {
protected:
    AiTeamFixture() {
        physics.setGravity({});
        step();
    }

    // A player of the computer's team in one of its roles, named and tagged as the scene names
    // them.
    template <class Role>
    Role& addComputerPlayer(platform::Vec3 position, float yaw = facingGoal) {
        platform::GameObject& object = placeObject(Role::roleTag, position, yaw);
        addModel(object.transform());
        auto& player = object.addComponent<Role>();
        player.goal = &goal.transform();
        return player;
    }
    game::ComputerStriker& addStriker(platform::Vec3 position, float yaw = facingGoal) {
        return addComputerPlayer<game::ComputerStriker>(position, yaw);
    }
    game::ComputerMidfielder& addMidfielder(platform::Vec3 position, float yaw = facingGoal) {
        return addComputerPlayer<game::ComputerMidfielder>(position, yaw);
    }
    game::ComputerDefender& addDefender(platform::Vec3 position, float yaw = facingGoal) {
        return addComputerPlayer<game::ComputerDefender>(position, yaw);
    }
    // A team-mate of the computer's that stands where it is put, with no behaviour.
    platform::GameObject& addMate(platform::Vec3 position, std::string_view tag = game::ComputerStriker::roleTag) {
        return placeObject(tag, position, facingGoal);
    }
    // A player of the human's team that stands where it is put (facing +x by default).
    platform::GameObject& addHuman(platform::Vec3 position, float yaw = 90) {
        platform::GameObject& object = engine.createObject("HumanPlayer");
        object.setTag(game::SceneTags::humanPlayer);
        object.transform().setPosition(position);
        object.transform().setEulerAngles({0, yaw, 0});
        addModel(object.transform());
        return object;
    }

    // Straight into someone's feet, at rest, long after the last release.
    void giveBall(platform::GameObject& holder) {
        matchBall.ownerPlayer = &holder.transform();
        matchBall.lastOwnerTag = holder.tag();
        ballBody.setVelocity({});
    }
    void giveBall(game::ComputerOutfieldPlayer& holder) { giveBall(holder.gameObject()); }
    // Loose and at rest on the grass.
    void putBall(float x, float z) {
        matchBall.ownerPlayer = nullptr;
        ballBody.setVelocity({});
        ball.transform().setPosition({x, ballHeight, z});
    }
    bool holds(const game::ComputerOutfieldPlayer& player) const { return matchBall.ownerPlayer == &player.transform(); }
    platform::Vec3 ballPosition() const { return ball.transform().position(); }
    platform::Vec3 ballVelocity() const { return ballBody.velocity(); }

    // The speed a kick of this impulse gives the ball at rest.
    float speedOf(float impulse) const { return impulse / ballBody.mass(); }

    static constexpr float facingGoal = 270;  // yaw that faces -x

    game::MatchBall& matchBall = game::placeBall(engine);
    platform::GameObject& ball = matchBall.gameObject();
    platform::Rigidbody& ballBody = *ball.getComponent<platform::Rigidbody>();
    const float ballHeight = ball.transform().position().y;
    platform::GameObject& goal = makeGoal();

private:
    platform::GameObject& placeObject(std::string_view tag, platform::Vec3 position, float yaw) {
        platform::GameObject& object = engine.createObject(game::ObjectNames::computerPlayer);
        object.setTag(std::string(tag));
        object.transform().setPosition(position);
        object.transform().setEulerAngles({0, yaw, 0});
        return object;
    }
    platform::GameObject& makeGoal() {
        platform::GameObject& object = engine.createObject("PlayerGoal");
        object.transform().setPosition({-55, 0, 0});
        return object;
    }
};
