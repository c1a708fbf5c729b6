/*
 * Starts the main menu's music and switches its quit panel.
 */
#include "menus/MainMenuScreen.h"

#include "hud_audio/AudioManager.h"
#include "platform/core/GameObject.h"

namespace game {

void MainMenuScreen::start() { AudioManager::playBackgroundMusic(); }

void MainMenuScreen::toggleQuitPanel() {
    // Does nothing when the panel cannot be found.
    if (platform::GameObject* dialog = quitDialog.get()) dialog->setActive(!dialog->activeSelf());
}

}  // namespace game
