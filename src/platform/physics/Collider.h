#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec3.h"

#include <cstdint>
#include <string>

namespace platform {

class ColliderVisitor;
class Rigidbody;

// The shape an object has for the physics: a solid surface, or, as a trigger, a volume that
// reports the bodies entering, staying in and leaving it. The shape is placed by the object's
// transform, offset by center and scaled by the object's scale. A collider moves with the
// Rigidbody on its object or nearest parent; with none it is static.
//
// Its values may be set at any time: the physics world builds the shape at its next step and
// rebuilds it after each change (a later change of the object's scale is not followed).
// The physics world must have been added to the engine before the component is.
class Collider : public Component {
public:
    static constexpr int layerCount = 32;

    // In the object's own frame.
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center);
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    // 0 to 31. Which layers meet is PhysicsWorld::setLayerCollision's matrix. The solid
    // colliders of one body meet the world as one: they all go by the layer of the first.
    int layer() const { return layer_; }
    void setLayer(int layer);
    // Surface material, each combined with the other side's by their average. The solid
    // colliders of one body all take the friction and bounciness of the first.
    float friction() const { return friction_; }
    void setFriction(float friction);
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);

    // The body this collider moves with, none for a static collider.
    Rigidbody* attachedRigidbody() const;
    const std::string& tag() const;

    // Physics side.
    std::uint32_t revision() const { return revision_; }
    // Every change of any collider's values and every switch of one on or off takes the next
    // number of one count shared by all colliders: while it stands, no collider has changed.
    static std::uint64_t changeCount() { return changeCount_; }
    virtual void accept(ColliderVisitor& visitor) const = 0;

protected:
    void onAttach() override;
    void onEnabledChanged() override { ++changeCount_; }
    // Every setter that changes the shape calls this, so the world rebuilds it.
    void changed() {
        ++revision_;
        ++changeCount_;
    }

private:
    static inline std::uint64_t changeCount_ = 0;
    Vec3 center_;
    float friction_ = 0.6f;
    float bounciness_ = 0;
    std::uint32_t revision_ = 0;
    // attachedRigidbody as found at the engine's structure version; taken again after it changes.
    mutable Rigidbody* attachedBody_ = nullptr;
    mutable std::uint64_t attachedBodyFoundAt_ = 0;
    int layer_ = 0;
    bool trigger_ = false;
};

}  // namespace platform
