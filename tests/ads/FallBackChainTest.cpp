/*
 * Checks which network an advert comes from when the preferred ones have nothing ready, and what
 * is logged when none has. A case starts a run, writes the readiness into the settings, loads the
 * scene, calls one chain of the manager, and then infers the network used from what has changed.
 * The settings come before the load because the manager is placed with them. Consent stays
 * unanswered in these tests, so no start-up splash covers the screen and confuses the result. A
 * last test covers how the settings are read from a list of network names.
 */
#include "AdsFixture.h"

using game::AdvertManager;
using game::RewardedOrder;

namespace {

// Which networks have an advert ready; which one the chain took it from ("" for none).
struct Readiness {
    bool video;
    bool banner;
    bool splash;
};

class FallBackChains : public AdsFixture {
protected:
    // Call this after startRun, because it ends by loading the advert scene into the current run.
    void ready(Readiness r) {
        settings.videoHasAdverts = r.video;
        settings.bannerHasAdverts = r.banner;
        settings.splashHasAdverts = r.splash;
        loadAdvertScene();
    }
    // The network whose ready advert is gone, which is the one that showed it.
    std::string takenFrom(Readiness before) {
        const AdvertManager& m = *manager();
        // Call takenFrom while the advert is still up. A closed advert loads again, and its
        // network would then look as if it had never been used.
        if (before.video && !m.networks.video->isReady()) return "video";
        // This network holds an interstitial and a rewarded advert. The chains use one or the
        // other, so either of them being gone counts.
        if (before.banner && !(m.networks.banner->interstitialIsLoaded() && m.networks.banner->rewardedAdvertIsLoaded()))
            return "banner";
        // The splash network is judged by the covered screen, which the other networks' adverts
        // cover too, so this test must come last. With all three ready and the video used, the
        // screen is covered as well, but the first test has already answered "video".
        if (before.splash && screen().coversTheGame()) return "splash";
        return "";
    }
};

TEST_F(FallBackChains, VideoOrInterstitialPrefersTheVideoAndAsksForTheInterstitialUntested) {
    struct Case {
        Readiness ready;
        const char* shown;
        bool warnsNotLoaded;
    };
    // The last column marks the case where the banner network is asked for an interstitial it
    // lacks. In the fourth case it lacks one too, but the video was shown, so it must not be asked
    // and no warning may appear.
    for (const Case& c : {Case{{true, true, false}, "video", false}, Case{{false, true, false}, "banner", false},
                          Case{{false, false, false}, "", true}, Case{{true, false, false}, "video", false}}) {
        SCOPED_TRACE(c.shown);
        startRun();
        ready(c.ready);
        LogCapture log;
        manager()->showVideoOrInterstitial();
        EXPECT_EQ(takenFrom(c.ready), c.shown);
        // The expected name is made a std::string so that the comparison looks at the characters
        // and not at two pointers.
        EXPECT_EQ(screen().coversTheGame(), std::string(c.shown) != "");
        EXPECT_EQ(log.said("interstitial of unit 'standin-test-interstitial' has not loaded"), c.warnsNotLoaded);
    }
}

TEST_F(FallBackChains, InterstitialOrVideoPrefersTheInterstitialAndDoesNothingQuietlyWithNeither) {
    struct Case {
        Readiness ready;
        const char* shown;
    };
    // In the third case the splash network is ready but is not part of this chain, so nothing may
    // show.
    for (const Case& c : {Case{{true, true, true}, "banner"}, Case{{true, false, true}, "video"},
                          Case{{false, false, true}, ""}}) {
        SCOPED_TRACE(c.shown);
        startRun();
        ready(c.ready);
        LogCapture log;
        manager()->showInterstitialOrVideo();
        EXPECT_EQ(takenFrom(c.ready), c.shown);
        if (std::string(c.shown).empty()) {
            // Unlike showVideoOrInterstitial, this chain tests the interstitial before asking for
            // it, so the banner network has no reason to warn.
            EXPECT_TRUE(log.lines().empty());
            EXPECT_FALSE(screen().coversTheGame());
        }
    }
}

TEST_F(FallBackChains, RewardedChainsTryTheirNetworksInTheOrderOfTheirNames) {
    struct Case {
        RewardedOrder order;
        Readiness ready;
        const char* shown;
    };
    // For each order the cases take away the preferred networks one after another.
    // BannerVideoSplash with {true, false, true} has to pass over the banner and stop at the
    // video, although the splash network is ready too.
    const Case cases[] = {
        {RewardedOrder::VideoBannerSplash, {true, true, true}, "video"},
        {RewardedOrder::VideoBannerSplash, {false, true, true}, "banner"},
        {RewardedOrder::VideoBannerSplash, {false, false, true}, "splash"},
        {RewardedOrder::BannerVideoSplash, {true, true, true}, "banner"},
        {RewardedOrder::BannerVideoSplash, {true, false, true}, "video"},
        {RewardedOrder::BannerVideoSplash, {false, false, true}, "splash"},
        {RewardedOrder::SplashBannerVideo, {true, true, true}, "splash"},
        {RewardedOrder::SplashBannerVideo, {true, true, false}, "banner"},
        {RewardedOrder::SplashBannerVideo, {true, false, false}, "video"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.order)) + " " + c.shown);
        startRun();
        ready(c.ready);
        LogCapture log;
        manager()->showRewarded(c.order);
        step();  // a splash rewarded video loads first and shows when loaded
        EXPECT_EQ(takenFrom(c.ready), c.shown);
        EXPECT_FALSE(log.said("Rewarded Ad is not Loaded"));
    }
}

TEST_F(FallBackChains, ARewardedChainWithNothingReadySaysSo) {
    for (RewardedOrder order :
         {RewardedOrder::VideoBannerSplash, RewardedOrder::BannerVideoSplash, RewardedOrder::SplashBannerVideo}) {
        startRun();
        ready({false, false, false});
        LogCapture log;
        manager()->showRewarded(order);
        // A single line means that the networks passed over on the way stayed silent. The
        // assertion also guards the read of the first line below.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text, " Rewarded Ad is not Loaded. ");
        EXPECT_FALSE(screen().coversTheGame());
    }
}

TEST_F(FallBackChains, AVideoNetworkThatDoesNotRunHereIsNeverReady) {
    settings.videoSupported = false;
    loadAdvertScene();
    // A second is allowed for loading, so that not being ready cannot be put down to a load still
    // under way.
    runFor(1);
    EXPECT_FALSE(manager()->networks.video->isReady());
    manager()->showInterstitialOrVideo();
    manager()->showVideoOrInterstitial();
    EXPECT_FALSE(video().isReady());
    EXPECT_FALSE(banner().interstitialIsLoaded());  // the interstitial showed instead
}

TEST_F(FallBackChains, AShownAdvertLoadsAgainOnceClosed) {
    // The waits of 0.6 seconds are just longer than this load time. The second wait starts after
    // closing, when the next load begins.
    settings.loadSeconds = 0.5f;
    loadAdvertScene();
    runFor(0.6f);
    ASSERT_TRUE(video().isReady());
    manager()->showVideo();
    EXPECT_FALSE(video().isReady());
    closeAdvert();
    runFor(0.6f);
    EXPECT_TRUE(video().isReady());
}

}  // namespace

namespace {

TEST(StandInNetworkSettings, TheEnvironmentListsTheNetworksThatHaveAdverts) {
    struct Case {
        const char* list;
        bool video, banner, splash;
        bool complains;
    };
    // A network missing from the list is switched off. A misspelt name is reported and passed over
    // without spoiling the rest: "splash,vidoe" still switches the splash network on and leaves
    // the video off.
    for (const Case& c : {Case{"video,banner,splash", true, true, true, false}, Case{"banner", false, true, false, false},
                          Case{"none", false, false, false, false}, Case{"", false, false, false, false},
                          Case{"splash,vidoe", false, false, true, true}}) {
        SCOPED_TRACE(c.list);
        LogCapture log(platform::LogLevel::Warning);
        const game::StandInNetworkSettings s = game::StandInNetworkSettings::fromNetworkList(c.list);
        EXPECT_EQ(s.videoHasAdverts, c.video);
        EXPECT_EQ(s.bannerHasAdverts, c.banner);
        EXPECT_EQ(s.splashHasAdverts, c.splash);
        EXPECT_EQ(log.said("no advert network is called 'vidoe'"), c.complains);
    }
}

}  // namespace
