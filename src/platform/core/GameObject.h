#pragma once

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace platform {

class Engine;

// A scene object: a name, a tag, an active flag, a scene node and components. Hidden
// means inactive. Objects are made and destroyed through the Engine.
class GameObject {
public:
    // The tag of an object nobody tagged.
    static constexpr std::string_view untagged = "Untagged";

    GameObject(Engine& engine, std::string name, std::uint64_t serial);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Engine& engine() const { return *engine_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return active_; }
    // Active, and so are all its parents.
    bool activeInHierarchy() const;
    // Hiding ends the sequences of its behaviours (and of its children's).
    void setActive(bool active);

    // Marked for destruction at the end of the frame.
    bool isDestroyed() const { return destroyed_; }
    bool keptAcrossLoads() const { return keptAcrossLoads_; }
    // Creation order, which decides the order of finds.
    std::uint64_t serial() const { return serial_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    // The first component of that kind (or none). The answers for the last few kinds asked
    // about are kept until the object gets another component, since the game asks the
    // same objects for the same components every frame and a cast costs.
    template <class T>
    T* getComponent() const {
        const std::type_info& kind = typeid(T);
        for (const FoundComponent& found : foundComponents_)
            if (found.kind == &kind) return static_cast<T*>(found.component);
        T* result = nullptr;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) {
                result = t;
                break;
            }
        remember(kind, result);
        return result;
    }
    template <class T>
    void getComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    // Looks at this object and then its descendants, depth first.
    template <class T>
    T* getComponentInChildren() const {
        if (T* t = getComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->gameObject().getComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().getComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    struct FoundComponent {
        const std::type_info* kind = nullptr;
        // The component as the kind asked for, or null for none.
        void* component = nullptr;
    };
    static constexpr std::size_t foundComponentsKept = 4;

    void remember(const std::type_info& kind, void* component) const {
        foundComponents_[nextFound_] = {&kind, component};
        nextFound_ = (nextFound_ + 1) % foundComponentsKept;
    }
    void forgetFoundComponents() const;
    void attach(std::unique_ptr<Component> component);
    void notifyActivation(bool nowActive);
    void detachAll();

    Engine* engine_;
    std::string name_;
    std::string tag_ = std::string(untagged);
    std::uint64_t serial_;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::array<FoundComponent, foundComponentsKept> foundComponents_{};
    mutable std::uint8_t nextFound_ = 0;
    bool active_ = true;
    bool destroyed_ = false;
    bool heardOnDestroy_ = false;
    bool keptAcrossLoads_ = false;
};

}  // namespace platform
