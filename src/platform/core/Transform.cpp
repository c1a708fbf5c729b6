/*
 * Stores each node's placement relative to its parent and derives world values by walking up the
 * parent chain. World setters convert through the parent's inverse and store local values, so
 * moving a parent carries its children along without touching them. Each change of placement or
 * parent must end in moved(), whose number tells worldMatrix and outside caches that what they
 * hold is stale. Parent and child pointers are kept in step by setParent and the destructor.
 */
#include "platform/core/Transform.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <algorithm>

namespace platform {

namespace {
// An axis flattened to scale zero cannot be undone, so it yields 0 instead of infinity or NaN.
Vec3 divideSafely(Vec3 v, Vec3 s) {
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}
}  // namespace

Transform::~Transform() {
    // Children are not destroyed but become roots. They keep their local values, so their world
    // placement may change and they must be marked as moved.
    for (Transform* c : children_) {
        c->parent_ = nullptr;
        c->moved();
    }
    if (parent_) std::erase(parent_->children_, this);
}

void Transform::setPosition(Vec3 p) {
    // Under an unrotated parent at x = 10 with scale 2, world x = 14 is stored as local x = 2.
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
    moved();
}

void Transform::setRotation(Quat q) {
    localRotation_ = (parent_ ? parent_->rotation().inverse() * q : q).normalized();
    moved();
}

Vec3 Transform::lossyScale() const {
    return parent_ ? Vec3::scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->isChildOf(*this)) return;  // would make a loop
    // Read while the old parent is still linked, as all three are derived through it.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    // Needed even when the local values stay, since a new parent changes the world placement.
    moved();
    owner_->engine().hierarchyChanged();
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5.
        localScale_ = parent_ ? divideSafely(worldScale, parent_->lossyScale()) : worldScale;
        moved();
    }
}

Transform* Transform::child(int index) const {
    return index >= 0 && index < childCount() ? children_[index] : nullptr;
}

Transform* Transform::find(std::string_view path) const {
    const Transform* node = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first child of a matching name wins at each level; if the rest of the path fails
        // below it, a later sibling of the same name is not tried.
        for (Transform* c : node->children_)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path names no descendant, so it gives null and not this node.
    return node == this ? nullptr : const_cast<Transform*>(node);
}

Transform* Transform::findDeep(std::string_view name) const {
    // Depth first: a match deep below the first child is found before the second child itself.
    for (Transform* c : children_) {
        if (c->gameObject().name() == name) return c;
        if (Transform* found = c->findDeep(name)) return found;
    }
    return nullptr;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    // The walk starts at this node, so a node counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Vec3 Transform::transformPoint(Vec3 p) const {
    // Scale, then rotation, then offset; inverseTransformPoint undoes these in reverse, starting
    // from the topmost ancestor.
    Vec3 local = localRotation_ * Vec3::scale(localScale_, p) + localPosition_;
    return parent_ ? parent_->transformPoint(local) : local;
}

Vec3 Transform::inverseTransformPoint(Vec3 p) const {
    Vec3 inParent = parent_ ? parent_->inverseTransformPoint(p) : p;
    return divideSafely(localRotation_.inverse() * (inParent - localPosition_), localScale_);
}

Vec3 Transform::transformVector(Vec3 v) const {
    Vec3 local = localRotation_ * Vec3::scale(localScale_, v);
    return parent_ ? parent_->transformVector(local) : local;
}

Vec3 Transform::inverseTransformVector(Vec3 v) const {
    Vec3 inParent = parent_ ? parent_->inverseTransformVector(v) : v;
    return divideSafely(localRotation_.inverse() * inParent, localScale_);
}

void Transform::translate(Vec3 v, Space space) {
    // Self uses the direction without scale, so the distance moved is the length of v in world
    // units.
    setPosition(position() + (space == Space::Self ? transformDirection(v) : v));
}

void Transform::rotate(Vec3 eulerDeg, Space space) {
    Quat r = Quat::euler(eulerDeg);
    if (space == Space::Self) {
        // Multiplied on the right, r turns about the node's own axes; the World branch puts it on
        // the left. Normalizing keeps rounding from building up over many small turns.
        localRotation_ = (localRotation_ * r).normalized();
        moved();
    } else
        setRotation(r * rotation());
}

void Transform::rotate(Vec3 axis, float deg, Space space) {
    Quat r = Quat::angleAxis(deg, axis);
    if (space == Space::Self) {
        localRotation_ = (localRotation_ * r).normalized();
        moved();
    } else
        setRotation(r * rotation());
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float deg) {
    Quat r = Quat::angleAxis(deg, axis);
    setPosition(point + r * (position() - point));
    setRotation(r * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
    Vec3 dir = target - position();
    // With the target at the node's own position there is no direction, and the rotation is left
    // as it was.
    if (dir.sqrMagnitude() > 1e-12f) setRotation(Quat::lookRotation(dir, worldUp));
}

std::uint64_t Transform::lastMoveOfChain() const {
    std::uint64_t latest = 0;
    for (const Transform* t = this; t; t = t->parent_) latest = std::max(latest, t->lastMove_);
    return latest;
}

// A parent's matrix is brought up to date before its child's, so a parent worked out later than
// the child has moved since, and so has the child's world placement. Worked out again, the
// matrix is the same product of the same local matrices up the chain, to the last bit.
const Mat4& Transform::worldMatrix() const {
    // Asked first even if this node's matrix proves current, because the call refreshes the
    // parent's worldMatrixAt_ compared below.
    const Mat4* parentWorld = parent_ ? &parent_->worldMatrix() : nullptr;
    // If this matrix was worked out at count 5 and the parent moves as number 6, the parent's is
    // redone at 6 or later, which makes this one stale. The known flag covers a new node, whose
    // zero counts would otherwise pass as current.
    const bool upToDate = worldMatrixKnown_ && lastMove_ <= worldMatrixAt_ &&
                          (!parent_ || parent_->worldMatrixAt_ <= worldMatrixAt_);
    if (!upToDate) {
        const Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
        worldMatrix_ = parentWorld ? *parentWorld * local : local;
        worldMatrixAt_ = moveCount_;
        worldMatrixKnown_ = true;
    }
    return worldMatrix_;
}

}  // namespace platform
