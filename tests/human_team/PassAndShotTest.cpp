/*
 * Checks how a player's passes, shots and lofted passes leave the foot: who receives, how hard and
 * how steeply the ball goes, and when. A test sets up players, starts the scene, gives one of them
 * the ball and triggers the kick, which only happens after a wait. It therefore steps frames until
 * the ball is free, then turns the ball's velocity into an impulse by multiplying by its mass.
 * Tests that loop over cases reset the run first and take their players off the pitch afterwards.
 */
#include "HumanTeamFixture.h"
#include "match/ClipNames.h"

#include <cmath>
#include <optional>

using game::Player;
using platform::Vec3;

using PassAndShotTest = HumanTeamFixture;

namespace {
// Degrees above the horizontal.
float liftDegrees(Vec3 v) {
    // The angle between the vector and its horizontal part, so (1, 1, 0) gives 45 and a downward
    // vector a negative angle.
    return std::atan2(v.y, std::sqrt(v.x * v.x + v.z * v.z)) * 180.0f / 3.14159265f;
}
}  // namespace

TEST_F(PassAndShotTest, TheMostAdvancedTeamMateBetweenTwoAndEightyAwayReceives) {
    struct Case {
        const char* name;
        std::vector<Vec3> mates;  // the passer stands at the origin
        // Index into the mates, or empty when no pass may happen. How advanced a mate is goes by x
        // alone: (30, 0, 40) beats (10, 0, 17.3). The distance limits exclude their ends, and (79,
        // 0, 30) is out because it lies 84.5 away.
        std::optional<int> receiver;
    };
    const Case cases[] = {
        {"the more advanced of two", {{10, 0, 17.320508f}, {30, 0, 40}}, 1},
        {"2.0 away is too near", {{2.0f, 0, 0}}, std::nullopt},
        {"2.1 away is far enough", {{2.1f, 0, 0}}, 0},
        {"80.0 away is too far", {{80.0f, 0, 0}}, std::nullopt},
        {"too far is skipped for one behind", {{79.0f, 0, 30}, {-20, 0, 0}}, 1},
        {"on equal x the earlier", {{15, 0, 5}, {15, 0, -5}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRun();
        Player& passer = addPlayer({0, 0, 0});
        std::vector<platform::GameObject*> mates;
        for (Vec3 at : c.mates) mates.push_back(&addStatue(at));
        startScene();
        giveBall(passer.gameObject());
        // Stopped dead, so that a case without a receiver can compare the velocity with an exact
        // zero.
        body.setVelocity({});
        const int kicksBefore = timesPlayed("kick");
        passer.passBall();
        // Cases without a receiver come through here too and still hold the ball afterwards, so
        // this helper has to return even when the ball never gets free.
        stepUntilBallIsFree();

        if (c.receiver) {
            // With the passer at the origin, the mate's position is also the vector to him. For
            // (30, 0, 40) its length is 50, which asks for an impulse of 50 * 95 = 4750.
            const Vec3 to = c.mates[static_cast<std::size_t>(*c.receiver)];
            const Vec3 impulse = ballVelocity() * ballMass;
            EXPECT_NEAR(impulse.magnitude(), to.magnitude() * 95.0f, 0.05f) << "95 per unit of distance";
            EXPECT_GT(Vec3::dot(impulse.normalized(), to.normalized()), 0.99999f);
            EXPECT_GT(Vec3::dot(passer.transform().forward(), to.normalized()), 0.99999f) << "turned to him";
            EXPECT_FALSE(matchBall.isKicked) << "a ground pass is not a shot";
            EXPECT_EQ(timesPlayed("kick"), kicksBefore + 1);
        } else {
            EXPECT_TRUE(holds(passer)) << "nothing happens";
            EXPECT_EQ(ballVelocity(), Vec3());
            EXPECT_EQ(timesPlayed("kick"), kicksBefore);
        }
        EXPECT_FLOAT_EQ(passer.progress, 0.0f);
        removeFromPitch(passer.gameObject());
        for (platform::GameObject* mate : mates) removeFromPitch(*mate);
        step();
    }
}

TEST_F(PassAndShotTest, APassHoldsTheBallForThreeTenthsOfASecond) {
    Player& passer = addPlayer({0, 0, 0});
    addStatue({20, 0, 0});
    startScene();
    giveBall(passer.gameObject());
    passer.passBall();
    EXPECT_FLOAT_EQ(passer.progress, 1.0f);
    EXPECT_TRUE(clipsOf(passer.gameObject()).isPlaying(game::OutfieldClipNames::pass));
    // At 60 frames a second 0.3 s is 18 frames: the ball is still held after 17 and leaves in the
    // next. The mate is 20 away, hence 20 * 95 = 1900.
    step(17);
    EXPECT_TRUE(holds(passer));
    step();
    EXPECT_FALSE(holds(passer));
    EXPECT_NEAR(ballVelocity().magnitude() * ballMass, 1900.0f, 0.05f);
}

TEST_F(PassAndShotTest, AShotRisesFifteenDegreesFromTheButtonAndFourAndAHalfFromAScript) {
    struct Case {
        const char* name;
        bool button;
        float lift;
    };
    // The lift follows the progress value the shot starts with: 15 degrees at 1.0 from the button,
    // and 15 * 0.3 = 4.5 from a script.
    for (const Case& c : {Case{"shoot button", true, 15.0f}, Case{"script", false, 4.5f}}) {
        SCOPED_TRACE(c.name);
        resetRun();
        Player& shooter = addPlayer({0, 0, 0});
        // Turns the shooter's facing from +z to +x, so a shot along it has no z part.
        shooter.transform().setEulerAngles({0, 90, 0});
        startScene();
        giveBall(shooter.gameObject());
        if (c.button) {
            press(0, shooter.shootButtonRect);
            step(30);
            input.releaseTouch(0);
            // The release is only noticed in the next frame, and that frame starts the shot.
            step();
            EXPECT_FLOAT_EQ(shooter.progress, 1.0f);
        } else {
            shooter.shootBall(2500);
            EXPECT_FLOAT_EQ(shooter.progress, 0.3f);
        }
        EXPECT_TRUE(clipsOf(shooter.gameObject()).isPlaying(game::OutfieldClipNames::shot));
        stepUntilBallIsFree();

        const Vec3 v = ballVelocity();
        EXPECT_NEAR(liftDegrees(v), c.lift, 1e-3f);
        EXPECT_NEAR(v.z, 0.0f, 1e-4f) << "along the shooter's facing, +x";
        EXPECT_GT(v.x, 0.0f);
        // The meter stops once the ball has gone, so what it shows is what was kicked.
        EXPECT_NEAR(v.magnitude() * ballMass, shooter.shotPower, 0.05f);
        EXPECT_TRUE(matchBall.isKicked);
        EXPECT_FLOAT_EQ(shooter.progress, 0.0f);
        removeFromPitch(shooter.gameObject());
        step();
    }
}

TEST_F(PassAndShotTest, TheMeterDrainsAScriptedShotDuringItsWait) {
    Player& shooter = addPlayer({0, 0, 0});
    startScene();
    giveBall(shooter.gameObject());
    // The power is not fixed when the shot is called. Each frame of the wait takes 1212 / 60 =
    // 20.2 off, so 17 frames leave 2500 - 343.4 = 2156.6 for the kick.
    shooter.shootBall(2500);
    stepUntilBallIsFree();
    // 1212 a second through the 17 frames before the kick's.
    EXPECT_NEAR(shooter.shotPower, 2500.0f - 17 * 1212.0f / 60, 0.01f);
}

TEST_F(PassAndShotTest, AShotAbove3000GetsAnExtraLiftOf200) {
    // One power on the limit and one just over it: exactly 3000 must get no extra lift.
    for (const float power : {3000.0f, 3005.0f}) {
        SCOPED_TRACE(power);
        resetRun();
        Player& shooter = addPlayer({0, 0, 0});
        startScene();
        giveBall(shooter.gameObject());
        // With the half over the meter stands still, so the power set is the power kicked.
        game::MatchClock::firstHalfOver = true;
        shooter.shootBall(power);
        stepUntilBallIsFree();

        const platform::Transform& b = ball.transform();
        // Taking away the push along the ball's own forward axis leaves only what was added on
        // top, which must be nothing or 200 along the ball's up axis.
        const Vec3 extra = ballVelocity() * ballMass - b.forward() * power;
        EXPECT_NEAR(Vec3::distance(extra, b.up() * (power > 3000 ? 200.0f : 0.0f)), 0.0f, 0.05f);
        removeFromPitch(shooter.gameObject());
        step();
    }
}

TEST_F(PassAndShotTest, EveryTouchWhileAKickIsPendingAddsAShot) {
    Player& shooter = addPlayer({0, 0, 0});
    startScene();
    giveBall(shooter.gameObject());
    shooter.shootBall(1000);
    // A finger on the pitch reaches the pending-kick step in each frame it shows: down, held
    // twice, and up.
    pressOnThePitch(2);
    step(3);
    input.releaseTouch(2);
    // The first of these frames shows the finger going up and adds the last shot. The others
    // outlast that shot's wait of 18 frames, so all five kicks have been counted by the end.
    step(30);
    EXPECT_EQ(timesPlayed("kick"), 5) << "the first shot and one for each of the finger's four frames";
    EXPECT_FLOAT_EQ(shooter.progress, 0.0f);
}

TEST_F(PassAndShotTest, ALoftedPassWithNobodyToReceiveItOnlyRises) {
    Player& passer = addPlayer({0, 0, 0});
    startScene();
    giveBall(passer.gameObject());
    passer.startSequence(passer.loftedPassSequence());
    EXPECT_TRUE(clipsOf(passer.gameObject()).isPlaying(game::OutfieldClipNames::pass));
    stepUntilBallIsFree();

    const Vec3 impulse = ballVelocity() * ballMass;
    // With no receiver there is no distance to set a forward push, so only the 500 along the
    // ball's up axis remains.
    EXPECT_NEAR(Vec3::distance(impulse, ball.transform().up() * 500.0f), 0.0f, 0.05f);
    EXPECT_TRUE(matchBall.isKicked);
    EXPECT_FLOAT_EQ(passer.progress, 0.0f);
}

TEST_F(PassAndShotTest, ALoftedPassGoesAlongThePassersFacing) {
    Player& passer = addPlayer({0, 0, 0});
    passer.transform().setEulerAngles({0, 90, 0});
    // The mate stands at a right angle to the passer's facing. He sets only the strength, 20 * 95
    // = 1900, while the direction stays that of the passer, unlike in a ground pass.
    addStatue({0, 0, 20});
    startScene();
    giveBall(passer.gameObject());
    passer.startSequence(passer.loftedPassSequence());
    stepUntilBallIsFree();

    const platform::Transform& b = ball.transform();
    // The rise of 500 is added to the forward push, so it has to come off before the push can be
    // compared. The forward axis is itself tilted up by 15 degrees.
    const Vec3 alongFacing = ballVelocity() * ballMass - b.up() * 500.0f;
    EXPECT_NEAR(Vec3::distance(alongFacing, b.forward() * 1900.0f), 0.0f, 0.05f);
    EXPECT_NEAR(liftDegrees(b.forward()), 15.0f, 1e-3f);
    EXPECT_GT(b.forward().x, 0.0f) << "not turned to the receiver at +z";
}
