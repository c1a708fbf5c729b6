/*
 * Builds the human team through placeHumanTeam in a bare engine and reads the result back from the
 * scene by tag and name as well as from the returned HumanTeam, so that the two views have to
 * agree. The fixture fills a setup with distinct textures and a model builder that logs its slots;
 * a test that needs another setup changes it before placing the team. The layout can be checked at
 * once, while the links between players and the movement of the bars are checked after a step.
 * Sprint-bar players swap the shot meter for bars over their heads and one shared sign.
 */
#include "human_team/HumanTeamPlacement.h"

#include "human_team/JoystickPictures.h"
#include "human_team/Player.h"
#include "human_team/SprintBarPlayer.h"
#include "match/GameManager.h"
#include "match/SceneTags.h"
#include "platform/core/Engine.h"
#include "platform/gui/Gui.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiSlider.h"
#include "platform/gui/ViewportPicture.h"
#include "platform/input/Input.h"
#include "platform/input/TouchJoystick.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

using game::HumanTeam;
using game::HumanOutfieldPlayer;
using game::HumanTeamSetup;
using game::Player;
using Type = HumanOutfieldPlayer::PlayerType;
using platform::Vec3;

class HumanTeamPlacementTest : public ::testing::Test {
protected:
    HumanTeamPlacementTest() {
        input.setScreenSize(1280, 720);
        // Stands in for the real model builder: it hangs one empty child on the player and logs
        // the slot, which the tests read back as a child count of 1 and the slots 0 to 9 in order.
        setup.buildPlayerModel = [this](platform::Transform& parent, int slot) {
            modelSlots.push_back(slot);
            engine.createObject("Model", &parent);
        };
        setup.passButton = picture("pass");
        setup.tackleButtonPressedPicture = picture("tackle pressed");
        setup.joystickTexture = {picture("stick"), picture("background"), picture("stick dragged"),
                                 picture("background dragged")};
        setup.highlight = picture("ring");
        for (std::size_t k = 0; k < setup.shotPowerSegmentTextures.size(); ++k)
            setup.shotPowerSegmentTextures[k] = picture("segment" + std::to_string(k + 1));
    }

    // Makes a new texture per call, so comparing pointers tells the pictures apart even though
    // they are the same size.
    static std::shared_ptr<platform::Texture> picture(const std::string& name) {
        return std::make_shared<platform::Texture>(name, 4, 4);
    }

    // Declaration order matters: the engine has to exist before it can make the systems, and the
    // Gui takes the input declared above it. The constructor body runs after all of these.
    platform::Engine engine;
    platform::Input& input = engine.addSystem<platform::Input>();
    platform::Gui& gui = engine.addSystem<platform::Gui>(engine, input);
    HumanTeamSetup setup;
    std::vector<int> modelSlots;
};

TEST_F(HumanTeamPlacementTest, TenPlayersInTheirHalfFacingTheComputersGoal) {
    const HumanTeam team = game::placeHumanTeam(engine, setup);

    ASSERT_EQ(team.players.size(), 10u);
    const std::vector<platform::GameObject*> tagged = engine.findAllWithTag(game::SceneTags::humanPlayer);
    ASSERT_EQ(tagged.size(), 10u);
    std::map<Type, int> roles;
    std::set<std::string> names;
    // Both sizes are asserted to be 10 first, so one index is in range for the team list and the
    // tagged list, which are then compared pair by pair.
    for (std::size_t i = 0; i < tagged.size(); ++i) {
        const HumanOutfieldPlayer& player = *team.players[i];
        SCOPED_TRACE(player.gameObject().name());
        EXPECT_EQ(&player.gameObject(), tagged[i]) << "formation order is the team's order";
        names.insert(player.gameObject().name());
        ++roles[player.playerType];
        const Vec3 at = player.transform().position();
        EXPECT_LT(at.x, -9.15f) << "in the human's half, outside the centre circle";
        EXPECT_GT(at.x, -55.0f);
        const bool left = player.playerType == Type::AttackerLeft || player.playerType == Type::MidfielderLeft ||
                          player.playerType == Type::DefenderLeft;
        // The left side has positive z and the right side negative, so flipping the sign for the
        // right lets one pair of bounds serve both: a right player at z = -20 is tested as 20,
        // between 5 and 36.
        EXPECT_GE(left ? at.z : -at.z, 5.0f) << "inside its side's band";
        EXPECT_LE(left ? at.z : -at.z, 36.0f);
        EXPECT_NEAR(Vec3::distance(player.transform().forward(), {1, 0, 0}), 0.0f, 1e-5f);
        EXPECT_EQ(player.passButton, setup.passButton);
        EXPECT_EQ(player.tackleButtonPressedPicture, setup.tackleButtonPressedPicture);
        // Has to come before the static_cast on the next line, which is valid only if the object
        // really is a Player.
        ASSERT_NE(dynamic_cast<const Player*>(&player), nullptr);
        EXPECT_EQ(static_cast<const Player&>(player).shotPowerSlider, team.shotPowerSlider);
        EXPECT_EQ(player.transform().childCount(), 1) << "its model";
    }
    EXPECT_EQ(names.size(), 10u);
    EXPECT_EQ(modelSlots, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The sums of 4, together with the left and right equalities below, mean two defenders and two
    // midfielders a side. A role nobody has reads as 0 from the map, so it fails as a wrong count.
    EXPECT_EQ(roles[Type::DefenderLeft] + roles[Type::DefenderRight], 4);
    EXPECT_EQ(roles[Type::MidfielderLeft] + roles[Type::MidfielderRight], 4);
    EXPECT_EQ(roles[Type::AttackerLeft], 1);
    EXPECT_EQ(roles[Type::AttackerRight], 1);
    EXPECT_EQ(roles[Type::DefenderLeft], roles[Type::DefenderRight]);
    EXPECT_EQ(roles[Type::MidfielderLeft], roles[Type::MidfielderRight]);
}

TEST_F(HumanTeamPlacementTest, TheMarkerTheJoystickAndTheMeterAreInTheScene) {
    const HumanTeam team = game::placeHumanTeam(engine, setup);

    platform::GameObject* marker = engine.find(game::ObjectNames::highlight);
    ASSERT_EQ(marker, team.highlight);
    ASSERT_NE(marker->getComponent<platform::MeshRenderer>(), nullptr);
    EXPECT_EQ(marker->getComponent<platform::MeshRenderer>()->material()->mainTexture(), setup.highlight);

    platform::GameObject* stickObject = engine.find(game::ObjectNames::joystick);
    ASSERT_NE(stickObject, nullptr);
    EXPECT_EQ(stickObject->getComponent<platform::TouchJoystick>(), team.joystick);
    // With a 1280 by 720 screen, 640 and 360 are the middle lines. This rectangle's y grows
    // upward, so a small yMax means low on the screen.
    const platform::Rect rest = team.joystick->restRect();
    EXPECT_LT(rest.xMax(), 640.0f) << "on the left";
    EXPECT_LT(rest.yMax(), 360.0f) << "at the bottom (joystick rectangles count from the bottom)";
    EXPECT_FLOAT_EQ(stickObject->transform().position().y, 0.0f) << "on screen";
    const auto* stick = stickObject->getComponent<platform::ViewportPicture>();
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(stick->texture(), setup.joystickTexture[0]);

    const auto* metered = dynamic_cast<const Player*>(team.players.front());
    ASSERT_NE(metered, nullptr) << "the meter's players unless the setup asks for sprint bars";
    const std::vector<platform::GameObject*>& segments = metered->shotPowerSegmentPictures;
    // Eleven entries are one empty place and ten segments. The empty entry 0 shifts the numbering,
    // so segment k carries texture k - 1: segment 1 has texture 0 and segment 10 has texture 9.
    ASSERT_EQ(segments.size(), 11u);
    EXPECT_EQ(segments[0], nullptr) << "entry 0 is not a segment";
    for (std::size_t k = 1; k < segments.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(segments[k]->activeSelf()) << "hidden until the button is held";
        EXPECT_EQ(segments[k]->getComponent<platform::UiImage>()->sprite().texture, setup.shotPowerSegmentTextures[k - 1]);
    }
    // The slider's range has to end at full power, or a full shot would not line up with a full
    // bar.
    EXPECT_FLOAT_EQ(team.shotPowerSlider->maxValue(), Player::fullShotPower);
}

TEST_F(HumanTeamPlacementTest, TheJoystickSitsOnItsBackgroundAndSwapsBothPictures) {
    const HumanTeam team = game::placeHumanTeam(engine, setup);
    platform::GameObject& stickObject = *engine.find(game::ObjectNames::joystick);
    const auto* controller = stickObject.getComponent<game::JoystickPictures>();
    ASSERT_EQ(controller, team.joystickPictures);
    ASSERT_NE(team.joystickBackground, nullptr);
    EXPECT_EQ(controller->backgroundObject, team.joystickBackground);
    for (std::size_t k = 0; k < setup.joystickTexture.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(controller->joystickTexture[k], setup.joystickTexture[k]);
    }

    // Where the controller moves the two objects back to when play resumes.
    EXPECT_EQ(stickObject.transform().position(), Vec3(0, 0, 3));
    EXPECT_EQ(team.joystickBackground->transform().position(), Vec3(0.05f, 0.06f, 2.870852f));
    const auto* background = team.joystickBackground->getComponent<platform::ViewportPicture>();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->texture(), setup.joystickTexture[1]);
    const platform::Vec2 screen = input.screenSize();
    // Both rectangles come from screenRect, so they share one origin and their centres can be
    // compared directly, unlike the joystick's own restRect, which counts from the bottom.
    const platform::Rect ring = background->screenRect(screen);
    const platform::Rect knob = stickObject.getComponent<platform::ViewportPicture>()->screenRect(screen);
    EXPECT_NEAR(ring.center().x, knob.center().x, 1e-3f) << "the stick rests in the middle of its background";
    EXPECT_NEAR(ring.center().y, knob.center().y, 1e-3f);
    EXPECT_NEAR(ring.width, 2 * knob.width, 1e-3f);
    EXPECT_NEAR(ring.width, 2 * team.joystick->radius(), 1e-3f) << "full deflection at the edge of the background";
    EXPECT_GE(ring.x, 0.0f) << "on screen";
    EXPECT_LE(ring.yMax(), screen.y);

    // A finger pulling the stick toward the right: both show their dragged look.
    input.pressTouch(1, team.joystick->restRect().center());
    engine.step(1 / 60.f);
    input.moveTouch(1, team.joystick->restRect().center() + platform::Vec2{50, 0});
    engine.step(1 / 60.f);
    EXPECT_EQ(stickObject.getComponent<platform::ViewportPicture>()->texture(), setup.joystickTexture[2]);
    EXPECT_EQ(background->texture(), setup.joystickTexture[3]);
}

TEST_F(HumanTeamPlacementTest, ThePlayersFindEachOtherAndTheirControlsWhenTheSceneStarts) {
    const HumanTeam team = game::placeHumanTeam(engine, setup);
    // The players look up their team-mates, the marker and the button rectangles as the scene
    // starts, so a frame has to run before these fields are read.
    engine.step(1 / 60.f);

    const HumanOutfieldPlayer& first = *team.players.front();
    EXPECT_EQ(first.players.size(), 10u);
    EXPECT_EQ(first.highlight, &team.highlight->transform());
    // The buttons sit in the bottom-right corner, in units of a 640-pixel-high screen.
    const float unit = 720.0f / 640.0f;
    // One unit is 1.125 pixels here, so the sprint button starts at 1280 - 168.75 = 1111.25 across
    // and 720 - 168.75 = 551.25 down, and is 146.25 wide.
    EXPECT_FLOAT_EQ(first.sprintButtonRect.x, 1280 - 150 * unit);
    EXPECT_FLOAT_EQ(first.sprintButtonRect.y, 720 - 150 * unit);
    EXPECT_FLOAT_EQ(first.sprintButtonRect.width, 130 * unit);
    EXPECT_FLOAT_EQ(first.passButtonRect.y, 720 - 280 * unit);
    EXPECT_FLOAT_EQ(first.passButtonRect.height, 110 * unit);
    EXPECT_FLOAT_EQ(first.shootButtonRect.x, 1280 - 280 * unit);
    // Tackle and shoot share one place on the screen, so a touch there lies inside both
    // rectangles.
    EXPECT_EQ(first.tackleButtonRect, first.shootButtonRect);
    // The recorded start must be the placed position, which also shows that the first frame moved
    // nobody away from it.
    for (const HumanOutfieldPlayer* p : team.players) EXPECT_EQ(p->initialPosition, p->transform().position());
}

// The sprint bar's players: the same formation and controls, each with its own bar over its
// head, one sign for all of them, and no meter.
TEST_F(HumanTeamPlacementTest, SprintBarPlayersCarryTheirBarsAndShareTheSign) {
    // Placement reads this choice while it builds, so it has to be set before the call below.
    setup.sprintBarPlayers = true;
    setup.sprintWithBall = picture("sprint with the ball");
    const HumanTeam team = game::placeHumanTeam(engine, setup);

    ASSERT_EQ(team.players.size(), 10u);
    ASSERT_EQ(team.sprintBars.size(), 10u);
    EXPECT_EQ(team.shotPowerSlider, nullptr);
    EXPECT_EQ(engine.find("ShotPowerCanvas"), nullptr) << "no meter on the screen";
    ASSERT_NE(team.sprintWithBallPicture, nullptr);
    EXPECT_FALSE(team.sprintWithBallPicture->activeSelf()) << "hidden until someone sprints with the ball";
    EXPECT_EQ(team.sprintWithBallPicture->getComponent<platform::UiImage>()->sprite().texture, setup.sprintWithBall);
    // Gathers the bars' addresses; two players sharing a bar would collapse into one entry and
    // leave fewer than 10.
    std::set<const platform::Transform*> bars;
    for (std::size_t i = 0; i < team.players.size(); ++i) {
        const auto* player = dynamic_cast<const game::SprintBarPlayer*>(team.players[i]);
        ASSERT_NE(player, nullptr);
        SCOPED_TRACE(player->gameObject().name());
        EXPECT_EQ(player->sprintBar, team.sprintBars[i]);
        EXPECT_EQ(player->sprintWithBallPicture, team.sprintWithBallPicture);
        // The starting length is the sprint time multiplied by the shrink rate, so a bar that
        // shrinks at that rate reaches zero just as the sprint seconds run out. Changing one
        // constant without this product would break the match.
        EXPECT_FLOAT_EQ(player->sprintBar->localScale().z,
                        HumanOutfieldPlayer::sprintSeconds * game::SprintBarPlayer::sprintBarShrinkPerSecond)
            << "empty when the stamina is";
        bars.insert(player->sprintBar);
    }
    EXPECT_EQ(bars.size(), 10u) << "a bar of its own for each player";

    // The bar keeps over its player's head as he runs, without turning with him.
    HumanOutfieldPlayer& runner = *team.players.front();
    // The parent node carries the place and the facing, while the bar beneath it carries the
    // length. The facing is saved before the runner moves, as the value to compare with
    // afterwards.
    const Vec3 barFacing = team.sprintBars.front()->parent()->forward();
    runner.transform().setPosition({-20, 0, 10});
    // A large turn, so a bar that took over its player's rotation would clearly fail the facing
    // check below.
    runner.transform().setEulerAngles({0, 200, 0});
    engine.step(1 / 60.f);
    const Vec3 over = team.sprintBars.front()->parent()->position();
    EXPECT_FLOAT_EQ(over.x, -20);
    EXPECT_FLOAT_EQ(over.z, 10);
    EXPECT_GT(over.y, 2.0f) << "over his head";
    EXPECT_NEAR(Vec3::distance(team.sprintBars.front()->parent()->forward(), barFacing), 0.0f, 1e-5f);
}

// The second half turns the view round: the bars turn with it, so each still runs down toward
// the left of the screen.
TEST_F(HumanTeamPlacementTest, SprintBarsRunAcrossTheScreenInEitherHalf) {
    setup.sprintBarPlayers = true;
    for (const bool firstHalf : {true, false}) {
        SCOPED_TRACE(firstHalf ? "first half" : "second half");
        // The half has to be set before placing, since the bars get their direction as they are
        // built. The second pass adds another team to the same engine, so the bar is taken from
        // the returned team and not looked up by name.
        game::GameManager::shared().isFirstHalf = firstHalf;
        const HumanTeam team = game::placeHumanTeam(engine, setup);
        // The fill grows from its node along its z: toward the screen's right, +x while the
        // camera looks along +z, -x once it looks back along -z.
        const Vec3 grows = team.sprintBars.front()->forward();
        EXPECT_NEAR(Vec3::distance(grows, {firstHalf ? 1.0f : -1.0f, 0, 0}), 0.0f, 1e-5f);
    }
    // The match state is shared beyond this test and the fixture does not reset it, so the second
    // half would otherwise carry over into whatever runs next in the same process.
    game::GameManager::resetToStartOfRun();
}
