#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Input;
}

namespace content {

// The way out of a screen that leads back to the main menu: the back key (Escape on
// desktops) or the screen's Back control, which calls goBack.
class MainMenuReturn : public platform::Behaviour {
public:
    // Loads "MainMenu" at the end of the frame.
    void goBack();

    void start() override;
    void update() override;

private:
    const platform::Input* input_ = nullptr;
};

}  // namespace content
