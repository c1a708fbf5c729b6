/*
 * Follows the advert manager across scene loads and through the start and end of a game. The first
 * group loads scenes that place further managers and expects the earliest to survive alone. The
 * second starts from a saved or missing consent answer and checks that the answer is reported
 * before the splash advert shows, then turns to the splash interstitial, its rewarded video and
 * the exit advert. Consent, settings and scene builders are prepared before the load, because the
 * manager works from them as it starts.
 */
#include "AdsFixture.h"

#include "ads/AdvertConsent.h"

using game::AdvertManager;

namespace {

using Lifetime = AdsFixture;
using StartUp = AdsFixture;

int managersAlive(platform::Engine& engine) {
    int count = 0;
    // Objects marked as destroyed can still be in the engine's list, so they are left out of the
    // count.
    for (const auto& object : engine.objects())
        if (!object->isDestroyed() && object->getComponent<AdvertManager>()) ++count;
    return count;
}

TEST_F(Lifetime, ASceneThatHoldsTheManagerLoadedAgainLeavesOneManager) {
    answerConsentBeforehand();
    AdvertManager& first = loadAdvertScene();
    // The splash advert must be gone before the loop, so that a covered screen later on can only
    // come from a further manager starting up.
    closeAdvert();  // the splash advert
    for (int load = 0; load < 3; ++load) {
        engine->loadScene(advertScene);
        step(2);
        EXPECT_EQ(managersAlive(*engine), 1);
        // The survivor must be the first manager and not the newly placed one, or pointers to it
        // and the adverts it had loaded would be lost at every load.
        EXPECT_EQ(manager(), &first);
        EXPECT_FALSE(screen().coversTheGame()) << "a duplicate showed the splash advert again";
    }
}

TEST_F(Lifetime, TheManagerIsFoundAndKeptBeforeItHasAwoken) {
    AdvertManager* found = nullptr;
    engine->scenes().add("Asking", [this, &found](platform::Engine& e) {
        game::placeAdvertManager(e, houseAdverts(), settings);
        // The lookup happens inside the builder, before the new manager has had a frame. It must
        // find the manager all the same, and the object must already be marked to outlive the next
        // load.
        found = AdvertManager::instance(e);
    });
    engine->loadScene("Asking");
    step();
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->gameObject().keptAcrossLoads());
    // This scene places a manager of its own, so the one found earlier has to win over it.
    engine->loadScene(advertScene);
    step(2);
    EXPECT_EQ(manager(), found);
    EXPECT_EQ(managersAlive(*engine), 1);
}

TEST_F(Lifetime, WithoutAManagerThereIsNone) {
    step();
    // The lookup gives null and does not create a manager, so callers have to check the result.
    EXPECT_EQ(AdvertManager::instance(*engine), nullptr);
}

TEST_F(StartUp, AnAnsweredConsentIsReportedAsAnsweredThenTheSplashAdvertShows) {
    // The time is too large for 32 bits, so it would come back changed if any step between the
    // store and the network kept it in an int.
    answerConsentBeforehand(false, 1766600000123);
    loadAdvertScene();
    ASSERT_TRUE(splash().consent());
    EXPECT_EQ(splash().consent()->type, "pas");
    EXPECT_FALSE(splash().consent()->accepted);
    EXPECT_EQ(splash().consent()->answeredAtMilliseconds, 1766600000123);
    EXPECT_TRUE(screen().coversTheGame());
    // Nothing here sets a theme, so the manager must have taken the build's, and the card must
    // show the matching picture.
    EXPECT_EQ(manager()->splashTheme, game::AdvertBuildSettings::splashTheme);
    EXPECT_EQ(screen().card->sprite(), screen().houseAdverts.splash(game::AdvertBuildSettings::splashTheme));
}

TEST_F(StartUp, BeforeTheConsentIsAnsweredNothingIsReportedAndTheSplashWaits) {
    loadAdvertScene();
    EXPECT_FALSE(splash().consent());
    EXPECT_FALSE(screen().coversTheGame());
    // No frame passes between this call and the checks, so the report and the splash advert both
    // have to happen within it.
    manager()->answerConsent({true, 42});
    ASSERT_TRUE(splash().consent());
    EXPECT_TRUE(splash().consent()->accepted);
    EXPECT_EQ(splash().consent()->answeredAtMilliseconds, 42);
    EXPECT_TRUE(screen().coversTheGame());
}

TEST_F(StartUp, TheSplashAdvertWearsTheThemeOfTheBuild) {
    answerConsentBeforehand();
    // Adding a scene under the fixture's name takes the place of the fixture's own. The theme is
    // set in the builder because the splash advert shows as soon as the manager starts.
    engine->scenes().add(advertScene, [this](platform::Engine& e) {
        game::placeAdvertManager(e, houseAdverts(), settings).splashTheme = game::SplashTheme::Light;
    });
    loadAdvertScene();
    EXPECT_EQ(screen().card->sprite(), screen().houseAdverts.lightSplash);
}

TEST_F(StartUp, TheOneSplashInterstitialIsReadyAfterItsLoads) {
    for (bool hasAdverts : {true, false}) {
        settings.splashHasAdverts = hasAdverts;
        startRun();
        loadAdvertScene();
        // Readiness is read from what is left over. With splash adverts the chain stops at the
        // first network and the banner network's rewarded advert stays loaded; without them that
        // advert is spent.
        manager()->showRewarded(game::RewardedOrder::SplashBannerVideo);
        step();
        // Ready, the splash network takes the rewarded chain; else the banner network does.
        EXPECT_EQ(banner().rewardedAdvertIsLoaded(), hasAdverts);
    }
}

TEST_F(StartUp, TheSplashInterstitialLogsEachOfItsEvents) {
    loadAdvertScene();
    LogCapture log;
    manager()->showSplashInterstitial();
    // The advert is loaded on request and shows once loaded, so a frame must pass before the
    // screen is covered.
    step();
    ASSERT_TRUE(screen().coversTheGame());
    EXPECT_NE(screen().caption->text().find("myTag"), std::string::npos);
    screen().clickCard();
    closeAdvert();
    step();
    EXPECT_EQ(log.timesSaid("splash interstitial shown"), 1);
    EXPECT_EQ(log.timesSaid("splash interstitial clicked"), 1);
    EXPECT_EQ(log.timesSaid("splash interstitial closed"), 1);
    EXPECT_EQ(log.timesSaid("splash interstitial video completed"), 0);  // a still card

    settings.splashHasAdverts = false;
    startRun();
    loadAdvertScene();
    LogCapture failing;
    manager()->showSplashInterstitial();
    step();
    EXPECT_TRUE(failing.said("splash interstitial failed to load: no advert to fill the request"));
    EXPECT_FALSE(screen().coversTheGame());
}

TEST_F(StartUp, TheSplashRewardedVideoSaysWhenItWasWatchedToTheEnd) {
    // Sixteen seconds pass the mark of 15 and must give one completion line. Four seconds fall
    // short and must give none, although the advert is closed in the same way.
    for (float watched : {16.0f, 4.0f}) {
        startRun();
        loadAdvertScene();
        LogCapture log;
        manager()->showSplashRewardedVideo();
        step();
        ASSERT_TRUE(screen().coversTheGame());
        runFor(watched);
        screen().closeFullScreen();
        step(2);
        EXPECT_EQ(log.timesSaid("VideoCompleted"), watched > 15 ? 1 : 0);
    }
}

TEST_F(StartUp, TheExitAdvertEndsTheGameWhenClosedOrAtOnceWithoutOne) {
    loadAdvertScene();
    manager()->showExitAdvertAndQuit();
    EXPECT_TRUE(screen().coversTheGame());
    // The request to quit has to wait for the advert to close, or the game would end before the
    // player had seen it.
    EXPECT_FALSE(engine->quitRequested());
    closeAdvert();
    EXPECT_TRUE(engine->quitRequested());

    settings.splashHasAdverts = false;
    startRun();
    loadAdvertScene();
    // With no advert there is no closing to wait for, so the request must be made within this
    // call. No frame passes before the check.
    manager()->showExitAdvertAndQuit();
    EXPECT_TRUE(engine->quitRequested());
}

}  // namespace
