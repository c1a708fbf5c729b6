#pragma once

namespace platform {

class Engine;
class GameObject;
class Transform;

// Anything attached to a scene object: behaviours, bodies, colliders, cameras, sources.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const { return *transform_; }
    Engine& engine() const { return *engine_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled, and its object and all the object's parents are active.
    bool isActiveAndEnabled() const;

protected:
    // Runs once, right after the component joins its object; the object's other fields
    // (its editor values) may not be set yet.
    virtual void onAttach() {}
    // Runs once, when the object is really destroyed (end of frame or scene unload).
    virtual void onDetach() {}
    virtual void onEnabledChanged() {}

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
    // The owner's node and engine, which behaviours ask for all the time: kept here to be
    // read without a call.
    Transform* transform_ = nullptr;
    Engine* engine_ = nullptr;
    bool enabled_ = true;
};

}  // namespace platform
