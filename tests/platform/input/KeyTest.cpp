/*
 * Feeds key changes into the engine's input and checks what a frame sees of them. setKey() queues
 * a change, step() begins the next frame, and the getters answer for that frame. getKey() tells
 * whether a key is held, while getKeyDown() is true just for the frame of a new press.
 */
#include "platform/input/InputFixture.h"
#include "support/LogCapture.h"

using namespace platform;

using KeyTest = InputFixture;

TEST_F(KeyTest, KeyDownOnlyInTheFrameOfThePress) {
    input.setKey(Key::K, true);
    step();
    EXPECT_TRUE(input.getKey(Key::K));
    EXPECT_TRUE(input.getKeyDown(Key::K));
    EXPECT_FALSE(input.getKeyDown(Key::A));

    // Platforms send the same key-down repeatedly while a key is held, so a second true without a
    // false between must not count as a press.
    input.setKey(Key::K, true);  // key repeat is no new press
    step();
    EXPECT_TRUE(input.getKey(Key::K));
    EXPECT_FALSE(input.getKeyDown(Key::K));

    input.setKey(Key::K, false);
    step();
    EXPECT_FALSE(input.getKey(Key::K));
    EXPECT_FALSE(input.getKeyDown(Key::K));
}

TEST_F(KeyTest, KeyTappedBetweenTwoFramesIsNotLost) {
    input.setKey(Key::B, true);
    // The release must wait one frame. Applied at once, it would erase the press before game code
    // could see it.
    input.setKey(Key::B, false);
    step();
    EXPECT_TRUE(input.getKeyDown(Key::B));
    EXPECT_TRUE(input.getKey(Key::B));
    // No new event is sent here; the release held back from the last frame takes effect.
    step();
    EXPECT_FALSE(input.getKeyDown(Key::B));
    EXPECT_FALSE(input.getKey(Key::B));
}

TEST_F(KeyTest, EscapeIsTheBackKey) {
    step();
    EXPECT_FALSE(input.backKeyDown());
    input.setKey(Key::Escape, true);
    step();
    EXPECT_TRUE(input.backKeyDown());
    // Escape is still held in this step, yet the back key reads false, so holding it does not go
    // back repeatedly.
    step();
    EXPECT_FALSE(input.backKeyDown());
}

TEST_F(KeyTest, KeyOutsideTheListIsReported) {
    LogCapture log;
    input.setKey(Key::Count, true);
    step();
    EXPECT_FALSE(input.getKey(Key::Count));
    EXPECT_TRUE(log.said("no key number"));
}
