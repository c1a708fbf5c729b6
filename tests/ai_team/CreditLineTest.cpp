/*
 * Presses and lifts touches with one striker on the pitch, then checks the text the GUI drew and
 * the striker's own flag.
 */
#include "AiTeamFixture.h"

namespace {

class CreditLineTest : public AiTeamFixture {
protected:
    // The striker member is initialised before this body runs, so this step already includes it.
    CreditLineTest() { step(); }

    bool creditShown() const {
        const platform::DrawList& drawn = gui.drawList();
        for (const platform::DrawCommand& command : drawn.commands())
            if (command.kind == platform::DrawKind::Text && drawn.textOf(command) == game::ComputerStriker::creditLine)
                return true;
        return false;
    }
    void pressFingers(int count) {
        for (int finger = 0; finger < count; ++finger) input.pressTouch(finger, {100.0f + 150 * finger, 300});
    }
    void liftFingers(int count) {
        for (int finger = 0; finger < count; ++finger) input.releaseTouch(finger);
    }

    game::ComputerStriker& striker = addStriker({10, 0, 0});
};

TEST_F(CreditLineTest, SixFingersShowItUntilThreeSecondsAfterTheyLift) {
    EXPECT_FALSE(creditShown());
    pressFingers(6);
    step();
    EXPECT_TRUE(creditShown());
    runFor(1.0f);
    EXPECT_TRUE(creditShown());

    liftFingers(6);
    step();
    // With the step above this makes about 2.92 seconds since the lift; the later 0.2 brings it to
    // about 3.12, so the two checks straddle the three-second limit.
    runFor(2.9f);
    EXPECT_TRUE(creditShown());
    EXPECT_TRUE(striker.creditAllowed);
    runFor(0.2f);
    EXPECT_FALSE(creditShown());
    EXPECT_FALSE(striker.creditAllowed);
}

TEST_F(CreditLineTest, FiveFingersDoNot) {
    // One finger short of the count that shows the line, held for a full second.
    pressFingers(5);
    runFor(1.0f);
    liftFingers(5);
    step();
    EXPECT_FALSE(creditShown());
    EXPECT_FALSE(striker.creditAllowed);
}

}  // namespace
