/*
 * Checks the tint's triangle wave alone against hand-worked values, then runs an engine for ninety
 * frames and compares a picture's green and blue with that same wave at the clock's time.
 */
#include "human_team/FlashingTint.h"
#include "platform/core/Engine.h"
#include "platform/gui/Gui.h"
#include "platform/gui/ViewportPicture.h"
#include "platform/input/Input.h"

#include <gtest/gtest.h>

using game::FlashingTint;

TEST(FlashingTintTest, PingPongRisesToItsLengthAndFallsBack) {
    struct Case {
        float t, length, expected;
    };
    // The wave repeats after twice its length: over 0.25, a time of 10.6 is 21 periods of 0.5 plus
    // 0.1, still rising, so 0.1.
    const Case cases[] = {
        {0, 0.5f, 0},       {0.2f, 0.5f, 0.2f}, {0.5f, 0.5f, 0.5f}, {0.7f, 0.5f, 0.3f},
        {1.0f, 0.5f, 0},    {1.3f, 0.5f, 0.3f}, {0.1f, 0.25f, 0.1f}, {0.35f, 0.25f, 0.15f},
        {0.5f, 0.25f, 0},   {10.6f, 0.25f, 0.1f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(FlashingTint::pingPong(c.t, c.length), c.expected, 1e-4f) << "t " << c.t << " over " << c.length;
}

// Green swings over a second, blue over half a second; red and alpha stay full.
TEST(FlashingTintTest, TintsTheScreenPictureByTheGameClock) {
    platform::Engine engine;
    platform::Input& input = engine.addSystem<platform::Input>();
    engine.addSystem<platform::Gui>(engine, input);
    platform::GameObject& object = engine.createObject("Badge");
    auto& picture = object.addComponent<platform::ViewportPicture>();
    object.addComponent<FlashingTint>();
    for (int frame = 1; frame <= 90; ++frame) {
        engine.step(1 / 60.f);
        const float t = engine.clock().time();
        SCOPED_TRACE("at " + std::to_string(t) + " s");
        const platform::Color c = picture.color();
        EXPECT_FLOAT_EQ(c.r, 1);
        EXPECT_NEAR(c.g, FlashingTint::pingPong(t, 0.5f), 1e-5f);
        EXPECT_NEAR(c.b, FlashingTint::pingPong(t, 0.25f), 1e-5f);
        EXPECT_FLOAT_EQ(c.a, 1);
        if (frame == 45) {  // 0.75 s: green on its way down, blue at the bottom
            // Fixed numbers, so a mistake in pingPong cannot cancel itself out here: green is 1 -
            // 0.75 = 0.25, and blue is 0.75 - 0.5 = 0.25.
            EXPECT_NEAR(c.g, 0.25f, 1e-4f);
            EXPECT_NEAR(c.b, 0.25f, 1e-4f);
        }
    }
}
