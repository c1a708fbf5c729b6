#pragma once

#include "platform/core/Vec2.h"

#include <cstdint>
#include <vector>

namespace platform {

class DrawList;
class GameObject;
class ViewportElement;

// The viewport texts and pictures of the scenes, drawn by depth (higher z on top; equal z
// in the order they were made).
class ViewportLayer {
public:
    ViewportLayer();

    void add(ViewportElement& element);
    void forget(const GameObject& object);

    // Moves each joystick's stick picture to where its stick is.
    void showJoysticks();
    void draw(DrawList& list, Vec2 screen);
    // The object of the topmost picture under the point (GUI coordinates), or none.
    GameObject* hitTest(Vec2 point, Vec2 screen);

private:
    struct Entry {
        ViewportElement* element;
        std::uint64_t order;
    };

    void sortByDepth();

    std::vector<Entry> elements_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace platform
