#pragma once

#include "platform/core/Component.h"
#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"

namespace platform {

class DrawList;

// A text or picture in screen space, placed by its node's world position read as viewport
// coordinates: x from 0 at the left edge to 1 at the right, y from 0 at the bottom to 1 at
// the top, and z its drawing order (higher z on top). A parent's position therefore moves
// its children. Needs the Gui system, which it joins when added to its object.
class ViewportElement : public Component {
public:
    Vec2 viewportPoint() const;
    float depth() const;
    // The node's point in GUI coordinates: screen pixels, origin top-left, y down.
    Vec2 screenPoint(Vec2 screen) const;

    virtual void draw(DrawList& list, Vec2 screen) const = 0;
    // Whether a finger at the point (GUI coordinates) lands on it.
    virtual bool contains(Vec2 /*point*/, Vec2 /*screen*/) const { return false; }

protected:
    void onAttach() override;
};

}  // namespace platform
