#pragma once

#include "platform/core/Vec2.h"

#include <cstdint>
#include <vector>

namespace platform {

class DrawList;
class GameObject;
class TouchJoystick;
class ViewportElement;
class ViewportPicture;

// The viewport texts and pictures of the scenes, drawn by depth (higher z on top; equal z
// in the order they were made).
class ViewportLayer {
public:
    ViewportLayer();

    void add(ViewportElement& element);
    void forget(const GameObject& object);

    // Moves each joystick's stick picture to where its stick is. Which pictures have a
    // joystick is taken again after an element comes or goes or the engine's structure
    // version (see Engine) changes.
    void showJoysticks(std::uint64_t structureVersion);
    void draw(DrawList& list, Vec2 screen);
    // The object of the topmost picture under the point (GUI coordinates), or none.
    GameObject* hitTest(Vec2 point, Vec2 screen);

private:
    struct Entry {
        ViewportElement* element;
        std::uint64_t order;
    };

    struct Stick {
        ViewportPicture* picture;
        const TouchJoystick* joystick;
    };

    void sortByDepth();
    void findSticks();

    std::vector<Entry> elements_;
    std::uint64_t nextOrder_ = 0;
    std::vector<Stick> sticks_;
    std::uint64_t sticksFoundAt_ = 0;
};

}  // namespace platform
