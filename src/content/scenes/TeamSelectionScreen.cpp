/*
 * Builds one screen for either side of a quick match. The pictures and names of the teams are
 * gathered into plain lists and handed to components on the canvas, which show one team at a time
 * in the two images placed here. The side passed in tells the selection whose choice it is; the
 * layout is the same for both.
 */
#include "content/scenes/TeamSelectionScreen.h"

#include "content/scenes/ContentKit.h"
#include "content/scenes/MenuScreen.h"
#include "content/scenes/SceneSound.h"
#include "menus/TeamNameLabel.h"
#include "platform/core/Engine.h"
#include "platform/gui/UiImage.h"

namespace content {

using namespace platform;

namespace {

constexpr float flagHeight = 240;
constexpr float namePictureHeight = 64;

std::vector<Sprite> spritesOf(const std::vector<std::shared_ptr<Texture>>& textures) {
    std::vector<Sprite> sprites;
    for (const auto& texture : textures) sprites.push_back(spriteOf(texture));
    return sprites;
}

std::vector<std::string> displayNames() {
    std::vector<std::string> names;
    for (const Team& team : ContentKit::shared().teams().teams()) names.push_back(team.name);
    return names;
}

}  // namespace

void buildTeamSelectionScreen(Engine& engine, game::TeamSelection::Side side, std::string_view title) {
    placeSceneSound(engine);
    MenuScreen screen(engine, "TeamSelectionCanvas");
    screen.addBackdrop();
    screen.addTitle(title);
    screen.panel("TeamPanel", screen.canvas(), {0.5f, 0.49f}, {600, 440});

    const TeamPictures& pictures = ContentKit::shared().teamPictures();
    auto& selection = screen.canvas().addComponent<game::TeamSelection>();
    selection.side = side;
    // These four lists run in parallel: one index has to mean the same team in each of them.
    selection.flags = spritesOf(pictures.all(&TeamPictureSet::flag));
    selection.namePictures = spritesOf(pictures.all(&TeamPictureSet::name));
    selection.kits = pictures.all(&TeamPictureSet::kit);
    selection.closeUpKits = pictures.all(&TeamPictureSet::kitHighDetail);
    // The flag is 360 by 240, a 3:2 shape; the name picture below it is 256 by 64.
    selection.flagImage = &screen.picture("Flag", screen.canvas(), {0.5f, 0.43f}, {flagHeight * 1.5f, flagHeight});
    selection.namePictureImage =
        &screen.picture("TeamName", screen.canvas(), {0.5f, 0.69f}, {namePictureHeight * 4, namePictureHeight});
    // The names come from the team list, not from the picture sets, so both must keep the teams in
    // the same order.
    screen.canvas().addComponent<game::TeamNameLabel>().teamNames = displayNames();

    // Next first: it is what the keyboard selects on arrival.
    screen.wideButton("Next", screen.canvas(), {0.5f, 0.89f}, "Next", MenuButtonColour::Go);
    screen.roundButton("PrevTeam", screen.canvas(), {0.2f, 0.49f}, MenuIcon::Previous, 120);
    screen.roundButton("NextTeam", screen.canvas(), {0.8f, 0.49f}, MenuIcon::Next, 120);
    screen.addBackButton();
}

}  // namespace content
