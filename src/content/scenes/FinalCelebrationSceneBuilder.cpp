/*
 * Builds the closing screen of a cup on a MenuScreen: sound, backdrop, title, a panel with the
 * human team's flag, two message lines and one button. The flag is looked up by TeamSelection's
 * human team index, so that index must be set by the time the scene is built.
 */
#include "content/scenes/FinalCelebrationSceneBuilder.h"

#include "content/scenes/ContentKit.h"
#include "content/scenes/MenuScreen.h"
#include "content/scenes/SceneSound.h"
#include "menus/FinalMessage.h"
#include "menus/TeamSelection.h"
#include "platform/core/Engine.h"

namespace content {

void FinalCelebrationSceneBuilder::build(platform::Engine& engine) {
    placeSceneSound(engine);
    MenuScreen screen(engine, "FinalCelebrationCanvas");
    screen.addBackdrop();
    screen.addTitle("International Cup");
    screen.panel("MessagePanel", screen.canvas(), {0.5f, 0.5f}, {900, 420});
    const TeamPictureSet& human = ContentKit::shared().teamPictures().of(game::TeamSelection::humanTeamIndex);
    screen.pictureOfHeight("Flag", screen.canvas(), {0.5f, 0.38f}, 160, human.flag);
    auto& message = screen.canvas().addComponent<game::FinalMessage>();
    // Both lines are made empty and handed to FinalMessage by address, the upper one first.
    message.lines = {&screen.text("MessageLine1", screen.canvas(), {0.5f, 0.6f}, {860, 70}, "", 56),
                     &screen.text("MessageLine2", screen.canvas(), {0.5f, 0.69f}, {860, 60}, "", 40)};
    screen.wideButton("MainMenu", screen.canvas(), {0.5f, 0.88f}, "Main Menu", MenuButtonColour::Go);
}

}  // namespace content
