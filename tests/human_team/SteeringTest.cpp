/*
 * Drives one human player with the joystick and the sprint button, frame by frame, and checks
 * where he ends up. Each test adds the player, starts the scene, gives him the ball and then steps
 * frames with the stick deflected or at rest. Expected distances take 60 steps as one second and
 * 0.65 units a second for each unit of moveSpeed: walking covers 5 × 0.65 = 3.25, sprinting 8 ×
 * 0.65 = 5.2. The table tests run all their cases in one fixture, so a case begins with resetRun
 * and ends by clearing the player and the stick.
 */
#include "HumanTeamFixture.h"
#include "match/ClipNames.h"

#include <cmath>

using game::Player;
using platform::Vec2;
using platform::Vec3;

using SteeringTest = HumanTeamFixture;

namespace {
float runClipSpeed(platform::ClipPlayer& clips) { return clips.state(game::OutfieldClipNames::run)->speed(); }
}  // namespace

TEST_F(SteeringTest, TheJoystickSteersPastItsDeadZoneInTheSenseOfTheHalf) {
    struct Case {
        const char* name;
        Vec2 stick;
        bool firstHalf;
        bool live;
        bool runs;
        Vec3 heading;
    };
    // The dead zone is judged on each axis, not on the stick's length: (0.1, 0.1) is about 0.14
    // long and does nothing, while (0.11, 0) makes him run. In the second half both axes are
    // mirrored, so stick right runs toward -x and stick down toward +z.
    const Case cases[] = {
        {"inside the dead zone", {0.1f, 0.1f}, true, true, false, {}},
        {"right, first half", {0.11f, 0}, true, true, true, {1, 0, 0}},
        {"right, second half", {0.11f, 0}, false, true, true, {-1, 0, 0}},
        {"up, first half", {0, 0.5f}, true, true, true, {0, 0, 1}},
        {"up, second half", {0, -0.5f}, false, true, true, {0, 0, 1}},
        {"before kick-off", {0.8f, 0}, true, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRun();
        Player& player = addPlayer({0, 0, 0});
        startScene();
        match().isFirstHalf = c.firstHalf;
        match().playIsLive = c.live;
        giveBall(player.gameObject());
        deflect(c.stick);
        // The first frame turns the player; it runs along the new facing from the next one.
        step();
        const Vec3 from = player.transform().position();
        step(60);
        const Vec3 moved = player.transform().position() - from;

        if (c.runs) {
            EXPECT_NEAR(moved.magnitude(), 3.25f, 1e-3f);
            EXPECT_NEAR(Vec3::distance(moved.normalized(), c.heading), 0.0f, 1e-4f);
            EXPECT_NEAR(Vec3::distance(player.transform().forward(), c.heading), 0.0f, 1e-4f);
            EXPECT_TRUE(player.isMoving);
            EXPECT_TRUE(clipsOf(player.gameObject()).isPlaying(game::OutfieldClipNames::run));
        } else {
            // Exact equality is meant here: a stick that is ignored must neither move nor turn him
            // at all.
            EXPECT_EQ(player.transform().position(), Vec3(0, 0, 0));
            EXPECT_EQ(player.transform().rotation(), platform::Quat::identity());
        }
        removeFromPitch(player.gameObject());
        deflect({});
        step();
    }
}

TEST_F(SteeringTest, AHolderWithAnIdleJoystickStandsStill) {
    Player& player = addPlayer({5, 0, 5});
    startScene();
    giveBall(player.gameObject());
    step(30);
    EXPECT_EQ(player.transform().position(), Vec3(5, 0, 5));
    EXPECT_FALSE(player.isMoving);
    EXPECT_TRUE(clipsOf(player.gameObject()).isPlaying(game::OutfieldClipNames::idle));
}

TEST_F(SteeringTest, TenSecondsOfSprintPerSceneAndNeverMore) {
    // Starting at x = -40 leaves room for the whole run: ten seconds at 5.2 bring him to about x =
    // 12, well short of the limit at 60 that would spoil the measured speed.
    Player& player = addPlayer({-40, 0, 0});
    startScene();
    giveBall(player.gameObject());
    deflect({1, 0});
    step();
    press(0, player.sprintButtonRect);
    step();
    ASSERT_TRUE(player.sprintButtonPressed);
    ASSERT_EQ(player.moveSpeed, Player::sprintSpeed);

    const Vec3 from = player.transform().position();
    step(60);
    EXPECT_NEAR(player.transform().position().x - from.x, 5.2f, 1e-3f) << "8 × 0.65 units a second";
    EXPECT_FLOAT_EQ(runClipSpeed(clipsOf(player.gameObject())), 1.5f);

    step(530);  // about 9.85 seconds of sprint so far
    EXPECT_EQ(player.moveSpeed, Player::sprintSpeed);
    // These 15 frames carry the sprint from about 9.85 to 10.1 seconds, across the limit.
    step(15);
    EXPECT_TRUE(player.sprintButtonPressed) << "the finger is still on the button";
    EXPECT_EQ(player.moveSpeed, Player::walkSpeed);
    EXPECT_FLOAT_EQ(runClipSpeed(clipsOf(player.gameObject())), 1.0f);
    EXPECT_LE(player.sprintStamina, 0.0f);

    // Two seconds with the button up, then a new press: the flag is raised again but the speed
    // stays at a walk.
    input.releaseTouch(0);
    step(120);
    press(0, player.sprintButtonRect);
    step(2);
    EXPECT_TRUE(player.sprintButtonPressed);
    EXPECT_EQ(player.moveSpeed, Player::walkSpeed) << "stamina does not come back";
}

// The walls round the pitch stop only the ball: a player steered on into one stops a unit short
// of it, so the ball he carries half a unit ahead stays in the stadium.
TEST_F(SteeringTest, APlayerSteeredIntoTheWallsStopsAUnitShortOfThem) {
    struct Case {
        const char* name;
        Vec3 from;
        Vec2 stick;
        Vec3 stopsAt;
    };
    const Case cases[] = {
        {"behind the computer's goal", {58, 0, 3}, {1, 0}, {60, 0, 3}},
        {"behind the human's goal", {-58, 0, -3}, {-1, 0}, {-60, 0, -3}},
        {"along a touch line", {10, 0, 40}, {0, 1}, {10, 0, 42}},
        {"the other touch line", {-10, 0, -40}, {0, -1}, {-10, 0, -42}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRun();
        Player& player = addPlayer(c.from);
        startScene();
        giveBall(player.gameObject());
        deflect(c.stick);
        // Two seconds of walking would cover 6.5 units and the limit is 2 away, so he has long
        // been pressing against it.
        step(120);
        // The first frame's step goes along the facing the player had, +z.
        const Vec3 at = player.transform().position();
        // The tolerance absorbs that first frame along +z, which is 3.25 / 60, or about 0.05
        // units.
        EXPECT_NEAR(at.x, c.stopsAt.x, 0.1f);
        EXPECT_NEAR(at.z, c.stopsAt.z, 0.1f);
        // The coordinate he was steered along must sit exactly on the limit, which shows he was
        // held there and did not merely come to rest nearby.
        EXPECT_TRUE(std::fabs(at.x) == Player::furthestAlong || std::fabs(at.z) == Player::furthestAcross);
        EXPECT_TRUE(holds(player));
        EXPECT_LT(std::fabs(ball.transform().position().x), 61.0f);
        EXPECT_LT(std::fabs(ball.transform().position().z), 43.0f);
        deflect({});
        removeFromPitch(player.gameObject());
        step();
    }
}
