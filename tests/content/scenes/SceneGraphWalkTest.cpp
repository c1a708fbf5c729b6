/*
 * Sets up a headless engine with the game's registered scenes, clicks their controls and compares
 * where each click leads with a table of stops. A stop joins a scene to the match state it is
 * entered with and to the expected outcomes: arriveAt writes that state before loading the scene,
 * and press turns a click into a scene name, "stays" or "quits". Two further tests follow the
 * start-up screen's timing and the kits worn before a cup match. The match and advert managers are
 * shared outside the engine, so startRun resets them before the engine is filled and again after
 * each test.
 */
#include "ads/AdvertManager.h"
#include "ads/AdvertManagerPlacement.h"
#include "ads/AdvertScreen.h"
#include "ads/ConsentDialogPlacement.h"
#include "content/models/KitMaterial.h"
#include "content/pictures/HouseAdvertPictures.h"
#include "content/scenes/ContentKit.h"
#include "content/scenes/MainMenuSceneBuilder.h"
#include "content/scenes/SceneCatalog.h"
#include "hud_audio/AudioManager.h"
#include "match/GameManager.h"
#include "match/HumanKickOff.h"
#include "match/MatchClock.h"
#include "match/PauseController.h"
#include "match/SceneNames.h"
#include "menus/TeamSelection.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/gui/Gui.h"
#include "platform/gui/UiButton.h"
#include "platform/gui/UiCanvas.h"
#include "platform/gui/UiRect.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderWorld.h"
#include "platform/store/SettingsStore.h"
#include "platform/system/NetworkStatus.h"
#include "platform/system/UrlOpener.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;
using game::SceneNames;

namespace {

// What pressing a control does: the scene it leads to, "stays" or "quits".
using Outcomes = std::map<std::string, std::string>;
// Means that the click requested no scene load. A control that reloads its own scene, such as
// Replay in the match, is expected under that scene's name instead.
constexpr const char* stays = "stays";
constexpr const char* quits = "quits";

// The first four fields are the state arriveAt sets up; outcomes has to name every control of the
// scene, hidden ones included, since the walk fails on a control that is missing from it and on an
// entry that no control matches.
struct Stop {
    const char* scene;
    bool quickMatch;
    bool pendingCup;
    int matchNumber;
    Outcomes outcomes;
};

}  // namespace

// The real scenes, loaded headless: every control of every scene is pressed, each on a fresh
// load of its scene, and it must lead where the way through the game says.
class SceneGraphWalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        startRun();
        engine.addSystem<SettingsStore>(folder.path());
        engine.addSystem<PhysicsWorld>();
        // Added before Gui, which is handed a reference to it.
        Input& input = engine.addSystem<Input>();
        engine.addSystem<Gui>(engine, input);
        engine.addSystem<AudioSystem>(engine, std::make_unique<SilentAudioBackend>());
        RenderWorld::of(engine);
        // Takes the place of launching a program: the last argument of each call is recorded and
        // success reported, and the walk counts the records at its end.
        engine.addSystem<UrlOpener>("opener", [this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
        // A fixed answer of false keeps the result independent of the connection of the machine
        // the test runs on.
        engine.addSystem<NetworkStatus>([] { return false; });
        content::registerScenes(engine.scenes());
    }
    // The engine is a member and still exists at this point, as the fixture is destroyed only
    // after TearDown. The reset keeps one test's match state out of the next test in the same
    // process.
    void TearDown() override { startRun(); }

    static void startRun() {
        game::AdvertManager::resetToStartOfRun();
        game::GameManager::resetToStartOfRun();
        game::MatchClock::resetToStartOfRun();
        game::PauseController::resetToStartOfRun();
        game::AudioManager::resetToStartOfRun();
        game::TeamSelection::resetToStartOfRun();
    }

    // Sixty frames make one second of game time at a time scale of 1, so the frame counts in the
    // tests below can be read as sixtieths of a second.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.step(1.0f / 60);
    }

    // The state goes into GameManager and the settings store before the load, so that the scene
    // finds it when it is built and starts. The two frames afterwards let the requested load
    // happen and the new scene run before its controls are looked up.
    void arriveAt(const Stop& stop) {
        game::GameManager& match = game::GameManager::shared();
        match.isQuickMatch = stop.quickMatch;
        match.isFirstHalf = true;
        auto& store = *engine.system<SettingsStore>();
        store.setInt("HasPendingCup", stop.pendingCup ? 1 : 0);
        store.setInt("matchNumber", stop.matchNumber);
        // The time scale belongs to the engine's clock and outlasts a scene. An earlier visit may
        // have left it at 0, as the open consent question does, and the next scene would then
        // stand still.
        engine.clock().setTimeScale(1);
        engine.loadScene(stop.scene);
        step(2);
    }

    // Every control of the scene, shown or hidden, in the order the scene made them.
    std::vector<UiButton*> controls() const {
        std::vector<UiButton*> found;
        // A destroyed object can still be in the engine's list, so it is filtered out here;
        // otherwise controls of a scene already left could be counted or clicked.
        for (const auto& object : engine.objects())
            if (auto* button = object->getComponent<UiButton>(); button && !object->isDestroyed())
                found.push_back(button);
        return found;
    }

    // Gives the first match in creation order, shown or hidden. Throwing on a miss ends the test
    // with the name of the missing control, where a null result would have to be checked by each
    // caller.
    UiButton& control(std::string_view action) const {
        for (UiButton* button : controls())
            if (button->argument() == action) return *button;
        throw std::runtime_error("no control " + std::string(action));
    }

    // Nothing resets a quit, so only the first control that quits is seen quitting.
    std::string press(UiButton& control) {
        const bool quitBefore = engine.quitRequested();
        control.click();
        // Read before the frames run, because they carry the load out and the pending state is
        // gone afterwards. The name of the current scene alone couldn't tell a control that
        // reloads its scene from one that does nothing.
        const bool loads = engine.sceneLoadPending();
        step(2);
        if (!quitBefore && engine.quitRequested()) return quits;
        return loads ? engine.currentSceneName() : stays;
    }

    // The control's height on a screen of that size, as a share of the screen's height.
    static float heightShare(const UiButton& control, Vec2 screen) {
        // A control 72 units high, drawn at a scale of 1 on a screen 720 high, gives 72 * 1 / 720
        // = 0.1. Without a rect or a canvas above it the share is 0, which fails the walk's lower
        // bound rather than passing unnoticed.
        const auto* rect = control.gameObject().getComponent<UiRect>();
        const auto* canvas = control.gameObject().getComponentInParent<UiCanvas>();
        if (!rect || !canvas) return 0;
        return (rect->offsetMax().y - rect->offsetMin().y) * canvas->scaleFor(screen) / screen.y;
    }

    // Declared before the engine and so destroyed after it: the settings store works in this
    // folder for as long as the engine lives.
    TempFolder folder;
    Engine engine;
    std::vector<std::string> opened;
};

// The start-up screen places the advert manager, whose card and close control every later
// scene keeps, and the main menu the studio's other games, each opening its store page.
TEST_F(SceneGraphWalkTest, EveryControlOfEverySceneLeadsWhereItShould) {
    const Outcomes advertControls = {{"card", stays}, {game::advertCloseControl, stays}};
    // Takes its map by value and returns the enlarged copy. Since insert leaves existing keys
    // alone, an outcome given by the scene itself would win over the shared advert entry.
    const auto withAdverts = [&advertControls](Outcomes outcomes) {
        outcomes.insert(advertControls.begin(), advertControls.end());
        return outcomes;
    };
    Outcomes mainMenu = withAdverts({{"Play", SceneNames::gameSelection},
                                     {"MoreGames", stays},
                                     {"RateUs", stays},
                                     {content::MainMenuSceneBuilder::warmUpControl, SceneNames::warmUp},
                                     {"MusicOnOff", stays},
                                     {"SoundOnOff", stays},
                                     {"QuitPanel", stays},
                                     {"YES_QUIT", quits},
                                     {"NO_QUIT", stays},
                                     {"store", stays},
                                     {game::consentOpenControl, stays},
                                     {game::consentAcceptControl, stays},
                                     {game::consentDeclineControl, stays}});
    // The button of a promoted game carries its store link as its argument, so the link is the key
    // to look it up by. The entries are added before the table below copies the map.
    const auto& promotedGames = content::HouseAdvertPictures::shared().promotedGames();
    for (const auto& promoted : promotedGames) mainMenu[promoted.storeLink] = stays;
    // A scene is listed twice where its controls depend on the kind of match. Back on the kick-off
    // screen leads to the second team selection in a quick match but to the fixtures in a cup, and
    // PlaySecondHalf restarts the match scene in the one and passes through the kick-off screen in
    // the other.
    const Stop stops[] = {
        {SceneNames::startUp, true, false, 1,
         withAdverts({{game::consentAcceptControl, stays}, {game::consentDeclineControl, stays}})},
        {SceneNames::mainMenu, true, false, 1, mainMenu},
        {SceneNames::warmUp, true, false, 1, withAdverts({{"Back", SceneNames::mainMenu}})},
        {SceneNames::gameSelection, true, false, 1,
         withAdverts({{"QuickMatch", SceneNames::firstTeamSelection},
                      {"InternationalCup", SceneNames::firstTeamSelection},
                      {"OnGoingCup", SceneNames::firstTeamSelection},
                      {"Back", SceneNames::mainMenu}})},
        {SceneNames::firstTeamSelection, true, false, 1,
         withAdverts({{"PrevTeam", stays},
                      {"NextTeam", stays},
                      {"Next", SceneNames::secondTeamSelection},
                      {"Back", SceneNames::gameSelection}})},
        {SceneNames::firstTeamSelection, false, false, 1,
         withAdverts({{"PrevTeam", stays},
                      {"NextTeam", stays},
                      {"Next", SceneNames::groups},
                      {"Back", SceneNames::gameSelection}})},
        {SceneNames::secondTeamSelection, true, false, 1,
         withAdverts({{"PrevTeam", stays},
                      {"NextTeam", stays},
                      {"Next", SceneNames::kickOff},
                      {"Back", SceneNames::firstTeamSelection}})},
        {SceneNames::groups, false, false, 1,
         withAdverts({{"Next", SceneNames::matches}, {"Back", SceneNames::firstTeamSelection}})},
        {SceneNames::matches, false, false, 1,
         withAdverts({{"Next", SceneNames::kickOff}, {"Back", SceneNames::gameSelection}})},
        {SceneNames::kickOff, true, false, 1,
         withAdverts({{"KickOff", SceneNames::match}, {"Back", SceneNames::secondTeamSelection}})},
        {SceneNames::kickOff, false, true, 2,
         withAdverts({{"KickOff", SceneNames::match}, {"Back", SceneNames::matches}})},
        {SceneNames::match, true, false, 1,
         withAdverts({{"Pause", stays},
                      {"Resume", stays},
                      {"Replay", SceneNames::match},
                      {"MainMenu", SceneNames::mainMenu},
                      {"PlaySecondHalf", SceneNames::match}})},
        {SceneNames::match, false, true, 3,
         withAdverts({{"Pause", stays},
                      {"Resume", stays},
                      {"Replay", SceneNames::match},
                      {"MainMenu", SceneNames::matches},
                      {"PlaySecondHalf", SceneNames::kickOff}})},
        {SceneNames::finalCelebration, false, false, 8, withAdverts({{"MainMenu", SceneNames::mainMenu}})},
    };
    for (const Stop& stop : stops) {
        arriveAt(stop);
        // This first arrival only counts the controls. Its pointers are not kept, because the load
        // at the start of each round replaces the scene's objects.
        const std::size_t count = controls().size();
        std::map<std::string, int> seen;
        for (std::size_t i = 0; i < count; ++i) {
            arriveAt(stop);
            const std::vector<UiButton*> now = controls();
            // The index i picks out the same control on each load only if the scene makes the same
            // controls in the same order. A differing count would skip or repeat some, so the test
            // stops there.
            ASSERT_EQ(now.size(), count) << stop.scene;
            const std::string action = now[i]->argument();
            SCOPED_TRACE(std::string(stop.scene) + (stop.quickMatch ? " (quick match): " : " (cup): ") + action);
            ++seen[action];
            // Measured before the click, which may destroy the button. The bound of 0.09 means at
            // least 64.8 pixels on the 720-high screen and 43.2 on the 480-high one.
            for (Vec2 screen : {Vec2{1280, 720}, Vec2{800, 480}}) EXPECT_GE(heightShare(*now[i], screen), 0.09f);
            const auto expected = stop.outcomes.find(action);
            ASSERT_NE(expected, stop.outcomes.end()) << "a control nobody expected";
            EXPECT_EQ(press(*now[i]), expected->second);
        }
        // The reverse of the lookup above: that one catches a control missing from the table, this
        // one a table entry for which the scene has no control.
        for (const auto& [action, outcome] : stop.outcomes) EXPECT_TRUE(seen.count(action)) << stop.scene << ": " << action;
    }
    // The sum covers the whole walk: with two promoted games it would be 5. The advert card is
    // clicked at every stop and isn't part of the sum, so it is expected to open nothing.
    EXPECT_EQ(opened.size(), 3u + promotedGames.size()) << "the two store pages, the cycling picture and each game";
}

// On a first start the screen waits for the answer about the player's data, then for the
// splash advert to be closed; it moves on six seconds later, with the banner at the bottom
// from the fourth second on.
TEST_F(SceneGraphWalkTest, TheStartUpScreenLeadsToTheMainMenuSixSecondsAfterTheConsentAndTheSplashAdvert) {
    engine.loadScene(SceneNames::startUp);
    // Ten seconds of frames, well past the six after which the screen would otherwise move on.
    step(600);
    ASSERT_EQ(engine.currentSceneName(), SceneNames::startUp) << "the question holds the screen";
    control(game::consentDeclineControl).click();
    step();
    game::AdvertScreen& adverts = *game::AdvertManager::instance(engine)->screen;
    ASSERT_TRUE(adverts.coversTheGame()) << "the splash advert, once answered";
    // These three seconds must not count toward the six. If they did, the first banner check below
    // would come at 181 + 235 = 416 frames, nearly seven seconds in, with the banner long shown
    // and the scene changed.
    step(181);
    EXPECT_EQ(engine.currentSceneName(), SceneNames::startUp) << "the splash advert holds the screen";
    control(game::advertCloseControl).click();
    step();
    ASSERT_FALSE(adverts.coversTheGame());

    // Counted from the closing of the splash, the frame already run makes this 235, or 3.9
    // seconds, just short of the banner. The next 60 give 295 (4.9 seconds), then 64 give 359, one
    // frame short of six seconds, and the last 3 give 362, just past them.
    step(234);
    EXPECT_FALSE(adverts.bannerShows());
    step(60);
    EXPECT_TRUE(adverts.bannerShows());
    EXPECT_EQ(game::AdvertManager::instance(engine)->networks.banner->bannerLayout(), game::BannerLayout::BottomCenter);
    step(64);
    EXPECT_EQ(engine.currentSceneName(), SceneNames::startUp);
    step(3);
    EXPECT_EQ(engine.currentSceneName(), SceneNames::mainMenu);
}

// A cup never passes the opponent screen: the fixtures dress the cup's opponent, not the one
// of the last quick match, and the human's team as the cup stored it.
TEST_F(SceneGraphWalkTest, TheKickOffBeforeACupMatchWearsTheCupOpponentsKit) {
    const content::TeamPictures& pictures = content::ContentKit::shared().teamPictures();
    game::GameManager::shared().opponentKit = pictures.of(20).kit;  // the last quick match's
    auto& store = *engine.system<SettingsStore>();
    // Slots 1 to 7 get teams 11 to 17, all different, so the second match can only yield team 12
    // if the scene reads the slot of the current match number.
    for (int slot = 1; slot <= 7; ++slot) store.setInt("match" + std::to_string(slot) + "TeamIndex", 10 + slot);
    store.setInt("playerTeamIndex", 9);
    // The fixtures have to be visited first, since it is there that the cup's opponent replaces
    // the kit of team 20 set above. Outcomes stay empty because nothing is looked up in them here.
    arriveAt({SceneNames::matches, false, true, 2, {}});
    arriveAt({SceneNames::kickOff, false, true, 2, {}});
    using content::KitMaterial;
    // Compares with the very texture the shared picture set hands out for the team, so another
    // team's kit can't pass for it.
    EXPECT_EQ(KitMaterial::of(engine, content::KitSide::Computer, content::KitWearer::Outfield)->mainTexture(),
              pictures.of(12).kit);
    EXPECT_EQ(KitMaterial::of(engine, content::KitSide::Player, content::KitWearer::Outfield)->mainTexture(),
              pictures.of(9).kit);
    EXPECT_EQ(game::GameManager::shared().opponentTeamName, content::ContentKit::shared().teams().team(12).name);
}
