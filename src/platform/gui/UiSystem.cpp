/*
 * Walks the object trees under the registered canvases, for drawing and for hit testing alike.
 * Both go through forEachElement, which sorts the canvases, and visitObject, which lays out each
 * object and recurses into its children. Sharing one walk keeps what is touched in step with what
 * is seen. Canvases and the selection are held as plain pointers, so forget must be called before
 * their object is gone.
 */
#include "platform/gui/UiSystem.h"

#include "platform/core/GameObject.h"
#include "platform/gui/UiButton.h"
#include "platform/gui/UiCanvas.h"
#include "platform/gui/UiElement.h"
#include "platform/gui/UiRect.h"

#include <algorithm>

namespace platform {

UiSystem::UiSystem() { canvases_.reserve(16); }

void UiSystem::addCanvas(UiCanvas& canvas) { canvases_.push_back({&canvas, nextOrder_++}); }

// Reads the object through each canvas pointer, so the canvases must still be alive during the
// call.
void UiSystem::forget(const GameObject& object) {
    std::erase_if(canvases_, [&](const Entry& e) { return &e.canvas->gameObject() == &object; });
    if (selected_ && &selected_->gameObject() == &object) selected_ = nullptr;
}

// The search climbs from the hit object through its parents, so a finger on a label inside a
// button selects the button.
void UiSystem::selectFrom(GameObject* hit) { selected_ = hit ? hit->getComponentInParent<UiButton>() : nullptr; }

void UiSystem::draw(DrawList& list, Vec2 screen) {
    forEachElement(screen, [&](UiElement& element, Rect rect, float scale) { element.draw(list, rect, scale); });
}

GameObject* UiSystem::hitTest(Vec2 point, Vec2 screen) {
    // Visited bottom to top, so the last element hit is the one on top.
    GameObject* top = nullptr;
    forEachElement(screen, [&](UiElement& element, Rect rect, float) {
        if (element.catchesTouches() && rect.contains(point)) top = &element.gameObject();
    });
    return top;
}

void UiSystem::sortCanvases() {
    std::sort(canvases_.begin(), canvases_.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortOrder() != b.canvas->sortOrder()) return a.canvas->sortOrder() < b.canvas->sortOrder();
        // std::sort does not keep equal elements in place; the registration number makes canvases
        // of equal sort order draw in the order they were added.
        return a.order < b.order;
    });
}

template <class Visit>
void UiSystem::forEachElement(Vec2 screen, Visit&& visit) {
    // Sorted on every walk, since a canvas's sort order may have changed since the last one.
    sortCanvases();
    const Rect whole{0, 0, screen.x, screen.y};
    for (const Entry& e : canvases_) {
        if (!e.canvas->isActiveAndEnabled()) continue;
        visitObject(e.canvas->transform(), whole, e.canvas->scaleFor(screen), visit);
    }
}

template <class Visit>
void UiSystem::visitObject(Transform& node, Rect parent, float scale, Visit& visit) {
    GameObject& object = node.gameObject();
    const UiRect* layout = object.getComponent<UiRect>();
    // Children are laid out in this rectangle, even when the object has no element to show.
    const Rect rect = layout ? layout->layoutIn(parent, scale) : parent;
    for (const auto& component : object.components())
        if (auto* element = dynamic_cast<UiElement*>(component.get()); element && element->enabled())
            visit(*element, rect, scale);
    // Testing only the child's own active flag is enough: the walk never descends into an inactive
    // child, so its whole subtree drops out with it.
    for (Transform* child : node.children()) {
        GameObject& c = child->gameObject();
        // A nested canvas draws on its own, in its own order.
        if (c.activeSelf() && !c.getComponent<UiCanvas>()) visitObject(*child, rect, scale, visit);
    }
}

}  // namespace platform
