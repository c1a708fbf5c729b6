#include "AdsFixture.h"

#include "match/AdvertService.h"
#include "match/GameManager.h"
#include "match/MatchClock.h"
#include "match/MatchClockPlacement.h"
#include "match/MatchDialogs.h"
#include "match/SceneNames.h"
#include "match/SceneTags.h"
#include "menus/ButtonAction.h"
#include "platform/system/NetworkStatus.h"

using game::BannerLayout;
using game::SceneNames;

namespace {

// Every scene of the game as a bare screen with the menus' dispatcher, each placing the real
// advert manager (a second one removes itself): what the dispatcher asks for must reach the
// manager's networks and show on the advert screen.
class AdvertWiring : public AdsFixture {
protected:
    static constexpr const char* scenes[] = {SceneNames::startUp,
                                             SceneNames::mainMenu,
                                             SceneNames::gameSelection,
                                             SceneNames::firstTeamSelection,
                                             SceneNames::groups,
                                             SceneNames::matches,
                                             SceneNames::secondTeamSelection,
                                             SceneNames::kickOff,
                                             SceneNames::match,
                                             SceneNames::finalCelebration};

    AdvertWiring() { restart(); }
    ~AdvertWiring() override { resetMatch(); }

    void restart() {
        resetMatch();
        startRun();
        engine->addSystem<platform::NetworkStatus>([this] { return networkUp; });
        for (const char* scene : scenes)
            engine->scenes().add(scene, [this](platform::Engine& e) {
                placeManager(e);
                actions = &e.createObject("ButtonActions").addComponent<game::ButtonAction>();
                for (const char* name : {"PausePanel", "LoadingPanel", game::ObjectNames::quitPanel})
                    e.createObject(name).setActive(false);
                actions->pausePanel = e.find("PausePanel");
            });
    }
    static void resetMatch() {
        game::GameManager::resetToStartOfRun();
        game::MatchClock::resetToStartOfRun();
    }

    void enter(const char* scene) {
        engine->loadScene(scene);
        step(2);
    }
    void pressBackKey() {
        input->setKey(platform::Key::Escape, true);
        step();
        input->setKey(platform::Key::Escape, false);
        step();
    }

    game::ButtonAction* actions = nullptr;
    bool networkUp = false;
};

// What the banner strip does after an action: left as it was, at the top, at the bottom, hidden.
enum class Banner { Unchanged, Top, Hidden };

struct Transition {
    const char* scene;
    bool quickMatch;
    const char* action;
    bool fullScreenAdvert;
    Banner banner;
};

}  // namespace

// The ways between scenes, with the advert each one shows: the video (the stand-in video
// network has one ready) and where the banner goes. The banner is first put where no way
// puts it, so that one left alone is seen as left alone.
TEST_F(AdvertWiring, EveryWayBetweenScenesShowsItsAdvertsThroughTheManager) {
    const Transition transitions[] = {
        {SceneNames::mainMenu, true, "Play", false, Banner::Unchanged},
        {SceneNames::mainMenu, true, "NO_QUIT", true, Banner::Unchanged},
        {SceneNames::mainMenu, true, "Back", false, Banner::Unchanged},  // the quit panel
        {SceneNames::gameSelection, true, "QuickMatch", true, Banner::Unchanged},
        {SceneNames::gameSelection, false, "InternationalCup", true, Banner::Unchanged},
        {SceneNames::gameSelection, false, "OnGoingCup", true, Banner::Unchanged},
        {SceneNames::gameSelection, true, "Back", true, Banner::Unchanged},
        {SceneNames::firstTeamSelection, true, "Next", false, Banner::Unchanged},
        {SceneNames::secondTeamSelection, true, "Next", false, Banner::Unchanged},
        {SceneNames::groups, false, "Next", false, Banner::Unchanged},
        {SceneNames::matches, false, "Next", false, Banner::Unchanged},
        {SceneNames::kickOff, true, "KickOff", true, Banner::Hidden},
        {SceneNames::match, true, "Pause", true, Banner::Top},
        {SceneNames::match, true, "Resume", false, Banner::Hidden},
        {SceneNames::match, true, "PlaySecondHalf", true, Banner::Hidden},
        {SceneNames::match, false, "PlaySecondHalf", true, Banner::Top},
        {SceneNames::match, true, "Replay", true, Banner::Hidden},
        {SceneNames::match, true, "MainMenu", true, Banner::Top},
        {SceneNames::finalCelebration, false, "MainMenu", true, Banner::Top},
    };
    for (const Transition& way : transitions) {
        SCOPED_TRACE(std::string(way.scene) + ": " + way.action);
        restart();
        enter(way.scene);
        game::GameManager::shared().isQuickMatch = way.quickMatch;
        ASSERT_EQ(game::AdvertService::current(), manager());
        ASSERT_FALSE(manager()->coversTheGame()) << "no splash advert before the consent is answered";
        manager()->showBannerAt(BannerLayout::BottomRight);
        step();
        ASSERT_TRUE(screen().bannerShows());

        actions->perform(way.action);
        step(2);
        EXPECT_EQ(manager()->coversTheGame(), way.fullScreenAdvert);
        switch (way.banner) {
            case Banner::Unchanged:
                EXPECT_TRUE(screen().bannerShows());
                EXPECT_EQ(banner().bannerLayout(), BannerLayout::BottomRight);
                break;
            case Banner::Top:
                EXPECT_TRUE(screen().bannerShows());
                EXPECT_EQ(banner().bannerLayout(), BannerLayout::TopCenter);
                break;
            case Banner::Hidden: EXPECT_FALSE(screen().bannerShows()); break;
        }
    }
}

// The match clock asks for its advert at the end of a half, once, however many frames the
// half stays over.
TEST_F(AdvertWiring, TheEndOfAHalfShowsOneAdvertAndTheBannerAtTheTopThroughTheManager) {
    enter(SceneNames::match);
    game::placeMatchClock(engine->createObject("MatchCamera"), game::placeMatchDialogs(*engine), nullptr, true);
    step();
    game::GameManager& match = game::GameManager::shared();
    match.playIsLive = true;
    match.gameTime = game::MatchClock::halfLength;
    step(2);
    ASSERT_TRUE(manager()->coversTheGame());
    EXPECT_TRUE(screen().bannerShows());
    EXPECT_EQ(banner().bannerLayout(), BannerLayout::TopCenter);
    closeAdvert();
    step(60);
    EXPECT_FALSE(manager()->coversTheGame());
}

TEST_F(AdvertWiring, QuittingShowsTheExitAdvertWithANetworkAndQuitsWhenItCloses) {
    enter(SceneNames::mainMenu);
    networkUp = true;
    actions->perform("YES_QUIT");
    step();
    ASSERT_TRUE(manager()->coversTheGame());
    EXPECT_FALSE(engine->quitRequested());
    closeAdvert();
    EXPECT_TRUE(engine->quitRequested());

    networkUp = false;
    restart();
    enter(SceneNames::mainMenu);
    actions->perform("YES_QUIT");
    EXPECT_TRUE(engine->quitRequested()) << "no network: no exit advert could load";
    EXPECT_FALSE(manager()->coversTheGame());
}

// The key that closes an advert is the advert's: it neither goes back nor pauses, before the
// close control shows or when it closes the advert.
TEST_F(AdvertWiring, TheBackKeyUnderAnAdvertOnlyClosesIt) {
    struct Case {
        const char* scene;
        const char* backLeadsTo;
    };
    for (const Case& where :
         {Case{SceneNames::gameSelection, SceneNames::mainMenu}, Case{SceneNames::match, nullptr}}) {
        SCOPED_TRACE(where.scene);
        restart();
        enter(where.scene);
        manager()->showInterstitial();
        step();
        pressBackKey();
        EXPECT_TRUE(manager()->coversTheGame()) << "the close control does not show yet";
        runFor(3);
        pressBackKey();
        EXPECT_FALSE(manager()->coversTheGame());
        EXPECT_EQ(engine->currentSceneName(), where.scene);
        EXPECT_FALSE(game::PauseController::isPaused);
        EXPECT_EQ(engine->clock().timeScale(), 1);

        pressBackKey();  // with the advert gone, the key is the game's again
        if (where.backLeadsTo)
            EXPECT_EQ(engine->currentSceneName(), where.backLeadsTo);
        else
            EXPECT_TRUE(game::PauseController::isPaused);
    }
}

TEST_F(AdvertWiring, TheManagerIsTheAdvertServiceWhileItLives) {
    EXPECT_EQ(game::AdvertService::current(), nullptr);
    enter(SceneNames::startUp);
    game::AdvertManager* first = manager();
    EXPECT_EQ(game::AdvertService::current(), first);
    enter(SceneNames::mainMenu);
    EXPECT_EQ(game::AdvertService::current(), first) << "the one kept across loads, not the scene's duplicate";
    engine->destroy(first->gameObject());
    step();
    EXPECT_EQ(game::AdvertService::current(), nullptr);
}
