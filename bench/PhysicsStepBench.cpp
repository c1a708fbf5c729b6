#include "AllocationCounter.h"

#include "match/SceneTags.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

using namespace platform;

namespace {

// Bullet allocates through its own hook, not operator new: count its allocations too.
void* countedBulletAlloc(std::size_t n) {
    ++allocations;
    return std::malloc(n);
}

// A match in miniature: the pitch, its two goal triggers and touch-line triggers, a rolling
// ball, 22 kinematic capsule players that code moves every step and a keeper whose clip swings
// the joints carrying his seven body parts in every step.
struct Match {
    Engine engine;
    PhysicsWorld& physics = engine.addSystem<PhysicsWorld>();
    std::vector<GameObject*> players;
    std::vector<Transform*> keeperJoints;
    GameObject* ball = nullptr;

    Match() {
        GameObject& pitch = engine.createObject("Pitch");
        pitch.transform().setPosition({0, -0.5f, 0});
        pitch.addComponent<BoxCollider>().setSize({120, 1, 80});
        for (float x : {-56.0f, 56.0f}) addTrigger({x, 1, 0}, {2, 2, 8});
        for (float z : {-38.5f, 38.5f}) addTrigger({0, 1, z}, {110, 2, 1});
        for (int i = 0; i < 22; ++i) {
            const char* tag = i < 11 ? game::SceneTags::humanPlayer : game::SceneTags::computerStriker;
            GameObject& p = engine.createObject(tag);
            p.transform().setPosition({-50.0f + 4.6f * static_cast<float>(i), 1, static_cast<float>(i % 5) * 6 - 12});
            auto& capsule = p.addComponent<CapsuleCollider>();
            capsule.setRadius(0.35f);
            capsule.setHeight(1.8f);
            p.addComponent<Rigidbody>().setKinematic(true);
            players.push_back(&p);
        }
        ball = &engine.createObject(game::ObjectNames::ball);
        ball->transform().setPosition({0, 0.2f, 0});
        ball->addComponent<SphereCollider>().setRadius(0.2f);
        Rigidbody& rb = ball->addComponent<Rigidbody>();
        rb.setMass(0.45f);
        rb.setDrag(0.3f);
        rb.addImpulse({4, 0, 2});
        addKeeper();
    }

    // Hips carry the torso, which carries the head and both arms; a sphere hangs on each.
    void addKeeper() {
        GameObject& keeper = engine.createObject("Keeper");
        keeper.transform().setPosition({-52, 0, 0});
        keeper.addComponent<Rigidbody>().setKinematic(true);
        Transform& hips = joint(keeper.transform(), {0, 0.93f, 0});
        Transform& torso = joint(hips, {0, 0.06f, 0});
        Transform& head = joint(torso, {0, 0.5f, 0});
        for (float side : {-1.0f, 1.0f}) {
            Transform& upperArm = joint(torso, {side * 0.25f, 0.45f, 0});
            limb(joint(upperArm, {0, -0.28f, 0}), 0.14f);
        }
        for (Transform* part : {&hips, &torso, &head}) limb(*part, 0.2f);
        limb(joint(keeper.transform(), {0, 1, 0.3f}), 0.4f);
    }

    Transform& joint(Transform& carrier, Vec3 at) {
        GameObject& j = engine.createObject("Joint", &carrier);
        j.transform().setLocalPosition(at);
        keeperJoints.push_back(&j.transform());
        return j.transform();
    }

    static void limb(Transform& node, float radius) {
        auto& sphere = node.gameObject().addComponent<SphereCollider>();
        sphere.setCenter({0, -0.1f, 0});
        sphere.setRadius(radius);
    }

    void addTrigger(Vec3 at, Vec3 size) {
        GameObject& t = engine.createObject("Trigger");
        t.transform().setPosition(at);
        auto& box = t.addComponent<BoxCollider>();
        box.setSize(size);
        box.setTrigger(true);
    }

    // The players run in small circles, as code moves them between steps.
    void movePlayers(int step) {
        const float angle = static_cast<float>(step) * 0.05f;
        const Vec3 run{std::cos(angle) * 0.1f, 0, std::sin(angle) * 0.1f};
        for (GameObject* p : players) p->transform().translate(run, Space::World);
        const float swing = std::sin(angle) * 20;
        for (Transform* j : keeperJoints) j->setLocalEulerAngles({swing, 0, swing * 0.5f});
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    btAlignedAllocSetCustom(&countedBulletAlloc, &std::free);
    Match match;
    int step = 0;
    // The first steps build the bodies and grow Bullet's pools.
    for (; step < 100; ++step) {
        match.movePlayers(step);
        match.physics.fixedStep(Clock::fixedDeltaTime);
    }
    const long before = allocations.load();
    for (auto _ : state) {
        match.movePlayers(step++);
        match.physics.fixedStep(Clock::fixedDeltaTime);
    }
    state.counters["allocs/step"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(match.ball->transform().position());
}
BENCHMARK(BM_PhysicsStep);

}  // namespace
