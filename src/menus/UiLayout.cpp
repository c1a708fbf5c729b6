/*
 * Collects an object and its ancestors up to the nearest canvas, then goes back down that chain,
 * laying each rectangle out inside the one above.
 */
#include "menus/UiLayout.h"

#include "platform/core/GameObject.h"
#include "platform/gui/UiCanvas.h"
#include "platform/gui/UiRect.h"

#include <vector>

namespace game {

platform::Rect screenRectOf(const platform::GameObject& object, platform::Vec2 screen) {
    std::vector<const platform::GameObject*> chain;
    const platform::UiCanvas* canvas = nullptr;
    for (const platform::Transform* t = &object.transform(); t; t = t->parent()) {
        chain.push_back(&t->gameObject());
        if ((canvas = t->gameObject().getComponent<platform::UiCanvas>())) break;
    }
    // Without a canvas the chain reaches the root and the scale is 1.
    const float scale = canvas ? canvas->scaleFor(screen) : 1.0f;
    platform::Rect rect{0, 0, screen.x, screen.y};
    // An object without a UiRect passes its parent's rectangle on unchanged.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (const auto* layout = (*it)->getComponent<platform::UiRect>()) rect = layout->layoutIn(rect, scale);
    return rect;
}

}  // namespace game
