#pragma once

#include "hud_audio/SoundFixture.h"
#include "match/GameManager.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <functional>

// A headless engine with physics, silent sound and a fresh match state, stepped at 60 frames
// a second. The sound manager is not placed: tests that hear the roar place it.
class GoalsFixture : public SoundFixture {
protected:
    GoalsFixture() { game::GameManager::resetToStartOfRun(); }
    ~GoalsFixture() override { game::GameManager::resetToStartOfRun(); }

    static constexpr float frame = 1 / 60.f;

    static game::GameManager& match() { return game::GameManager::shared(); }

    // A body the physics reports to triggers but which pushes nothing: moved by the test.
    platform::GameObject& kinematicBody(const char* name, const char* tag, platform::Vec3 at) {
        platform::GameObject& body = engine.createObject(name);
        body.setTag(tag);
        body.transform().setPosition(at);
        body.addComponent<platform::Rigidbody>().setKinematic(true);
        auto& sphere = body.addComponent<platform::SphereCollider>();
        sphere.setRadius(0.16f);
        sphere.setTrigger(true);
        return body;
    }

    platform::PhysicsWorld& physics = engine.addSystem<platform::PhysicsWorld>();
};

inline void expectNear(platform::Vec3 a, platform::Vec3 b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
