/*
 * Builds the screen of the cup's groups: placeGroup draws one panel for a group and, inside it, a
 * flag and a name for each of its teams. Panel places, group letters and team numbers are all
 * calculated from the group's index, so the order of the team table decides who appears where.
 */
#include "content/scenes/GroupsSceneBuilder.h"

#include "content/scenes/ContentKit.h"
#include "content/scenes/MenuScreen.h"
#include "content/scenes/SceneSound.h"
#include "menus/CupFixtures.h"
#include "menus/TeamSelection.h"
#include "platform/core/Engine.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiText.h"

namespace content {

using namespace platform;

namespace {

constexpr int columns = 4;
constexpr Vec2 groupSize{296, 222};
constexpr Color humansGroupTint{1.0f, 0.85f, 0.4f, 1};
constexpr Color groupTitleColor{1.0f, 0.84f, 0.25f, 1};
constexpr int teamFontSize = 24;

void placeGroup(const MenuScreen& screen, int group) {
    // The column centres fall at 0.125, 0.375, 0.625 and 0.875, which fits four columns only.
    // Group 5 gets column 1, x = 0.375, the lower row and the letter F.
    const float x = 0.125f + 0.25f * static_cast<float>(group % columns);
    const float y = group < columns ? 0.36f : 0.68f;
    const std::string letter(1, static_cast<char>('A' + group));
    GameObject& panel = screen.panel("Group" + letter, screen.canvas(), {x, y}, groupSize);
    if (game::CupFixtures::groupOf(game::TeamSelection::humanTeamIndex) == letter)
        panel.getComponent<UiImage>()->setColor(humansGroupTint);
    screen.text("GroupTitle", panel, {0.5f, 0.14f}, {260, 40}, "Group " + letter, 30, groupTitleColor);
    const TeamTable& teams = ContentKit::shared().teams();
    for (int row = 0; row < TeamTable::groupSize; ++row) {
        // The teams of a group stand together in the table: with four to a group, row 2 of group 5
        // is team 22.
        const int team = group * TeamTable::groupSize + row;
        const float rowY = 0.34f + 0.18f * static_cast<float>(row);
        screen.pictureOfHeight("Flag", panel, {0.15f, rowY}, 30, ContentKit::shared().teamPictures().of(team).flag);
        screen.text("TeamName", panel, {0.6f, rowY}, {210, 36}, teams.team(team).name, teamFontSize)
            .setAlignment(TextAnchor::MiddleLeft);
    }
}

}  // namespace

void GroupsSceneBuilder::build(Engine& engine) {
    placeSceneSound(engine);
    MenuScreen screen(engine, "GroupsCanvas");
    screen.addBackdrop();
    screen.addTitle("The Groups");
    for (int group = 0; group < TeamTable::groupCount; ++group) placeGroup(screen, group);
    screen.wideButton("Next", screen.canvas(), {0.5f, 0.91f}, "Next", MenuButtonColour::Go);
    screen.addBackButton();
}

}  // namespace content
