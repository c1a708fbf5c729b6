/*
 * Sends finger events to the input system and checks the touches and events that a frame reports.
 * Calls such as pressTouch() queue what happened, and step() turns the queue into one phase per
 * touch for that frame. What cannot fit into one phase is held back for the next frame, so short
 * taps and quick repeated presses are not lost. An ended or cancelled touch stays listed for one
 * frame and is then dropped.
 */
#include "platform/input/InputFixture.h"
#include "support/LogCapture.h"

using namespace platform;

class TouchTest : public InputFixture {
protected:
    // Uses EXPECT because ASSERT needs a function that returns void. Should no touch exist,
    // touch(0) reports and reads Canceled, so the caller's comparison still runs.
    TouchPhase phaseOfOnlyTouch() const {
        EXPECT_EQ(input.touchCount(), 1);
        return input.touch(0).phase;
    }
};

TEST_F(TouchTest, TouchGoesThroughItsPhasesAndThenDisappears) {
    // Finger id 3 sits at index 0: touch() takes a place in the list, not a finger id.
    input.pressTouch(3, {100, 50});
    step();
    EXPECT_EQ(phaseOfOnlyTouch(), TouchPhase::Began);
    EXPECT_EQ(input.touch(0).fingerId, 3);
    EXPECT_EQ(input.touch(0).position, Vec2(100, 50));

    // A frame without events turns Began into Stationary, so Began lasts a single frame.
    step();
    EXPECT_EQ(phaseOfOnlyTouch(), TouchPhase::Stationary);

    input.moveTouch(3, {110, 40});
    step();
    EXPECT_EQ(phaseOfOnlyTouch(), TouchPhase::Moved);
    EXPECT_EQ(input.touch(0).position, Vec2(110, 40));
    EXPECT_EQ(input.touch(0).deltaPosition, Vec2(10, -10));

    // The delta belongs to one frame and must go back to zero once the finger rests, or code that
    // adds up deltas would drift.
    step();
    EXPECT_EQ(phaseOfOnlyTouch(), TouchPhase::Stationary);
    EXPECT_EQ(input.touch(0).deltaPosition, Vec2(0, 0));

    input.releaseTouch(3);
    step();
    EXPECT_EQ(phaseOfOnlyTouch(), TouchPhase::Ended);
    // A release carries no position, so the last known one is kept.
    EXPECT_EQ(input.touch(0).position, Vec2(110, 40));

    step();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(TouchTest, TapShorterThanAFrameIsSeenBeganThenEnded) {
    input.pressTouch(0, {10, 10});
    input.moveTouch(0, {12, 10});
    input.releaseTouch(0);
    step();
    EXPECT_EQ(phaseOfOnlyTouch(), TouchPhase::Began);
    // The move is merged into the press, so the touch begins at (12, 10), while the release waits
    // for the next frame.
    EXPECT_EQ(input.touch(0).position, Vec2(12, 10));
    step();
    EXPECT_EQ(phaseOfOnlyTouch(), TouchPhase::Ended);
    step();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(TouchTest, FingerPressedAgainRightAfterLiftingStartsANewTouchNextFrame) {
    input.pressTouch(1, {10, 10});
    step();
    input.releaseTouch(1);
    // One touch cannot be Ended and Began in the same frame. The first frame finishes the old
    // touch at (10, 10), and the new press comes a frame later at (500, 300).
    input.pressTouch(1, {500, 300});
    step();
    EXPECT_EQ(phaseOfOnlyTouch(), TouchPhase::Ended);
    EXPECT_EQ(input.touch(0).position, Vec2(10, 10));
    step();
    EXPECT_EQ(phaseOfOnlyTouch(), TouchPhase::Began);
    EXPECT_EQ(input.touch(0).position, Vec2(500, 300));
}

TEST_F(TouchTest, CancelAllTouchesCancelsEveryFingerIncludingOneJustPressed) {
    input.pressTouch(0, {10, 10});
    input.pressTouch(1, {20, 20});
    step();
    input.pressTouch(2, {30, 30});
    // Fingers 0 and 1 have had their Began frame, so they turn Canceled at once. Finger 2 has not,
    // so it shows Began first and Canceled a frame later; code that pairs beginnings with endings
    // relies on this.
    input.cancelAllTouches();
    step();
    ASSERT_EQ(input.touchCount(), 3);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(input.touch(1).phase, TouchPhase::Canceled);
    EXPECT_EQ(input.touch(2).phase, TouchPhase::Began);
    step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).fingerId, 2);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Canceled);
    step();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(TouchTest, FrameEventsKeepTheirOrderAndFoldMovesOfOneFinger) {
    input.pressTouch(0, {10, 10});
    step();
    input.moveTouch(0, {11, 10});
    input.pressTouch(1, {50, 50});
    // This second move of finger 0 updates the event of its first move instead of adding one. The
    // merged event keeps its place before finger 1's press but has the final position (15, 12).
    input.moveTouch(0, {15, 12});
    input.releaseTouch(0);
    step();

    const auto& events = input.touchEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].fingerId, 0);
    EXPECT_EQ(events[0].phase, TouchPhase::Moved);
    EXPECT_EQ(events[0].position, Vec2(15, 12));
    EXPECT_EQ(events[1].fingerId, 1);
    EXPECT_EQ(events[1].phase, TouchPhase::Began);
    EXPECT_EQ(events[2].fingerId, 0);
    EXPECT_EQ(events[2].phase, TouchPhase::Ended);
    EXPECT_EQ(events[2].position, Vec2(15, 12));

    // The events belong to one frame; a quiet step leaves the list empty.
    step();
    EXPECT_TRUE(input.touchEvents().empty());
}

TEST_F(TouchTest, TouchesKeepTheOrderTheirFingersWentDown) {
    input.pressTouch(7, {1, 1});
    input.pressTouch(2, {2, 2});
    step();
    input.releaseTouch(7);
    input.pressTouch(5, {3, 3});
    // In this step finger 7 is still listed as Ended. The second step removes it, and the others
    // close up in the order they went down, not by finger id.
    step();
    step();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touch(0).fingerId, 2);
    EXPECT_EQ(input.touch(1).fingerId, 5);
}

TEST_F(TouchTest, OutOfOrderFingerEventsAreReportedAndLoseNothing) {
    LogCapture log;
    // Moving or lifting a finger that is not down, and a negative finger id, create no touch but
    // are logged.
    input.moveTouch(4, {1, 1});
    input.releaseTouch(4);
    input.pressTouch(-1, {1, 1});
    step();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_TRUE(log.said("finger 4 moved without being pressed"));
    EXPECT_TRUE(log.said("finger 4 lifted without being pressed"));
    EXPECT_TRUE(log.said("finger -1"));

    input.pressTouch(4, {1, 1});
    step();
    // With no release between, a second press is taken as a move: the touch survives and jumps to
    // (9, 9).
    input.pressTouch(4, {9, 9});
    step();
    EXPECT_TRUE(log.said("pressed again while down"));
    EXPECT_EQ(phaseOfOnlyTouch(), TouchPhase::Moved);
    EXPECT_EQ(input.touch(0).position, Vec2(9, 9));
}

TEST_F(TouchTest, TouchIndexOutOfRangeIsReportedAndReadsCancelled) {
    LogCapture log;
    step();
    // A bad index gives a cancelled touch instead of reading outside the list, and leaves one log
    // line per call.
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(input.touch(-1).phase, TouchPhase::Canceled);
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(TouchTest, ScreenSizeRefusesSizesWithoutPixels) {
    EXPECT_EQ(input.screenWidth(), 1280);
    EXPECT_EQ(input.screenHeight(), 720);
    input.setScreenSize(800, 480);
    EXPECT_EQ(input.screenSize(), Vec2(800, 480));
    LogCapture log;
    // One bad side refuses the whole size. The width of 800 and the height of 480 stay together.
    input.setScreenSize(0, 480);
    EXPECT_EQ(input.screenSize(), Vec2(800, 480));
    EXPECT_TRUE(log.said("refused"));
}
