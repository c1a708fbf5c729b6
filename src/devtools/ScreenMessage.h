#pragma once

#include "platform/core/Behaviour.h"

#include <string>

namespace devtools {

// A line of text across the bottom of the screen, between the joystick and the buttons, for a
// few seconds: what a developer key did, such as where a screenshot went. It counts real time,
// so a paused or slowed game lets it go all the same; a new message replaces the one showing.
class ScreenMessage : public platform::Behaviour {
public:
    static constexpr float defaultSeconds = 4.0f;

    void show(std::string text, float seconds = defaultSeconds);
    bool showing() const { return secondsLeft_ > 0; }
    const std::string& text() const { return text_; }

    // Counts the message down.
    void update() override;
    // Draws it in the repaint pass, on a dim panel.
    void onGUI() override;

private:
    std::string text_;
    float secondsLeft_ = 0;
};

}  // namespace devtools
