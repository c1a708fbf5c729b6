#pragma once

#include "ball/BallCarrier.h"
#include "ball/BallPlacement.h"
#include "ball/MatchBall.h"
#include "match/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <string>

// A player's behaviour as the ball sees it: moving or not, as the test says.
class TestCarrier : public platform::Behaviour, public game::BallCarrier {
public:
    bool moving = false;
    bool carrierIsMoving() const override { return moving; }
};

// The ball on the centre spot of a flat pitch, in a new run with play live, started by one
// frame. Frames last 1/64 second, so the game clock adds up exactly and a cooldown can be
// met at its very end.
class BallFixture : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 64;
    static constexpr int framesPerSecond = 64;

    BallFixture() {
        game::GameManager::resetToStartOfRun();
        pitch.transform().setPosition({0, -0.5f, 0});
        auto& ground = pitch.addComponent<platform::BoxCollider>();
        ground.setSize({200, 1, 200});
        step();
    }
    ~BallFixture() override { game::GameManager::resetToStartOfRun(); }

    static game::GameManager& match() { return game::GameManager::shared(); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.step(frame);
    }
    float now() const { return engine.clock().time(); }

    // A plain scene node with a tag, as players and hands are to the ball.
    platform::Transform& placeNode(const std::string& tag, platform::Vec3 position, float yaw = 0) {
        platform::GameObject& node = engine.createObject(tag + "Node");
        node.setTag(tag);
        node.transform().setPosition(position);
        node.transform().setEulerAngles({0, yaw, 0});
        return node.transform();
    }

    // The ball's cooldowns have all run out: the ball was last released long ago.
    void letCooldownsPass() { step(3 * framesPerSecond); }

    platform::Vec3 ballPosition() const { return ball.transform().position(); }

    platform::Engine engine;
    platform::PhysicsWorld& physics = engine.addSystem<platform::PhysicsWorld>();
    platform::GameObject& pitch = engine.createObject("Pitch");
    game::MatchBall& ball = game::placeBall(engine);
    platform::Rigidbody& body = *ball.gameObject().getComponent<platform::Rigidbody>();
};
