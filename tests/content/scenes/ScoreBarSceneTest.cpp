/*
 * Follows a team from its kit to the score bar: chooseTeams puts kits into GameManager, a loaded
 * scene finds the teams they belong to and stores their flags and names there, and the match
 * scene's bar draws them. The tests check both ends, the shared state through expectPicturesOf and
 * the drawn textures through shownOn. GameManager keeps its contents from one scene load to the
 * next within a test, which is what carries the teams from the kick-off to the match. The last
 * test instead measures the bar's rectangles against the screen edges and the touch controls.
 */
#include "content/scenes/ContentKit.h"
#include "content/scenes/KickOffSceneBuilder.h"
#include "content/scenes/KitDressing.h"
#include "content/scenes/MatchSceneBuilder.h"
#include "content/scenes/SceneCatalog.h"
#include "human_team/Player.h"
#include "hud_audio/AudioManager.h"
#include "match/GameManager.h"
#include "match/MatchClock.h"
#include "match/PauseController.h"
#include "match/SceneTags.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/gui/Gui.h"
#include "platform/gui/ViewportPicture.h"
#include "platform/input/Input.h"
#include "platform/input/TouchJoystick.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Texture.h"
#include "platform/store/SettingsStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using content::ContentKit;

// The real kick-off and match scenes, headless: the teams whose kits are worn hand the score
// bar their flags and names, and the bar shows them.
class ScoreBarSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::GameManager::resetToStartOfRun();
        game::MatchClock::resetToStartOfRun();
        game::PauseController::resetToStartOfRun();
        game::AudioManager::resetToStartOfRun();
        engine.addSystem<SettingsStore>(folder.path());
        engine.addSystem<PhysicsWorld>();
        engine.addSystem<Gui>(engine, input);
        engine.addSystem<AudioSystem>(engine, std::make_unique<SilentAudioBackend>());
        RenderWorld::of(engine);
        content::registerScenes(engine.scenes());
    }
    void TearDown() override { game::AudioManager::resetToStartOfRun(); }

    // The load is only requested by the call, so frames have to run before objects of the new
    // scene can be found and have their pictures set.
    void show(const char* scene) {
        engine.loadScene(scene);
        for (int i = 0; i < 3; ++i) engine.step(1.0f / 60);
    }
    static const content::TeamPictureSet& team(int index) { return ContentKit::shared().teamPictures().of(index); }
    // Which team's flag and name the match state holds for each side, by picture.
    static void expectPicturesOf(int playerTeam, int computerTeam) {
        const game::GameManager& match = game::GameManager::shared();
        EXPECT_EQ(match.playerTeamFlag, team(playerTeam).flag);
        EXPECT_EQ(match.playerTeamNamePicture, team(playerTeam).name);
        EXPECT_EQ(match.opponentTeamFlag, team(computerTeam).flag);
        EXPECT_EQ(match.opponentTeamNamePicture, team(computerTeam).name);
    }
    // A missing object gives null, which fails the comparison instead of crashing. An object that
    // is found must carry a ViewportPicture. The raw pointer serves for comparing identity only
    // and owns nothing.
    const Texture* shownOn(const char* objectName) {
        GameObject* object = engine.find(objectName);
        return object ? object->getComponent<ViewportPicture>()->texture().get() : nullptr;
    }
    // The teams of the menus, as the selection screens leave them: their kits.
    static void chooseTeams(int playerTeam, int computerTeam) {
        game::GameManager& match = game::GameManager::shared();
        // Only the kits are written. Flags and names are left for the next scene to work out, so a
        // later expectPicturesOf tests that step and not this helper.
        match.playerKit = team(playerTeam).kit;
        match.opponentKit = team(computerTeam).kit;
    }

    // Where each of the bar's pictures is on the screen (GUI coordinates).
    std::vector<Rect> barPictures() const {
        // Needs a loaded scene with a ScoreBar object. The rectangles are worked out for the
        // input's current screen size, so a change of size has to come before the call.
        std::vector<ViewportPicture*> pictures;
        collectPictures(engine.find("ScoreBar")->transform(), pictures);
        std::vector<Rect> rects;
        for (const ViewportPicture* p : pictures) rects.push_back(p->screenRect(input.screenSize()));
        return rects;
    }
    // Walks the node and everything below it, parents first. One vector is passed down the whole
    // tree and each node adds its own pictures to it.
    static void collectPictures(const Transform& node, std::vector<ViewportPicture*>& found) {
        node.gameObject().getComponents(found);
        for (const Transform* child : node.children()) collectPictures(*child, found);
    }
    // The comparisons are strict, so rectangles that merely touch don't overlap: with one from x 0
    // to 10 and another from 10 to 20, the test 10 < 10 is false.
    static bool overlap(Rect a, Rect b) { return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax(); }

    TempFolder folder;
    Engine engine;
    // Initialised after the engine because it is declared after it, and before SetUp runs, which
    // passes it on to Gui.
    Input& input = engine.addSystem<Input>();
};

// No kit is chosen and the kick-off scene is skipped, so the match scene has nothing but its
// defaults to go by.
TEST_F(ScoreBarSceneTest, AMatchOpenedStraightFromTheCommandLineShowsItsDefaultTeams) {
    show(content::MatchSceneBuilder::name);
    expectPicturesOf(content::KitDressing::defaultPlayerTeam, content::KitDressing::defaultComputerTeam);
    EXPECT_EQ(shownOn("PlayerFlag"), team(content::KitDressing::defaultPlayerTeam).flag.get());
    EXPECT_EQ(shownOn("OpponentFlag"), team(content::KitDressing::defaultComputerTeam).flag.get());
    EXPECT_EQ(shownOn("PlayerName"), team(content::KitDressing::defaultPlayerTeam).name.get());
    EXPECT_EQ(shownOn("OpponentName"), team(content::KitDressing::defaultComputerTeam).name.get());
}

TEST_F(ScoreBarSceneTest, TheKickOffSceneHandsOverTheTeamsWhoseKitsWereChosen) {
    chooseTeams(7, 12);
    show(content::KickOffSceneBuilder::name);
    expectPicturesOf(7, 12);
    show(content::MatchSceneBuilder::name);
    expectPicturesOf(7, 12);
    EXPECT_EQ(shownOn("PlayerFlag"), team(7).flag.get());
    EXPECT_EQ(shownOn("OpponentName"), team(12).name.get());

    // The next match of the run, with other teams.
    chooseTeams(30, 1);
    // The state still holds teams 7 and 12 from the first match, so this round fails if pictures
    // once set are kept instead of being replaced to suit the new kits.
    show(content::KickOffSceneBuilder::name);
    show(content::MatchSceneBuilder::name);
    expectPicturesOf(30, 1);
}

TEST_F(ScoreBarSceneTest, AKitOfNoTeamLeavesThatSidesPicturesAsTheyWere) {
    // A texture created here is none of the teams' kits, so no team can be found for it. The
    // opponent gets a real kit, to show that one side's failure doesn't stop the other's pictures
    // from being set.
    game::GameManager::shared().playerKit = std::make_shared<Texture>("home-made kit", 4, 4);
    game::GameManager::shared().opponentKit = team(9).kit;
    // Has to exist before the scene is loaded, as the message is logged during the load. Exactly
    // one is expected: the unknown kit is reported once and the known one not at all.
    LogCapture log;
    show(content::KickOffSceneBuilder::name);
    expectPicturesOf(content::KitDressing::defaultPlayerTeam, 9);
    EXPECT_EQ(log.timesSaid("belongs to no team"), 1);
}

TEST_F(ScoreBarSceneTest, TheBarLiesAlongTheTopClearOfTheControlsOnEveryScreen) {
    const struct {
        int width, height;
        bool firstHalf;
    } cases[] = {{1280, 720, true}, {1280, 720, false}, {960, 540, true},
                 {960, 540, false}, {800, 480, true},   {800, 480, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) +
                     (c.firstHalf ? " first half" : " second half"));
        // Size and half are set before the load, so that the scene is built and laid out for them.
        input.setScreenSize(c.width, c.height);
        game::GameManager::shared().isFirstHalf = c.firstHalf;
        show(content::MatchSceneBuilder::name);
        const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        // The joystick's zone, from the bottom of the screen up, as GUI coordinates.
        const Rect stickZone = engine.find(game::ObjectNames::joystick)->getComponent<TouchJoystick>()->touchZone();
        // Flips the vertical axis: on a screen 720 high, a zone reaching from 0 up to 300 becomes
        // one that starts 720 - 300 = 420 from the top, with its height unchanged.
        const Rect stickArea{stickZone.x, h - stickZone.yMax(), stickZone.width, stickZone.height};
        const auto* player = engine.findWithTag(game::SceneTags::humanPlayer)->getComponent<game::Player>();
        const std::vector<Rect> pictures = barPictures();
        // One strip and four kinds of picture for each of two sides make 1 + 2 * 4 = 9. The check
        // also keeps the loop below from passing on an empty list.
        ASSERT_GE(pictures.size(), 9u);  // the strip, two flags, names, plates and goal cards
        for (const Rect& r : pictures) {
            // On 800 x 480 these limits keep the bar between x = 80 and x = 760, with its lower
            // edge above 76.8 pixels. The half pixel allowed at the top absorbs rounding.
            EXPECT_GE(r.x, 0.1f * w);
            EXPECT_LE(r.xMax(), 0.95f * w);
            EXPECT_GE(r.y, -0.5f);  // the strip meets the top edge
            EXPECT_LT(r.yMax(), 0.16f * h);
            EXPECT_FALSE(overlap(r, stickArea));
            // The player's button rectangles are used as they are, without the flip the joystick's
            // zone needed.
            for (Rect button : {player->sprintButtonRect, player->passButtonRect, player->shootButtonRect})
                EXPECT_FALSE(overlap(r, button));
        }
    }
}
