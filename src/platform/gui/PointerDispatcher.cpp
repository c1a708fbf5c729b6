/*
 * Follows each finger from press to lift and passes its events to the listeners of the object it
 * went down on. The caller resolves the hit object with listenerFor() and hands the result to
 * dispatch(), which picks down(), move() or lift() by phase. The records in presses_ hold raw
 * object pointers, so forget() must be called before a pressed object dies.
 */
#include "platform/gui/PointerDispatcher.h"

#include "platform/core/GameObject.h"
#include "platform/gui/PointerListener.h"

#include <algorithm>

namespace platform {

namespace {

PointerListener* enabledListener(Component& c) {
    auto* listener = dynamic_cast<PointerListener*>(&c);
    return listener && c.isActiveAndEnabled() ? listener : nullptr;
}

bool hasListener(const GameObject& object) {
    return std::any_of(object.components().begin(), object.components().end(),
                       [](const auto& c) { return enabledListener(*c) != nullptr; });
}

// By index: a listener may add components to its object while it is told.
template <class Call>
void tell(GameObject& object, Call call) {
    // A reference, not a copy, so the loop sees components added during a call and checks size()
    // again at each step.
    const auto& components = object.components();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (PointerListener* listener = enabledListener(*components[i])) call(*listener);
}

}  // namespace

PointerDispatcher::PointerDispatcher() { presses_.reserve(16); }

GameObject* PointerDispatcher::listenerFor(GameObject* hit) {
    // Starts at the hit object itself. Disabled listeners do not count, so a touch on a disabled
    // button can go to a listening ancestor.
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (hasListener(t->gameObject())) return &t->gameObject();
    return nullptr;
}

void PointerDispatcher::dispatch(const TouchEvent& event, GameObject* under) {
    if (event.phase == TouchPhase::Began) {
        down(event, under);
        return;
    }
    Press* press = find(event.fingerId);
    if (!press) return;  // it went down before the GUI was there to see it
    if (event.phase == TouchPhase::Moved)
        move(*press, under);
    else
        lift(*press, event, under);
}

void PointerDispatcher::down(const TouchEvent& event, GameObject* under) {
    // A press on nothing is recorded too, with inside false, so that sliding onto a listener later
    // does not start a press there.
    presses_.push_back({event.fingerId, under, under != nullptr});
    if (under) tell(*under, [](PointerListener& l) { l.onPointerDown(); });
}

void PointerDispatcher::move(Press& press, GameObject* under) {
    // inside never becomes true again, so sliding back on and off sends no second exit. It does
    // not affect the click: lift() compares objects only, so a finger that returns before lifting
    // still clicks.
    if (!press.inside || under == press.pressed) return;
    press.inside = false;
    tell(*press.pressed, [](PointerListener& l) { l.onPointerExit(); });
}

void PointerDispatcher::lift(Press& press, const TouchEvent& event, GameObject* under) {
    // Copied first, because the erase below leaves the press reference invalid.
    GameObject* pressed = press.pressed;
    std::erase_if(presses_, [&](const Press& p) { return p.fingerId == event.fingerId; });
    if (!pressed) return;
    tell(*pressed, [](PointerListener& l) { l.onPointerUp(); });
    if (event.phase == TouchPhase::Ended && under == pressed)
        tell(*pressed, [](PointerListener& l) { l.onPointerClick(); });
}

void PointerDispatcher::forget(const GameObject& object) {
    for (Press& p : presses_)
        if (p.pressed == &object) {
            // The record itself stays until the finger lifts. Clearing inside keeps move() from
            // following the null pointer, and lift() returns early on it.
            p.pressed = nullptr;
            p.inside = false;
        }
}

PointerDispatcher::Press* PointerDispatcher::find(int fingerId) {
    auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.fingerId == fingerId; });
    return it == presses_.end() ? nullptr : &*it;
}

}  // namespace platform
