#pragma once

// Private to the physics folder (Bullet types).

#include "platform/core/Vec3.h"
#include "platform/physics/ContactPoint.h"

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <tuple>
#include <vector>

namespace platform {

class Behaviour;
class Collider;
class GameObject;
class Rigidbody;

// Turns Bullet's contacts after a step into the game's trigger and collision calls by comparing
// the pairs that touch now with those that touched after the step before. Gathering reads
// Bullet only; the calls go out afterwards, so game code never runs inside the simulation.
class ContactTracker {
public:
    ContactTracker();

    // After a step: the touching pairs and the calls they make.
    void gather(btDispatcher& dispatcher);
    // Sends the calls found by the last gather, in the order of the colliders' numbers.
    void dispatch();
    // The collider has left the world: its pairs end without a call.
    void forget(const Collider& collider);

private:
    struct Side {
        Collider* collider;
        Rigidbody* owner;
        Vec3 velocity;
        std::uint32_t id;
    };
    // Sides ordered by collider number, so that a pair has one key whichever way Bullet saw it.
    struct Pair {
        Side low, high;
        const btPersistentManifold* manifold;
        bool lowIsBody0;
        bool trigger;
        auto key() const { return std::tuple(low.id, high.id, trigger); }
    };
    enum class Call : std::uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    struct Event {
        Call call;
        Side low, high;
        // The contacts as low sees them, then the same as high sees them.
        std::uint32_t firstContact = 0;
        std::uint32_t contactCount = 0;
    };

    void addPair(const btPersistentManifold& manifold);
    void compare();
    void addExit(const Pair& parted);
    void addCollisionEnter(std::size_t firstOfRun, std::size_t endOfRun);
    void addContacts(const Pair& pair, bool lowsView);
    void sendTriggerCall(Call call, const Side& self, const Side& other);
    void sendCollisionEnter(const Event& event, const Side& self, const Side& other, std::uint32_t firstContact);
    template <class Fn>
    void callBehaviours(const Side& self, Fn&& call);
    template <class Fn>
    void callBehavioursOf(GameObject& object, Fn& call);

    std::vector<Pair> previous_;
    std::vector<Pair> current_;
    std::vector<Pair> next_;
    std::vector<Event> events_;
    std::vector<ContactPoint> contacts_;
};

}  // namespace platform
