/*
 * Carries activation changes down the object tree and wires new components to their object and
 * engine. A switch of the active flag reaches behaviours only where it changes what
 * activeInHierarchy() answers. Tag changes and added behaviours are reported to the engine, which
 * keeps its own lists of them.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

namespace platform {

GameObject::GameObject(Engine& engine, std::string name, std::uint64_t serial)
    : engine_(&engine), name_(std::move(name)), serial_(serial) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().active_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (active == active_) return;
    // Taken before the flag changes: under a hidden parent both answers are false, so nobody is
    // notified.
    bool wasActive = activeInHierarchy();
    active_ = active;
    engine_->activationChanged();
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) notifyActivation(nowActive);
}

void GameObject::notifyActivation(bool nowActive) {
    // Awaking comes first, so behaviours awoken here pass the awoken() test below.
    if (nowActive) {
        engine_->awakePendingOf(*this);
    } else {
        engine_->sequences().stopAllOf(*this);
    }
    for (const auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken() && b->enabled()) {
            if (nowActive)
                b->onEnable();
            else
                b->onDisable();
        }
    // A child switched off itself stays hidden either way, so its whole subtree is skipped.
    for (Transform* child : transform_.children())
        if (child->gameObject().active_) child->gameObject().notifyActivation(nowActive);
}

void GameObject::setTag(std::string tag) {
    if (tag == tag_) return;
    const std::string oldTag = std::exchange(tag_, std::move(tag));
    engine_->tagChanged(*this, oldTag);
}

void GameObject::forgetFoundComponents() const {
    foundComponents_.fill({});
    nextFound_ = 0;
}

void GameObject::attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    component->transform_ = &transform_;
    component->engine_ = engine_;
    engine_->componentAdded();
    // A remembered "none" would otherwise hide the new component from getComponent().
    forgetFoundComponents();
    Component& c = *component;
    components_.push_back(std::move(component));
    // Runs after the owner, transform and engine are set, so onAttach can use them.
    c.onAttach();
    if (auto* b = dynamic_cast<Behaviour*>(&c)) engine_->behaviourAdded(*b);
}

void GameObject::detachAll() {
    for (const auto& c : components_) c->onDetach();
}

}  // namespace platform
