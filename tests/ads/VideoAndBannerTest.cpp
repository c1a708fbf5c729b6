/*
 * Checks what is logged when a video ends and where the banner is placed. The video tests set how
 * showing will go, watch for a chosen time, close the advert and look for one line at the matching
 * level. The banner tests ask for a layout, let a frame pass while the banner loads, and compare
 * its computed rectangle with fixed numbers. Hiding and showing leave the chosen layout alone,
 * which later tests rely on when they show the banner again without naming one.
 */
#include "AdsFixture.h"

#include "platform/gui/UiRect.h"

using game::BannerLayout;
using platform::LogLevel;
using platform::Rect;

namespace {

using VideoResults = AdsFixture;
using Banners = AdsFixture;

TEST_F(VideoResults, EachEndOfAVideoWritesItsOwnLineAtItsOwnLevel) {
    struct Case {
        const char* name;
        bool failsToShow;
        float watchedSeconds;
        LogLevel level;
        const char* line;
    };
    // Closing after 5 seconds counts as a skip, while 15.5 seconds are enough to finish. The
    // failing case is never watched, so its time is 0.
    for (const Case& c : {Case{"fails", true, 0, LogLevel::Error, "Video failed to show"},
                          Case{"skipped", false, 5, LogLevel::Warning, "Video was skipped - Do NOT reward the player"},
                          Case{"finished", false, 15.5f, LogLevel::Info, "Video completed - Offer a reward to the player"}}) {
        // Both ways of asking for a video must end in the same lines, so a rewarded video is told
        // apart by its placement and not by its log.
        for (bool rewarded : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (rewarded ? " rewarded" : ""));
            settings.videoFailsToShow = c.failsToShow;
            startRun();
            loadAdvertScene();
            LogCapture log(LogLevel::Info);
            if (rewarded)
                manager()->showRewardedVideo();
            else
                manager()->showVideo();
            // A video that fails to show never covers the screen, so there is nothing to watch or
            // close.
            if (!c.failsToShow) {
                runFor(c.watchedSeconds);
                screen().closeFullScreen();
            }
            step(2);
            // Lines at other levels are left out, so a result logged at the wrong level fails the
            // count. The count also guards the read of the first line.
            const auto lines = log.at(c.level);
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].text, c.line);
        }
    }
}

TEST_F(VideoResults, TheVideoPlaysOnThePlacementAskedFor) {
    loadAdvertScene();
    manager()->showVideo();
    EXPECT_NE(screen().caption->text().find("rewardedVideo"), std::string::npos);
}

// The banner's rectangle on the 1280 x 720 screen.
Rect bannerRect(game::AdvertScreen& screen) { return screen.bannerPlace->layoutIn(Rect(0, 0, 1280, 720), 1); }

TEST_F(Banners, EachOfTheTwelveLayoutsPutsTheBannerInItsPlace) {
    struct Case {
        BannerLayout layout;
        Rect rect;
    };
    // The banner is 360 x 56, so its left edge is (1280 - 360) / 2 = 460 when centred and 1280 -
    // 360 = 920 at the right, and its top is 720 - 56 = 664 at the bottom. A full-width banner
    // starts at 0 and spans 1280, so its left, centre and right layouts share one rectangle.
    const Case cases[] = {
        {BannerLayout::TopCenter, {460, 0, 360, 56}},
        {BannerLayout::TopRight, {920, 0, 360, 56}},
        {BannerLayout::TopLeft, {0, 0, 360, 56}},
        {BannerLayout::BottomCenter, {460, 664, 360, 56}},
        {BannerLayout::BottomRight, {920, 664, 360, 56}},
        {BannerLayout::BottomLeft, {0, 664, 360, 56}},
        {BannerLayout::FullWidthTopCenter, {0, 0, 1280, 56}},
        {BannerLayout::FullWidthTopRight, {0, 0, 1280, 56}},
        {BannerLayout::FullWidthTopLeft, {0, 0, 1280, 56}},
        {BannerLayout::FullWidthBottomCenter, {0, 664, 1280, 56}},
        {BannerLayout::FullWidthBottomRight, {0, 664, 1280, 56}},
        {BannerLayout::FullWidthBottomLeft, {0, 664, 1280, 56}},
    };
    loadAdvertScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.layout));
        // The scene is loaded once for all the cases, so from the second case on this also tests
        // that a new banner replaces the one on show.
        manager()->showBannerAt(c.layout);
        // The layout is recorded at once, while the banner itself needs a frame to load.
        EXPECT_EQ(banner().bannerLayout(), c.layout);
        EXPECT_FALSE(screen().bannerShows());  // until the new banner has loaded
        step();
        ASSERT_TRUE(screen().bannerShows());
        const Rect r = bannerRect(screen());
        EXPECT_FLOAT_EQ(r.x, c.rect.x);
        EXPECT_FLOAT_EQ(r.y, c.rect.y);
        EXPECT_FLOAT_EQ(r.width, c.rect.width);
        EXPECT_FLOAT_EQ(r.height, c.rect.height);
        // Full-width layouts use a separate set of wide pictures, and a fresh banner begins with
        // the first of its set.
        const auto& pictures = game::spansTheWidth(c.layout) ? screen().houseAdverts.wideBanners
                                                              : screen().houseAdverts.banners;
        EXPECT_EQ(screen().bannerPicture->sprite(), pictures[0]);
    }
}

TEST_F(Banners, HidingKeepsTheLayoutForTheNextShow) {
    loadAdvertScene();
    manager()->showBannerAt(BannerLayout::TopLeft);
    step();
    manager()->hideBanner();
    EXPECT_FALSE(screen().bannerShows());
    manager()->showBanner();
    // No frame passes after the call, so the banner must come back without loading again.
    EXPECT_TRUE(screen().bannerShows());
    EXPECT_EQ(banner().bannerLayout(), BannerLayout::TopLeft);
    // A left edge of 0 shows that the banner was placed again as asked; a centred one would start
    // at 460.
    EXPECT_FLOAT_EQ(bannerRect(screen()).x, 0);
}

TEST_F(Banners, TheSplashBannerOnlyHidesTheBannerNetworksOne) {
    loadAdvertScene();
    manager()->showBannerAt(BannerLayout::BottomCenter);
    step();
    manager()->showSplashBanner();
    EXPECT_FALSE(screen().bannerShows());
    EXPECT_EQ(banner().bannerLayout(), BannerLayout::BottomCenter);
    // A banner that was loading would appear after a frame, as it does in the layout test. Still
    // seeing none shows that the splash call brings no banner of its own.
    step();
    EXPECT_FALSE(screen().bannerShows());
}

TEST_F(Banners, ANetworkWithNothingToShowShowsNoBanner) {
    settings.bannerHasAdverts = false;
    loadAdvertScene();
    manager()->showBannerAt(BannerLayout::TopCenter);
    // A second is far longer than the single frame a banner needs here, so an empty place means
    // that nothing came and not that it is late.
    runFor(1);
    manager()->showBanner();
    EXPECT_FALSE(screen().bannerShows());
}

TEST_F(Banners, TheStartUpLayoutAndUnitsAreTheManagersOrTheNetworksTestUnits) {
    for (bool testUnits : {false, true}) {
        startRun();
        engine->scenes().add(advertScene, [this, testUnits](platform::Engine& e) {
            game::AdvertManager& m = game::placeAdvertManager(e, houseAdverts(), settings);
            // These fields have to be set in the builder, because the manager hands its units and
            // layout to the banner network as it starts.
            m.useBannerNetworkTestUnits = testUnits;
            m.bannerUnit = "real-banner";
            m.interstitialUnit = "real-interstitial";
            m.rewardedUnit = "real-rewarded";
            m.bannerLayout = BannerLayout::FullWidthTopLeft;
        });
        loadAdvertScene();
        EXPECT_EQ(banner().units().banner, testUnits ? "standin-test-banner" : "real-banner");
        EXPECT_EQ(banner().units().interstitial, testUnits ? "standin-test-interstitial" : "real-interstitial");
        EXPECT_EQ(banner().units().rewarded, testUnits ? "standin-test-rewarded" : "real-rewarded");
        // The switch to test units replaces the three unit names and leaves the layout as the
        // manager has it.
        EXPECT_EQ(banner().bannerLayout(), BannerLayout::FullWidthTopLeft);
    }
}

}  // namespace
