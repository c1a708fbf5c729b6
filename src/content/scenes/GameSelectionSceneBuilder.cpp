/*
 * Builds the menu where the kind of game is chosen, with sound, backdrop, title, three buttons and
 * a way back. The buttons share the width 520 and stand at 0.34, 0.56 and 0.78, an even step of
 * 0.22.
 */
#include "content/scenes/GameSelectionSceneBuilder.h"

#include "content/scenes/MenuScreen.h"
#include "content/scenes/SceneSound.h"
#include "platform/core/Engine.h"

namespace content {

void GameSelectionSceneBuilder::build(platform::Engine& engine) {
    placeSceneSound(engine);
    MenuScreen screen(engine, "GameSelectionCanvas");
    screen.addBackdrop();
    screen.addTitle("Choose Your Game");
    screen.wideButton("QuickMatch", screen.canvas(), {0.5f, 0.34f}, "Quick Match", MenuButtonColour::Go, 520);
    screen.wideButton("InternationalCup", screen.canvas(), {0.5f, 0.56f}, "International Cup",
                      MenuButtonColour::Choice, 520);
    screen.wideButton("OnGoingCup", screen.canvas(), {0.5f, 0.78f}, "Continue Cup", MenuButtonColour::Choice, 520);
    screen.addBackButton();
}

}  // namespace content
