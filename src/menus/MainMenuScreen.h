#pragma once

#include "match/SceneObjectRef.h"
#include "platform/core/Behaviour.h"

namespace game {

// The main menu: its music, and the panel that asks whether to quit the game.
class MainMenuScreen : public platform::Behaviour {
public:
    SceneObjectRef quitDialog;

    // Starts the menu music, if music is on.
    void start() override;
    // For a control: hides the quit panel if it is up, shows it otherwise.
    void toggleQuitPanel();
};

}  // namespace game
