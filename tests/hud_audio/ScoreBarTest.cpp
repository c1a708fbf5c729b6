/*
 * Checks how the bar hides during a pause: it moves up by two units, taking its child label along,
 * and the canvas of its UI texts is switched off. Each test changes the match, steps the engine
 * and reads the places of the bar and the label.
 */
#include "ScoreBarFixture.h"

#include "hud_audio/ScoreBar.h"
#include "hud_audio/ScoreLabel.h"
#include "platform/gui/UiCanvas.h"
#include "platform/gui/ViewportText.h"

using platform::Vec3;

// The bar with a score label under it and the canvas of its UI texts.
class ScoreBarTest : public ScoreBarFixture {
protected:
    ScoreBarTest() {
        scoreBar.matchState = &match;
        scoreBar.uiTextCanvas = &canvas;
        canvas.addComponent<platform::UiCanvas>();
        score.transform().setLocalPosition({0.57f, 0.96f, 3});
        score.addComponent<platform::ViewportText>();
    }
    platform::GameObject& bar = object("ScoreBar");
    game::ScoreBar& scoreBar = bar.addComponent<game::ScoreBar>();
    platform::GameObject& score = object("Score", &bar);
    platform::GameObject& canvas = object("ScoreBarTexts", &bar);
};

TEST_F(ScoreBarTest, TheBarIsOutOfSightWhilePausedAndBackWhenPlayResumes) {
    step();
    EXPECT_EQ(bar.transform().position(), game::ScoreBar::shownPlace);
    EXPECT_TRUE(canvas.activeSelf());

    match.paused = true;
    step();
    EXPECT_EQ(bar.transform().position(), (Vec3{0, 2, 0}));
    // Above the top of the screen, children and all.
    EXPECT_GT(score.transform().position().y, 1);
    EXPECT_FALSE(canvas.activeSelf());
    // Further paused frames must not add up: the bar stays at 2 and does not climb by 2 a frame.
    step(5);
    EXPECT_EQ(bar.transform().position(), (Vec3{0, 2, 0}));

    match.paused = false;
    step();
    EXPECT_EQ(bar.transform().position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(score.transform().position(), (Vec3{0.57f, 0.96f, 3}));
    EXPECT_TRUE(canvas.activeSelf());
}

TEST_F(ScoreBarTest, APausedBarStaysOutOfSightWhenItsLabelsMoveForTheHalf) {
    // This label places itself for the half, at a local height of 0.89. Under the raised bar that
    // comes to 2.89, still above the screen's top at 1, whereas a world height of 0.89 would bring
    // it back into view.
    auto& label = score.addComponent<game::ScoreLabel>();
    label.matchState = &match;
    label.showsPlayerGoals = true;
    match.paused = true;
    match.firstHalf = false;
    stepPastAPhysicsStep();
    EXPECT_GT(score.transform().position().y, 1);
}
