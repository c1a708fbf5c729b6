/*
 * Keeps the viewport elements in one list, sorted by depth before each draw and hit test. Drawing
 * runs through it forwards and hit testing backwards, so the element drawn last is the first to be
 * hit. A second list pairs pictures with joysticks, so that showJoysticks need not search all
 * elements each time. Both lists hold plain pointers, and forget must run while the elements are
 * still alive.
 */
#include "platform/gui/ViewportLayer.h"

#include "platform/core/GameObject.h"
#include "platform/gui/ViewportPicture.h"
#include "platform/input/TouchJoystick.h"

#include <algorithm>

namespace platform {

ViewportLayer::ViewportLayer() { elements_.reserve(64); }

void ViewportLayer::add(ViewportElement& element) {
    elements_.push_back({&element, nextOrder_++});
    // Zero marks the pairs as out of date, so the next showJoysticks with a non-zero version
    // searches again.
    sticksFoundAt_ = 0;
}

void ViewportLayer::forget(const GameObject& object) {
    std::erase_if(elements_, [&](const Entry& e) { return &e.element->gameObject() == &object; });
    // The pairs may still point into the forgotten object; the reset has them rebuilt before
    // showJoysticks next follows them.
    sticksFoundAt_ = 0;
}

void ViewportLayer::showJoysticks(std::uint64_t structureVersion) {
    if (sticksFoundAt_ != structureVersion) {
        findSticks();
        sticksFoundAt_ = structureVersion;
    }
    // The pairs point at the elements themselves, not at list entries, so sorting the list does
    // not upset them.
    for (const Stick& s : sticks_) s.picture->setPixelInset(s.joystick->stickRect());
}

// In the order of the elements, so that two pictures on one joystick's object are set in
// the same order as ever.
void ViewportLayer::findSticks() {
    sticks_.clear();
    for (const Entry& e : elements_)
        if (auto* picture = dynamic_cast<ViewportPicture*>(e.element))
            if (const auto* stick = picture->gameObject().getComponent<TouchJoystick>()) sticks_.push_back({picture, stick});
}

void ViewportLayer::draw(DrawList& list, Vec2 screen) {
    sortByDepth();
    for (const Entry& e : elements_)
        if (e.element->isActiveAndEnabled()) e.element->draw(list, screen);
}

GameObject* ViewportLayer::hitTest(Vec2 point, Vec2 screen) {
    sortByDepth();
    // Backwards from the highest depth, so the first match is the topmost and the search can stop.
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it)
        if (it->element->isActiveAndEnabled() && it->element->contains(point, screen)) return &it->element->gameObject();
    return nullptr;
}

void ViewportLayer::sortByDepth() {
    // Depth is read from the node on each comparison, so moved nodes are sorted by where they are
    // now. Equal depths fall back on the order of adding, which std::sort alone would not keep.
    std::sort(elements_.begin(), elements_.end(), [](const Entry& a, const Entry& b) {
        const float da = a.element->depth();
        const float db = b.element->depth();
        if (da != db) return da < db;
        return a.order < b.order;
    });
}

}  // namespace platform
