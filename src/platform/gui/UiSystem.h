#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"

#include <cstdint>
#include <vector>

namespace platform {

class DrawList;
class GameObject;
class Transform;
class UiCanvas;
class UiElement;

// The retained UI: the canvases of the scenes, what they draw and where fingers land on
// them, and the currently selected element. Canvases draw by sort order; inside a canvas
// objects draw in hierarchy order, each object before its children and children in the
// order they were attached, so later siblings lie on top.
class UiSystem {
public:
    UiSystem();

    void addCanvas(UiCanvas& canvas);
    // The object is going away: forget it as a canvas and as the selection.
    void forget(const GameObject& object);

    // The button a finger went down on last; none once a finger goes down on no button.
    UiElement* selected() const { return selected_; }
    void setSelected(UiElement* element) { selected_ = element; }
    // A finger went down on `hit` (or on nothing): selects the button it belongs to.
    void selectFrom(GameObject* hit);

    void draw(DrawList& list, Vec2 screen);
    // The object of the topmost element that catches touches under the point (GUI
    // coordinates, origin top-left), or none.
    GameObject* hitTest(Vec2 point, Vec2 screen);

private:
    struct Entry {
        UiCanvas* canvas;
        std::uint64_t order;
    };

    void sortCanvases();
    template <class Visit>
    void forEachElement(Vec2 screen, Visit&& visit);
    template <class Visit>
    static void visitObject(Transform& node, Rect parent, float scale, Visit& visit);

    std::vector<Entry> canvases_;
    std::uint64_t nextOrder_ = 0;
    UiElement* selected_ = nullptr;
};

}  // namespace platform
