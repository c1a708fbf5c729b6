#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"

namespace platform {

// The root of a screen of UI elements: its object and its children's objects are laid out
// over the whole screen. Layout is written for a reference resolution and scaled to the
// real screen: by the width ratio when matchWidthOrHeight is 0, by the height ratio when it
// is 1, and by their geometric blend in between. Canvases draw by sortOrder (higher on
// top), ties by the order they were made. Needs the Gui system, which it joins when added.
class UiCanvas : public Component {
public:
    // Both sides above 0, or refused with a log line.
    void setReferenceResolution(Vec2 resolution);
    Vec2 referenceResolution() const { return reference_; }
    // In [0, 1], or refused with a log line.
    void setMatchWidthOrHeight(float match);
    float matchWidthOrHeight() const { return match_; }
    void setSortOrder(int order) { sortOrder_ = order; }
    int sortOrder() const { return sortOrder_; }

    // Screen pixels per reference pixel on a screen of that size.
    float scaleFor(Vec2 screen) const;

protected:
    void onAttach() override;

private:
    Vec2 reference_{1280, 720};
    float match_ = 0.5f;
    int sortOrder_ = 0;
};

}  // namespace platform
