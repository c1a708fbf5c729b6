/*
 * Checks the promoted-games panels: a picture that cycles or picks a game and opens its store
 * page, and a set of buttons shown half at a time. A test builds a menu from made-up games, lets
 * time pass in chosen frame lengths, and reads the sprite, index or active buttons. The set-up
 * callback runs inside the scene builder, before the first frame, so its values act like ones
 * stored in the scene. Pages opened by clicks are collected in the fixture's list.
 */
#include "AdsFixture.h"

#include "ads/CrossPromotionPicture.h"
#include "ads/CrossPromotionPlacement.h"
#include "ads/MoreGamesButtons.h"

#include <set>
#include "platform/gui/UiButton.h"
#include "platform/gui/UiImage.h"

using game::CrossPromotionPicture;
using game::MoreGamesButtons;

namespace {

class CrossPromotion : public AdsFixture {
protected:
    // Each game gets a texture of its own, so comparing sprites tells the games apart. The texture
    // name and the page address both end in the game's index, which lets a test work out the
    // expected page.
    static std::vector<game::PromotedGame> games(int count) {
        std::vector<game::PromotedGame> made;
        for (int i = 0; i < count; ++i)
            made.push_back({{std::make_shared<platform::Texture>("game" + std::to_string(i), 2, 2)},
                            "https://example.com/game" + std::to_string(i)});
        return made;
    }
    // A menu with the panels; `setUp` sets the picture's editor values.
    void loadMenu(int gameCount, const std::function<void(CrossPromotionPicture&)>& setUp = {}) {
        // The count and callback are captured by value because the engine keeps this builder after
        // loadMenu has returned.
        engine->scenes().add("Menu", [this, gameCount, setUp](platform::Engine& e) {
            panels = game::placeCrossPromotionPanels(e, games(gameCount), 4);
            if (setUp) setUp(*panels.picture);
        });
        engine->loadScene("Menu");
        step(2);
    }
    CrossPromotionPicture& picture() { return *panels.picture; }
    const platform::Sprite& shownPicture() { return picture().gameObject().getComponent<platform::UiImage>()->sprite(); }
    // The index must be from 0 to one less than the number of games, as nothing checks it here.
    bool shows(int game) { return shownPicture() == picture().gamePictures[static_cast<std::size_t>(game)]; }

    game::CrossPromotionPanels panels;
};

TEST_F(CrossPromotion, ThePictureCyclesEveryFiftyRealSecondsWhateverTheFrameRateOrGameSpeed) {
    for (float frame : {1 / 20.f, 1 / 60.f, 1 / 144.f}) {
        SCOPED_TRACE(frame);
        startRun();
        loadMenu(3);
        // A stopped game clock shows that the cycle counts real time. The checks then fall at
        // 49.5, 50.5 and 150.5 seconds: before the first change, just after it, and after the
        // changes at 100 and 150, which go from game 1 to 2 and back to 0.
        engine->clock().setTimeScale(0);
        ASSERT_TRUE(shows(0));
        runFor(49.5f, frame);
        EXPECT_TRUE(shows(0));
        runFor(1, frame);
        EXPECT_TRUE(shows(1));
        runFor(100, frame);
        EXPECT_TRUE(shows(0));  // wrapped round
    }
}

TEST_F(CrossPromotion, WithOnePictureCyclingKeepsShowingIt) {
    loadMenu(1);
    // Long enough for two changes, at 50 and 100 seconds, both of which have to wrap from index 0
    // to 0.
    runFor(120);
    EXPECT_TRUE(shows(0));
    EXPECT_EQ(picture().shownGame, 0);
}

TEST_F(CrossPromotion, WithNoCyclingNorRandomPickThePictureStaysAsTheSceneSetIt) {
    loadMenu(3, [](CrossPromotionPicture& p) {
        p.cyclesSmall = false;
        p.shownGame = 2;
        // An odd value that must come through 120 seconds untouched, which shows that the
        // countdown does not run at all when cycling is off.
        p.untilNextPicture = 7;
    });
    runFor(120);
    EXPECT_EQ(picture().shownGame, 2);
    EXPECT_EQ(picture().untilNextPicture, 7);
    // The picture component never assigned a sprite, so the image keeps the empty one it was
    // created with, although the index says 2.
    EXPECT_EQ(shownPicture(), platform::Sprite{});
}

TEST_F(CrossPromotion, ARandomPickIsOneOfTheGamesAndDoesNotHideOnTap) {
    std::set<int> picked;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        startRun();
        // The seed has to be set after startRun, since it belongs to the current engine, and
        // before the load, since the pick is made while the menu starts. Fixed seeds make the
        // picks repeatable.
        engine->random().seed(seed);
        loadMenu(3, [](CrossPromotionPicture& p) {
            p.cyclesSmall = false;
            p.randomGameEachLoad = true;
            p.hidesAfterTap = true;
        });
        ASSERT_GE(picture().shownGame, 0);
        ASSERT_LT(picture().shownGame, 3);
        EXPECT_TRUE(shows(picture().shownGame));
        // The set-up turned this on, so finding it off shows that the random pick overrides the
        // scene's value.
        EXPECT_FALSE(picture().hidesAfterTap);
        picked.insert(picture().shownGame);
    }
    // All three games must turn up over the twenty seeds. A pick stuck on one game, or one that
    // leaves out the last, would pass the range checks above but fail here.
    EXPECT_EQ(picked.size(), 3u);
}

TEST_F(CrossPromotion, AnIndexPastTheGamesStartsAtTheFirst) {
    loadMenu(3, [](CrossPromotionPicture& p) { p.shownGame = 9; });
    EXPECT_EQ(picture().shownGame, 0);
    EXPECT_TRUE(shows(0));
}

TEST_F(CrossPromotion, ATapOpensTheStorePageOfTheGameShown) {
    // Index 1 is within range and is kept at the start, so the page opened has to be that of the
    // second game and not the first.
    loadMenu(3, [](CrossPromotionPicture& p) { p.shownGame = 1; });
    picture().gameObject().getComponent<platform::UiButton>()->click();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/game1"});
    EXPECT_TRUE(picture().gameObject().getComponent<platform::UiImage>()->enabled());
}

TEST_F(CrossPromotion, AFullScreenPictureHidesAfterATapForFiftyThousandSeconds) {
    loadMenu(3, [](CrossPromotionPicture& p) { p.cyclesFullScreen = true; });
    // The set-up did not ask for hiding; full-screen cycling switches it on by itself.
    EXPECT_TRUE(picture().hidesAfterTap);
    picture().openStorePage();
    auto* image = picture().gameObject().getComponent<platform::UiImage>();
    auto* button = picture().gameObject().getComponent<platform::UiButton>();
    EXPECT_FALSE(image->enabled());
    EXPECT_FALSE(button->enabled());
    // One short frame at normal speed comes before the clock is sped up, so the pending call is
    // seen while almost none of its wait has passed.
    step(1, 0.2f);
    EXPECT_TRUE(picture().isInvoking("showPictureAgain"));
    // Frames are capped at a third of a second; a frame of game clock at a time scale
    // that covers the hours quickly.
    engine->clock().setTimeScale(1000);
    // At a scale of 1000, 49 real seconds give 49,000 game seconds, still short of 50,000. The
    // next 1.2 seconds bring the total to about 50,200 and the picture back.
    runFor(49.0f, 1 / 3.f);
    EXPECT_FALSE(image->enabled());
    runFor(1.2f, 1 / 3.f);
    EXPECT_TRUE(image->enabled());
    EXPECT_TRUE(button->enabled());
}

TEST_F(CrossPromotion, TheMoreGamesButtonsShowHalfAtATimeTheSecondHalfTakingTheOddOne) {
    for (int count : {5, 4}) {
        SCOPED_TRACE(count);
        startRun();
        loadMenu(count);
        MoreGamesButtons& buttons = *panels.buttons;
        auto shown = [&] {
            std::vector<bool> active;
            for (auto* b : buttons.gameButtons) active.push_back(b->activeSelf());
            return active;
        };
        // The first half is the count divided by two, rounded down: 5 games give 2 buttons and
        // then 3, while 4 games give 2 and 2.
        const std::vector<bool> first = count == 5 ? std::vector<bool>{true, true, false, false, false}
                                                   : std::vector<bool>{true, true, false, false};
        std::vector<bool> second = first;
        // Flipping gives the exact complement, so no button may be in both halves or in neither.
        second.flip();
        // The extra 0.05 seconds puts the checks at 4.05, 8.05 and 12.05, just past the multiples
        // of four seconds where rounding of frame times could tip the result.
        runFor(4.05f);
        EXPECT_EQ(shown(), first);
        runFor(4);
        EXPECT_EQ(shown(), second);
        runFor(4);
        EXPECT_EQ(shown(), first);
        // The first half is on show again here, so button 0 is active when it is clicked.
        buttons.gameButtons[0]->getComponent<platform::UiButton>()->click();
        EXPECT_EQ(opened.back(), "https://example.com/game0");
    }
}

}  // namespace
