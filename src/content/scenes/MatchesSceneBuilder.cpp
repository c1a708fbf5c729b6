/*
 * Lays out the cup's fixture table and hands the CupFixtures component on the canvas the widgets
 * and team lists it works with. build makes the canvas and panel, fills the component's lists from
 * the content kit, then has placeRow add one row per slot and store its changing parts under the
 * slot's index. Stage names and the human's flag are set here, while scores and opponents start
 * empty.
 */
#include "content/scenes/MatchesSceneBuilder.h"

#include "content/scenes/ContentKit.h"
#include "content/scenes/MenuScreen.h"
#include "content/scenes/SceneSound.h"
#include "menus/CupFixtures.h"
#include "menus/CurrentScore.h"
#include "menus/FixtureScore.h"
#include "menus/TeamNameLabel.h"
#include "menus/TeamSelection.h"
#include "platform/core/Engine.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiText.h"

#include <array>

namespace content {

using namespace platform;

namespace {

// In slot order: slot 1 reads entry 0 and slot 7 reads "Final". A larger slotCount would still
// compile and leave null names at the end, so the two must change together.
constexpr std::array<const char*, game::CupFixtures::slotCount> stageNames{
    "Group match 1", "Group match 2", "Group match 3", "Round of 16", "Quarter-final", "Semi-final", "Final"};
constexpr float rowHeight = 54;
constexpr float rowWidth = 860;
constexpr int rowFontSize = 28;
constexpr Color stageColor{1.0f, 0.84f, 0.25f, 1};

// The names keep the order of the kit's team list, so a team's index there also finds its name
// here.
std::vector<std::string> displayNames() {
    std::vector<std::string> names;
    for (const Team& team : ContentKit::shared().teams().teams()) names.push_back(team.name);
    return names;
}

// Slots count from 1, the arrays from 0. Row centres step by 0.128 of the panel's height: in the
// 440-high panel that is about 56 units, just over rowHeight, so rows don't overlap. Slot 7 lands
// at 0.868, still inside the panel.
void placeRow(const MenuScreen& screen, GameObject& panel, game::CupFixtures& fixtures, int slot) {
    const std::size_t i = static_cast<std::size_t>(slot - 1);
    const float y = 0.1f + 0.128f * static_cast<float>(i);
    GameObject& row = screen.box("Fixture" + std::to_string(slot), panel, {0.5f, y}, {rowWidth, rowHeight});
    fixtures.rows[i] = row;
    screen.text("Stage", row, {0.13f, 0.5f}, {220, rowHeight}, stageNames[i], rowFontSize, stageColor)
        .setAlignment(TextAnchor::MiddleLeft);
    // Read once, while the scene is built, so the team must have been chosen before then.
    const auto& human = ContentKit::shared().teamPictures().of(game::TeamSelection::humanTeamIndex);
    screen.pictureOfHeight("YourFlag", row, {0.35f, 0.5f}, 40, human.flag);
    auto& score = screen.text("Score", row, {0.47f, 0.5f}, {140, rowHeight}, "", rowFontSize);
    auto& label = score.gameObject().addComponent<game::FixtureScore>();
    // The label takes the slot counted from 1, unlike the array index above.
    label.slot = slot;
    label.text = &score;
    fixtures.rowFlags[i] = &screen.picture("OpponentFlag", row, {0.59f, 0.5f}, {60, 40});
    fixtures.rowNames[i] = &screen.text("OpponentName", row, {0.83f, 0.5f}, {300, rowHeight}, "", rowFontSize);
    fixtures.rowNames[i]->setAlignment(TextAnchor::MiddleLeft);
}

}  // namespace

void MatchesSceneBuilder::build(Engine& engine) {
    placeSceneSound(engine);
    MenuScreen screen(engine, "MatchesCanvas");
    screen.addBackdrop();
    screen.addTitle("International Cup");
    GameObject& panel = screen.panel("FixturesPanel", screen.canvas(), {0.5f, 0.5f}, {920, 440});

    const TeamPictures& pictures = ContentKit::shared().teamPictures();
    auto& fixtures = screen.canvas().addComponent<game::CupFixtures>();
    for (const auto& flag : pictures.all(&TeamPictureSet::flag)) fixtures.flags.push_back(spriteOf(flag));
    fixtures.teamNames = displayNames();
    fixtures.kits = pictures.all(&TeamPictureSet::kit);
    fixtures.closeUpKits = pictures.all(&TeamPictureSet::kitHighDetail);
    for (int slot = 1; slot <= game::CupFixtures::slotCount; ++slot) placeRow(screen, panel, fixtures, slot);

    screen.text("NextCaption", screen.canvas(), {0.2f, 0.9f}, {300, 40}, "Next match", 28, stageColor);
    auto& nextName = screen.text("NextOpponent", screen.canvas(), {0.2f, 0.95f}, {300, 40}, "", 32);
    auto& label = screen.canvas().addComponent<game::TeamNameLabel>();
    label.teamNames = displayNames();
    label.text = &nextName;
    screen.text("LastCaption", screen.canvas(), {0.8f, 0.9f}, {300, 40}, "Last match", 28, stageColor);
    auto& lastScore = screen.text("LastScore", screen.canvas(), {0.8f, 0.95f}, {300, 40}, "", 32);
    screen.canvas().addComponent<game::CurrentScore>().text = &lastScore;
    // The button reads "Play" but performs the action "Next". It precedes the back button, so it
    // comes first among the navigator's controls.
    screen.wideButton("Next", screen.canvas(), {0.5f, 0.91f}, "Play", MenuButtonColour::Go, 300);
    screen.addBackButton();
}

}  // namespace content
