#pragma once

#include "platform/core/Mat4.h"
#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;

enum class Space { Self, World };

// An object's scene node: its placement relative to its parent, and the world placement
// and point transforms derived from the chain of parents.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        moved();
    }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q) {
        localRotation_ = q.normalized();
        moved();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        moved();
    }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 deg) {
        localRotation_ = Quat::euler(deg);
        moved();
    }

    // Asked many times a frame, mostly of objects at the top of the scene, which need no call.
    Vec3 position() const { return parent_ ? parent_->transformPoint(localPosition_) : localPosition_; }
    void setPosition(Vec3 p);
    Quat rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }
    void setRotation(Quat q);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 deg) { setRotation(Quat::euler(deg)); }
    // The product of the local scales up the chain; exact while no parent is both rotated and
    // unevenly scaled, which is how the game builds its scenes.
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    void setForward(Vec3 dir) { setRotation(Quat::lookRotation(dir)); }

    Transform* parent() const { return parent_; }
    // Keeps the world placement when worldPositionStays, else keeps the local values.
    void setParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    // A descendant by a path of names separated by '/', such as "Armature/Hand".
    Transform* find(std::string_view path) const;
    // The first descendant of that name at any depth.
    Transform* findDeep(std::string_view name) const;
    bool isChildOf(const Transform& ancestor) const;
    Transform& root();

    // Between this node's own frame and the world, with scale.
    Vec3 transformPoint(Vec3 p) const;
    Vec3 inverseTransformPoint(Vec3 p) const;
    // Directions turn with the node but ignore its scale.
    Vec3 transformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 inverseTransformDirection(Vec3 d) const { return rotation().inverse() * d; }
    // Vectors turn and scale with the node, but do not move.
    Vec3 transformVector(Vec3 v) const;
    Vec3 inverseTransformVector(Vec3 v) const;

    // Moves along the node's own axes (Self) or the world's.
    void translate(Vec3 v, Space space = Space::Self);
    // Turns by Euler angles about the node's own axes (Self) or the world's.
    void rotate(Vec3 eulerDeg, Space space = Space::Self);
    void rotate(Vec3 axis, float deg, Space space = Space::Self);
    void rotateAround(Vec3 point, Vec3 axis, float deg);
    void lookAt(Vec3 target, Vec3 worldUp = Vec3::up());

    // Kept from the last ask while nothing above the node or the node itself has moved, so
    // a still stadium is not worked out again every frame and a moving part takes its parent's.
    Mat4 localToWorldMatrix() const { return worldMatrix(); }

    // Every change of a node's local placement or parent takes the next number of one count
    // that only grows, shared by all nodes. A world placement read when the count stood at N
    // still holds while lastMoveOfChain() <= N: nothing above the node has changed since.
    static std::uint64_t moveCount() { return moveCount_; }
    // The number of the latest change of this node or of any node above it.
    std::uint64_t lastMoveOfChain() const;

private:
    void moved() { lastMove_ = ++moveCount_; }
    const Mat4& worldMatrix() const;

    static inline std::uint64_t moveCount_ = 0;
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::one();
    std::uint64_t lastMove_ = 0;
    // The world matrix as worked out when the move count stood at worldMatrixAt_.
    mutable Mat4 worldMatrix_;
    mutable std::uint64_t worldMatrixAt_ = 0;
    mutable bool worldMatrixKnown_ = false;
};

}  // namespace platform
