#pragma once

#include "platform/gui/PointerListener.h"
#include "platform/gui/UiElement.h"

#include <functional>
#include <string>

namespace platform {

class UiImage;

// A control that runs its click action with its argument when a finger that went down on
// it lifts over it again (a finger that slides off and lifts elsewhere does nothing). The
// scenes name the action of each control by its argument, as the menus expect. Its look
// is the UiImage on the same object; the button itself draws nothing but catches touches.
class UiButton : public UiElement, public PointerListener {
public:
    using Action = std::function<void(const std::string&)>;

    void setOnClick(Action action, std::string argument);
    const std::string& argument() const { return argument_; }
    // Runs the action, if there is one, as a finger's click does.
    void click();
    // A finger that went down on the button is still down on it.
    bool isPressed() const { return pressed_; }
    // The picture on the same object, if any.
    UiImage* image() const;

    bool catchesTouches() const override { return true; }

    void onPointerDown() override { pressed_ = true; }
    void onPointerUp() override { pressed_ = false; }
    void onPointerExit() override { pressed_ = false; }
    void onPointerClick() override { click(); }

private:
    Action action_;
    std::string argument_;
    bool pressed_ = false;
};

}  // namespace platform
