/*
 * Merges two sorted lists of touching pairs to find what began, lasted or ended. gather() turns
 * Bullet's manifolds into pairs, sorts them by key and compares them with previous_, filling
 * events_ and contacts_; dispatch() then calls the behaviours on both sides of each event. Contact
 * points are copied during gather(), so dispatch() reads no manifold. Events stay until the next
 * gather() clears them, so each gather() is to be followed by one dispatch().
 */
#include "platform/physics/ContactTracker.h"

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/CollisionObjectInfo.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <span>

namespace platform {

namespace {

const CollisionObjectInfo* infoOf(const btCollisionObject* object) {
    return static_cast<const CollisionObjectInfo*>(object->getUserPointer());
}

// Bullet may keep points a hair apart, within its contact margin: that steadies a solid
// contact, but a trigger only holds what is inside it.
bool overlaps(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i)
        if (manifold.getContactPoint(i).getDistance() <= 0) return true;
    return false;
}

bool involves(const auto& pair, const Collider& collider) {
    return pair.low.collider == &collider || pair.high.collider == &collider;
}

}  // namespace

// The lists are cleared, not freed, between steps, so up to these sizes a step allocates nothing
// here.
ContactTracker::ContactTracker() {
    previous_.reserve(256);
    current_.reserve(256);
    next_.reserve(256);
    events_.reserve(256);
    contacts_.reserve(1024);
}

void ContactTracker::gather(btDispatcher& dispatcher) {
    current_.clear();
    events_.clear();
    contacts_.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) addPair(*dispatcher.getManifoldByIndexInternal(i));
    // compare() walks both lists once and needs ascending keys; manifolds come in no such order.
    std::ranges::sort(current_, [](const Pair& a, const Pair& b) { return a.key() < b.key(); });
    compare();
}

void ContactTracker::addPair(const btPersistentManifold& manifold) {
    if (manifold.getNumContacts() == 0) return;
    const CollisionObjectInfo* info0 = infoOf(manifold.getBody0());
    const CollisionObjectInfo* info1 = infoOf(manifold.getBody1());
    // An object without info, or a child index outside its parts, gives no pair.
    if (!info0 || !info1) return;
    // Which collider of a body touched is the contact's child index on that body's side.
    const btManifoldPoint& first = manifold.getContactPoint(0);
    const CollisionObjectInfo::Part* part0 = info0->partAt(first.m_index0);
    const CollisionObjectInfo::Part* part1 = info1->partAt(first.m_index1);
    if (!part0 || !part1) return;
    const bool trigger = info0->trigger || info1->trigger;
    // A trigger whose nearest point is 0.01 away makes no pair, so if it was touching before,
    // compare() finds it gone and sends the exit. A distance of exactly 0 still counts as inside.
    if (trigger && !overlaps(manifold)) return;
    const Side side0{part0->collider, info0->owner, info0->velocity, part0->id};
    const Side side1{part1->collider, info1->owner, info1->velocity, part1->id};
    // If body 0's collider is number 7 and body 1's is 3, low is body 1's side and lowIsBody0 is
    // false; addContacts() needs that to turn the normal.
    const bool lowIsBody0 = side0.id < side1.id;
    current_.push_back({lowIsBody0 ? side0 : side1, lowIsBody0 ? side1 : side0, &manifold, lowIsBody0, trigger});
}

// With (1,2) and (1,5) before and (1,2), (1,2), (3,4) now, the two (1,2) form one run that
// matches; (1,5) sorts below (3,4) and so has ended; (3,4) has no match and is new. The key holds
// the trigger flag, so a pair that turns from trigger to solid ends as one and begins as the
// other.
void ContactTracker::compare() {
    // Both lists are sorted by key. One pair of colliders can come in several manifolds
    // (parts of two bodies); such a run counts once.
    next_.clear();
    std::size_t before = 0;
    for (std::size_t run = 0; run < current_.size();) {
        const Pair& pair = current_[run];
        std::size_t end = run + 1;
        while (end < current_.size() && current_[end].key() == pair.key()) ++end;
        for (; before < previous_.size() && previous_[before].key() < pair.key(); ++before) addExit(previous_[before]);
        const bool touchedBefore = before < previous_.size() && previous_[before].key() == pair.key();
        if (touchedBefore) ++before;
        if (pair.trigger)
            events_.push_back({touchedBefore ? Call::TriggerStay : Call::TriggerEnter, pair.low, pair.high});
        else if (!touchedBefore)
            addCollisionEnter(run, end);
        // One entry per run: a duplicate would be left behind by the single step past a match and
        // be taken for an exit next time.
        next_.push_back(pair);
        run = end;
    }
    // What is left sorts after the last current pair, or nothing touches now; either way it has
    // ended.
    for (; before < previous_.size(); ++before) addExit(previous_[before]);
    previous_.swap(next_);
}

void ContactTracker::addExit(const Pair& parted) {
    // Solids that part make no call.
    if (parted.trigger) events_.push_back({Call::TriggerExit, parted.low, parted.high});
}

// Lays the points of the whole run down twice. Manifolds with 3 and 1 points, starting at index
// 10, give low 10 to 13 and high 14 to 17, with a count of 4. The count must be taken between the
// two loops. Indices are stored, not pointers, because contacts_ may move as it grows.
void ContactTracker::addCollisionEnter(std::size_t firstOfRun, std::size_t endOfRun) {
    Event event{Call::CollisionEnter, current_[firstOfRun].low, current_[firstOfRun].high};
    event.firstContact = static_cast<std::uint32_t>(contacts_.size());
    for (std::size_t i = firstOfRun; i < endOfRun; ++i) addContacts(current_[i], true);
    event.contactCount = static_cast<std::uint32_t>(contacts_.size()) - event.firstContact;
    for (std::size_t i = firstOfRun; i < endOfRun; ++i) addContacts(current_[i], false);
    events_.push_back(event);
}

void ContactTracker::addContacts(const Pair& pair, bool lowsView) {
    // Self is body 0 when both flags agree. If the normal is (0, 1, 0), body 0's view keeps it and
    // body 1's view gets (0, -1, 0).
    const btPersistentManifold& manifold = *pair.manifold;
    // Bullet's normal points from body 1 toward body 0.
    const bool selfIsBody0 = lowsView == pair.lowIsBody0;
    const Side& self = lowsView ? pair.low : pair.high;
    const Side& other = lowsView ? pair.high : pair.low;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& p = manifold.getContactPoint(i);
        const Vec3 normal = fromBullet(p.m_normalWorldOnB);
        contacts_.push_back({(fromBullet(p.getPositionWorldOnA()) + fromBullet(p.getPositionWorldOnB())) * 0.5f,
                             selfIsBody0 ? normal : -normal, p.getDistance(), self.collider, other.collider});
    }
}

// Erasing keeps the remaining order, which compare() relies on. If the collider touches again
// later, the pair counts as new.
void ContactTracker::forget(const Collider& collider) {
    std::erase_if(previous_, [&](const Pair& pair) { return involves(pair, collider); });
}

// No call may lead back into gather(): it would clear the events being walked here and the
// contacts handed out.
void ContactTracker::dispatch() {
    for (const Event& event : events_) {
        if (event.call == Call::CollisionEnter) {
            sendCollisionEnter(event, event.low, event.high, event.firstContact);
            sendCollisionEnter(event, event.high, event.low, event.firstContact + event.contactCount);
        } else {
            sendTriggerCall(event.call, event.low, event.high);
            sendTriggerCall(event.call, event.high, event.low);
        }
    }
}

void ContactTracker::sendTriggerCall(Call call, const Side& self, const Side& other) {
    Collider& with = *other.collider;
    callBehaviours(self, [&](Behaviour& b) {
        switch (call) {
            case Call::TriggerEnter:
                b.onTriggerEnter(with);
                break;
            case Call::TriggerStay:
                b.onTriggerStay(with);
                break;
            case Call::TriggerExit:
                b.onTriggerExit(with);
                break;
            // dispatch() sends this kind through sendCollisionEnter(), so it does not arrive here.
            case Call::CollisionEnter:
                break;
        }
    });
}

void ContactTracker::sendCollisionEnter(const Event& event, const Side& self, const Side& other,
                                        std::uint32_t firstContact) {
    // Velocities are those copied in gather(): self at (0, -5, 0) and other at (2, 0, 0) give (2,
    // 5, 0).
    const Collision collision{*other.collider, other.collider->gameObject(), other.owner,
                              other.velocity - self.velocity,
                              std::span<const ContactPoint>(contacts_.data() + firstContact, event.contactCount)};
    callBehaviours(self, [&](Behaviour& b) { b.onCollisionEnter(collision); });
}

template <class Fn>
void ContactTracker::callBehaviours(const Side& self, Fn&& call) {
    GameObject& object = self.collider->gameObject();
    callBehavioursOf(object, call);
    // A collider on a different object from its body reaches both objects, its own first; when
    // they are the same object, it is called once.
    if (self.owner && &self.owner->gameObject() != &object) callBehavioursOf(self.owner->gameObject(), call);
}

template <class Fn>
void ContactTracker::callBehavioursOf(GameObject& object, Fn& call) {
    // By index: a call may add components to the object. Each call checks again that the
    // object is still there, since an earlier one may have hidden it.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        if (!object.activeInHierarchy()) return;
        auto* behaviour = dynamic_cast<Behaviour*>(object.components()[i].get());
        // Components that are not behaviours cast to null and are passed over, as are behaviours
        // not yet awoken.
        if (behaviour && behaviour->awoken()) call(*behaviour);
    }
}

}  // namespace platform
