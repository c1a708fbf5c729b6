/*
 * Holds a button's action with the argument it is called with; onPointerClick() and direct callers
 * both go through click(), which does nothing without an action.
 */
#include "platform/gui/UiButton.h"

#include "platform/core/GameObject.h"
#include "platform/gui/UiImage.h"

namespace platform {

void UiButton::setOnClick(Action action, std::string argument) {
    action_ = std::move(action);
    argument_ = std::move(argument);
}

void UiButton::click() {
    if (action_) action_(argument_);
}

UiImage* UiButton::image() const { return gameObject().getComponent<UiImage>(); }

}  // namespace platform
