/*
 * Gives the physics tests an engine of their own, helpers that build balls, boxes and ground in
 * it, and a recorder that turns contact calls into text. A test builds its objects, attaches
 * recorders with record(), and advances time with steps() or stepAndRecord(). Recorders attached
 * that way share the fixture's one journal, so the order of calls across objects is kept, and
 * countOf() or a plain comparison can check it.
 */
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Writes each contact call it gets into a shared journal as "<id>.<call>.<other object>", and
// keeps what each collision told it.
class ContactRecorder : public platform::Behaviour {
public:
    // The contact points are copied into a vector of their own, so they can be read after the call
    // has returned. The collider and rigidbody are bare pointers, good only while the other object
    // lives.
    struct SeenCollision {
        platform::Collider* collider;
        std::string otherTag;
        platform::Rigidbody* rigidbody;
        platform::Vec3 relativeVelocity;
        std::vector<platform::ContactPoint> contacts;
    };

    ContactRecorder(std::vector<std::string>& journal, std::string id) : journal_(&journal), id_(std::move(id)) {}

    void onTriggerEnter(platform::Collider& other) override { note("enter", other); }
    void onTriggerStay(platform::Collider& other) override { note("stay", other); }
    void onTriggerExit(platform::Collider& other) override { note("exit", other); }
    void onCollisionEnter(const platform::Collision& c) override {
        note("collide", c.collider);
        EXPECT_EQ(&c.gameObject, &c.collider.gameObject());
        collisions.push_back({&c.collider, c.gameObject.tag(), c.rigidbody, c.relativeVelocity,
                              std::vector<platform::ContactPoint>(c.contacts.begin(), c.contacts.end())});
    }

    std::vector<SeenCollision> collisions;

private:
    // The other object's name is read when the call arrives, so renaming an object before stepping
    // changes its entries.
    void note(const char* call, const platform::Collider& other) {
        journal_->push_back(id_ + "." + call + "." + other.gameObject().name());
    }

    std::vector<std::string>* journal_;
    std::string id_;
};

// An eps of 0 asks for equal coordinates.
inline void expectNear(platform::Vec3 a, platform::Vec3 b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// A tiny pitch: a headless engine with physics, stepped one physics step per frame.
class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float dt = platform::Clock::fixedDeltaTime;

    platform::Engine engine;
    // Must stay below engine, which its initializer uses.
    platform::PhysicsWorld& physics = engine.addSystem<platform::PhysicsWorld>();
    std::vector<std::string> journal;

    void steps(int count) {
        for (int i = 0; i < count; ++i) engine.step(dt);
    }
    // The calls made during one more step.
    std::vector<std::string> stepAndRecord() {
        // Drops earlier calls, so both the returned copy and the journal hold just this step.
        journal.clear();
        engine.step(dt);
        return journal;
    }

    // A static box whose top is the plane y = 0.
    platform::GameObject& ground(const char* name = "Pitch") {
        platform::GameObject& g = engine.createObject(name);
        g.setTag("Pitch");
        g.transform().setPosition({0, -0.5f, 0});
        g.addComponent<platform::BoxCollider>().setSize({200, 1, 200});
        return g;
    }

    platform::GameObject& ball(platform::Vec3 at, float radius = 0.25f, float mass = 1) {
        platform::GameObject& b = engine.createObject("Ball");
        b.setTag("TheSoccerBall");
        b.transform().setPosition(at);
        b.addComponent<platform::SphereCollider>().setRadius(radius);
        b.addComponent<platform::Rigidbody>().setMass(mass);
        return b;
    }

    // Without a Rigidbody the box is static, so it takes an object with a body to set it off.
    platform::GameObject& triggerBox(const char* name, platform::Vec3 at, platform::Vec3 size) {
        platform::GameObject& t = engine.createObject(name);
        t.transform().setPosition(at);
        auto& box = t.addComponent<platform::BoxCollider>();
        box.setSize(size);
        box.setTrigger(true);
        return t;
    }

    ContactRecorder& record(platform::GameObject& object, std::string id) {
        return object.addComponent<ContactRecorder>(journal, std::move(id));
    }

    // The object must have a Rigidbody; one from ground() or triggerBox() has none to dereference.
    static platform::Rigidbody& body(platform::GameObject& object) {
        return *object.getComponent<platform::Rigidbody>();
    }
};

inline int countOf(const std::vector<std::string>& journal, const std::string& entry) {
    int n = 0;
    for (const auto& e : journal) n += e == entry;
    return n;
}
