/*
 * Exercises how fingers going down, lifting and being cancelled on the sprint, pass, shot and
 * tackle buttons turn into actions. A press needs a step before its flag shows, and the action
 * comes from the release, in the step after the finger lifts. The tests therefore alternate input
 * calls with steps and then look at flags, clips and who holds the ball. Looped cases share one
 * engine and ball, so each one clears its objects and takes another step before the next begins.
 */
#include "HumanTeamFixture.h"
#include "match/ClipNames.h"

using game::Player;
using platform::Rect;
using platform::Vec3;

using TouchScanTest = HumanTeamFixture;

TEST_F(TouchScanTest, AHeldSprintFingerSwallowsAPassOrShotRelease) {
    enum class Sprint { None, DownFirst, DownSecond };
    struct Case {
        const char* name;
        // A pointer to member, because the button's rectangle is read from the player, and each
        // case makes a new one.
        Rect Player::*button;
        Sprint sprint;
        bool kicks;
    };
    const Case cases[] = {
        {"pass alone", &Player::passButtonRect, Sprint::None, true},
        {"shot alone", &Player::shootButtonRect, Sprint::None, true},
        {"pass after the sprint finger", &Player::passButtonRect, Sprint::DownFirst, false},
        {"pass before the sprint finger", &Player::passButtonRect, Sprint::DownSecond, false},
        {"shot after the sprint finger", &Player::shootButtonRect, Sprint::DownFirst, false},
        {"shot before the sprint finger", &Player::shootButtonRect, Sprint::DownSecond, false},
    };
    constexpr int sprintFinger = 0, kickFinger = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRun();
        Player& player = addPlayer({0, 0, 0});
        platform::GameObject& mate = addStatue({20, 0, 0});
        startScene();
        giveBall(player.gameObject());
        // The steps between the presses fix the order: DownFirst puts the sprint finger down a
        // frame before the kicking finger, DownSecond a frame after it.
        if (c.sprint == Sprint::DownFirst) press(sprintFinger, player.sprintButtonRect);
        step();
        press(kickFinger, player.*c.button);
        step();
        if (c.sprint == Sprint::DownSecond) press(sprintFinger, player.sprintButtonRect);
        step();
        input.releaseTouch(kickFinger);
        // A kick waits for the foot to meet the ball, so half a second passes before the holder is
        // checked.
        step(30);

        EXPECT_EQ(holds(player), !c.kicks);
        if (c.sprint != Sprint::None) {
            EXPECT_TRUE(player.sprintButtonPressed);
            // The sprint finger is still down at this point and would otherwise carry over into
            // the next case.
            input.releaseTouch(sprintFinger);
        }
        removeFromPitch(player.gameObject());
        removeFromPitch(mate);
        step(2);
    }
}

// Finger 0 rests on the joystick and finger 1 on sprint. Lifting finger 0 clears the sprint flag
// in that frame although finger 1 never moved; the next frame finds finger 1 still down and raises
// it again.
TEST_F(TouchScanTest, LiftingAnotherFingerReleasesTheSprintForOneFrame) {
    Player& player = addPlayer({0, 0, 0});
    startScene();
    giveBall(player.gameObject());
    input.pressTouch(0, joystick.restRect().center());
    step();
    press(1, player.sprintButtonRect);
    step();
    ASSERT_TRUE(player.sprintButtonPressed);

    input.releaseTouch(0);
    step();
    EXPECT_FALSE(player.sprintButtonPressed);
    step();
    EXPECT_TRUE(player.sprintButtonPressed);
}

TEST_F(TouchScanTest, ACancelledTouchLetsGoOfEveryButtonButTheTackle) {
    for (const bool withBall : {false, true}) {
        SCOPED_TRACE(withBall ? "holding the ball" : "without the ball");
        resetRun();
        Player& player = addPlayer({0, 0, 0});
        startScene();
        putBall({0, 0, 10});
        if (withBall) giveBall(player.gameObject());
        // The flags are raised directly, with no finger on the buttons, so it is the cancelled
        // touch alone that has to clear them.
        player.sprintButtonPressed = player.passButtonPressed = player.shootButtonPressed = true;
        player.tackleButtonPressed = true;
        pressOnThePitch(3);
        step();
        input.cancelTouch(3);
        step();

        EXPECT_FALSE(player.sprintButtonPressed);
        EXPECT_FALSE(player.passButtonPressed);
        EXPECT_FALSE(player.shootButtonPressed);
        EXPECT_TRUE(player.tackleButtonPressed);
        EXPECT_EQ(holds(player), withBall) << "nothing was kicked";
        removeFromPitch(player.gameObject());
        step();
    }
}

TEST_F(TouchScanTest, ATackleNeedsThreeSecondsSinceTheLastAndTheHolderWithinOne) {
    struct Case {
        float secondsSinceLast;
        float distance;
        bool tackles;
    };
    // Both limits are probed from either side: 2.9 seconds is too soon and 3.1 is enough, while
    // 0.9 is near enough and exactly 1.0 is already too far.
    for (const Case c : {Case{2.9f, 0.9f, false}, Case{3.1f, 0.9f, true}, Case{3.1f, 1.0f, false}}) {
        SCOPED_TRACE(testing::Message() << c.secondsSinceLast << " s, " << c.distance << " away");
        resetRun();
        // The holder faces +x, so the ball sits 0.5 in front of him, within 0.5 of the tackler:
        // the tackler does not need to run to it.
        platform::GameObject& holder = addOpponent({0, 0, 0});
        holder.transform().setEulerAngles({0, 90, 0});
        Player& player = addPlayer({c.distance, 0, 0});
        startScene();
        giveBall(holder);
        step();
        press(0, player.tackleButtonRect);
        step();
        ASSERT_TRUE(player.tackleButtonPressed);
        // The release is handled in the next step, when the clock reads one frame later.
        // Back-dating from that moment makes the gap exactly the case's number of seconds.
        const float releaseTime = engine.clock().time() + frame;
        player.lastTackleTime = releaseTime - c.secondsSinceLast;
        input.releaseTouch(0);
        step();

        EXPECT_FALSE(player.tackleButtonPressed);
        // The slide-tackle clip is looked for on the holder who loses the ball, not on the player
        // who tackles.
        EXPECT_EQ(clipsOf(holder).isPlaying(game::OutfieldClipNames::slideTackle), c.tackles);
        EXPECT_EQ(holds(player), c.tackles);
        if (c.tackles) {
            EXPECT_FLOAT_EQ(player.lastTackleTime, releaseTime);
        }
        EXPECT_FLOAT_EQ(player.transform().position().x, c.distance) << "close enough not to run";
        removeFromPitch(player.gameObject());
        removeFromPitch(holder);
        step();
    }
}

// The ball's own lock is separate from the tackler's waiting time. Here the tackler is near
// enough, so the clip plays and lastTackleTime is stamped, yet the ball stays with the holder; he
// must wait again before another try.
TEST_F(TouchScanTest, ATackleTheBallRefusesStillCountsAsAnAttempt) {
    platform::GameObject& holder = addOpponent({0, 0, 0});
    holder.transform().setEulerAngles({0, 90, 0});
    Player& player = addPlayer({0.9f, 0, 0});
    startScene();
    step(120);
    giveBall(holder);
    // The ball changed hands by a tackle a moment ago: it will not change again for 2 seconds.
    matchBall.lastTime = engine.clock().time();
    press(0, player.tackleButtonRect);
    step();
    input.releaseTouch(0);
    step();

    EXPECT_TRUE(clipsOf(holder).isPlaying(game::OutfieldClipNames::slideTackle));
    EXPECT_FALSE(holds(player));
    EXPECT_FLOAT_EQ(player.lastTackleTime, engine.clock().time());
}

// The released pass finger ends the scan: read on, it would start a shot too, since a kick is
// pending while the pass waits for the foot.
TEST_F(TouchScanTest, APassReleaseEndsTheScanWithOnePassAndNoShot) {
    Player& player = addPlayer({0, 0, 0});
    addStatue({20, 0, 0});
    startScene();
    giveBall(player.gameObject());
    // Counted beforehand so that only sounds made after this point are compared.
    const int kicksBefore = timesPlayed("kick");
    press(0, player.passButtonRect);
    step();
    input.releaseTouch(0);
    step();
    EXPECT_TRUE(clipsOf(player.gameObject()).isPlaying(game::OutfieldClipNames::pass));
    EXPECT_FALSE(clipsOf(player.gameObject()).isPlaying(game::OutfieldClipNames::shot));
    stepUntilBallIsFree();
    // Time for a second, unwanted kick to show up after the pass has left the foot.
    step(30);

    EXPECT_FALSE(holds(player));
    EXPECT_EQ(timesPlayed("kick"), kicksBefore + 1) << "one kick, the pass's";
    EXPECT_FALSE(matchBall.isKicked) << "a ground pass, not a shot";
    EXPECT_GT(ballVelocity().x, 0.0f) << "toward the team-mate";
    EXPECT_NEAR(ballVelocity().y, 0.0f, 1e-3f) << "no shot's lift";
}

// A keeper's hand keeps the ball through a stop of play, so only the check of live play stands
// between a tackle and the ball; in live play the same tackle takes it.
TEST_F(TouchScanTest, ATackleIsRefusedWhilePlayIsNotLive) {
    for (const bool live : {false, true}) {
        SCOPED_TRACE(live ? "live play" : "play stopped");
        resetRun();
        // Facing the tackler, so that in live play the ball sits between them and he need not run.
        platform::GameObject& hand = engine.createObject("KeeperHand");
        hand.setTag(game::SceneTags::hand);
        hand.transform().setEulerAngles({0, 90, 0});
        Player& player = addPlayer({0.9f, 0, 0});
        startScene();
        giveBall(hand);
        match().playIsLive = live;
        press(0, player.tackleButtonRect);
        step();
        // Twice the required gap, so the waiting time cannot be the reason for a refusal and only
        // the state of play differs between the two runs.
        const float lastBefore = engine.clock().time() - 2 * Player::secondsBetweenTackles;
        player.lastTackleTime = lastBefore;
        input.releaseTouch(0);
        step();

        EXPECT_FALSE(player.tackleButtonPressed);
        EXPECT_EQ(holds(player), live);
        // Unlike a tackle that the ball refuses, one made while play is stopped does not count as
        // an attempt: the stored time is left alone.
        EXPECT_EQ(player.lastTackleTime != lastBefore, live);
        match().playIsLive = true;
        removeFromPitch(player.gameObject());
        // In the stopped case the ball still belongs to the hand, so the owner is cleared before
        // the hand is destroyed; otherwise the ball would keep a pointer to a destroyed object.
        matchBall.ownerPlayer = nullptr;
        engine.destroy(hand);
        step();
    }
}
