#pragma once

#include "ball/BallPlacement.h"
#include "ball/MatchBall.h"
#include "content/models/GoalkeeperModel.h"
#include "content/models/PlayerSkeleton.h"
#include "match/ClipNames.h"
#include "match/GameManager.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "setpieces/Goalkeeper.h"
#include "setpieces/GoalKick.h"

#include <gtest/gtest.h>

// A fresh run with play live and the period running, a flat pitch, the match ball and one
// keeper (the content kit's model with its clips and its "Hand") carrying the keeper
// behaviour K and the goal kick G, disabled. Frames last 1/64 second, so the game clock
// adds up exactly. The ball is kinematic unless a test frees it: it stays where it is put.
template <class K, class G>
class KeeperFixture : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 64;
    static constexpr int framesPerSecond = 64;
    using Clips = game::GoalkeeperClipNames;

    KeeperFixture() {
        game::GameManager::resetToStartOfRun();
        pitch.transform().setPosition({0, -0.5f, 0});
        pitch.addComponent<platform::BoxCollider>().setSize({200, 1, 200});
        body.setKinematic(true);
    }
    ~KeeperFixture() override { game::GameManager::resetToStartOfRun(); }

    static game::GameManager& match() { return game::GameManager::shared(); }

    // The keeper on `spot` facing yaw, started by one frame with the ball far away.
    void placeKeeper(platform::Vec3 spot, float yaw) {
        keeperObject = &content::GoalkeeperModel::build(engine, nullptr, content::KitSide::Computer, "Keeper");
        keeperObject->transform().setPosition(spot);
        keeperObject->transform().setEulerAngles({0, yaw, 0});
        keeper = &keeperObject->addComponent<K>();
        keeper->hand = keeperObject->transform().findDeep(content::PlayerSkeleton::gripName);
        kick = &keeperObject->addComponent<G>();
        kick->setEnabled(false);
        clips = keeperObject->getComponent<platform::ClipPlayer>();
        putBall({0, 0.16f, 0});
        step();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.step(frame);
    }
    float now() const { return engine.clock().time(); }
    void putBall(platform::Vec3 at) { ball.transform().setPosition(at); }
    platform::Vec3 keeperPosition() const { return keeperObject->transform().position(); }
    bool holds() const { return ball.ownerPlayer == keeper->hand; }
    // A shot on its way, released long enough ago for a keeper to take it.
    void shotAt(platform::Vec3 at) {
        putBall(at);
        ball.setFree();
        ball.lastTime = now() - 3;
        ball.isKicked = true;
    }

    platform::Engine engine;
    platform::PhysicsWorld& physics = engine.addSystem<platform::PhysicsWorld>();
    platform::GameObject& pitch = engine.createObject("Pitch");
    game::MatchBall& ball = game::placeBall(engine);
    platform::Rigidbody& body = *ball.gameObject().getComponent<platform::Rigidbody>();
    platform::GameObject* keeperObject = nullptr;
    game::Goalkeeper* keeper = nullptr;
    game::GoalKick* kick = nullptr;
    platform::ClipPlayer* clips = nullptr;
};

inline void expectNear(platform::Vec3 a, platform::Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
