/*
 * Checks where players without the ball choose to stand and how they get there. The first test
 * calls the decision step directly, without running frames, and looks only at the target it leaves
 * behind. The other two let whole frames run, so that decision, movement, facing and animation
 * clips work together. In those, a statue nearer to the ball keeps the tested player from being
 * the controlled one.
 */
#include "HumanTeamFixture.h"
#include "match/ClipNames.h"

using game::Player;
using Type = game::Player::PlayerType;
using platform::Vec3;

using PositionalPlayTest = HumanTeamFixture;

namespace {
// What the call should do to the target: leave it alone, replace it with a point worked out from
// the ball, or set it to the home position.
enum class Outcome { Keeps, NewPoint, GoesHome };
}  // namespace

TEST_F(PositionalPlayTest, EachRoleTakesANewPointByTheBall) {
    struct Case {
        const char* name;
        Type role;
        Vec3 target;  // the player stands at (0, 0, 10)
        Vec3 home;
        Vec3 ball;
        Outcome outcome;
        // Read only when a new point is expected. Its x is the ball's plus 10 for attackers, minus
        // 10 for midfielders and minus 20 for defenders: a ball at x = 5 sends an attacker to 15,
        // and one at -5 sends a defender to -25.
        float newX;
    };
    const Vec3 here{0, 0, 10};
    // Ahead means a larger x than the player's. The last rows for defenders measure from the
    // target to home, not from the player: a target at x = 10 with home at -32.5 is 42.5 away and
    // is given up, while 42.0 is still kept.
    const Case cases[] = {
        {"attacker, ball ahead", Type::AttackerLeft, here, here, {5, 0, 10}, Outcome::NewPoint, 15},
        {"attacker, ball behind and near the point", Type::AttackerLeft, here, here, {-5, 0, 10}, Outcome::Keeps, 0},
        {"attacker, ball behind and far from the point", Type::AttackerRight, here, here, {-20, 0, 10},
         Outcome::NewPoint, -10},
        {"attacker on its way, ball ahead", Type::AttackerLeft, {10, 0, 10}, here, {20, 0, 10}, Outcome::Keeps, 0},
        {"midfielder, ball behind", Type::MidfielderLeft, here, here, {-5, 0, 10}, Outcome::NewPoint, -15},
        {"midfielder, ball ahead and near", Type::MidfielderRight, here, here, {5, 0, 10}, Outcome::Keeps, 0},
        {"midfielder, ball ahead and far", Type::MidfielderRight, here, here, {16, 0, 10}, Outcome::NewPoint, 6},
        {"defender, ball behind", Type::DefenderLeft, here, here, {-5, 0, 10}, Outcome::NewPoint, -25},
        {"defender, ball ahead within 25", Type::DefenderRight, here, here, {24, 0, 10}, Outcome::Keeps, 0},
        {"defender, ball ahead beyond 25", Type::DefenderRight, here, here, {26, 0, 10}, Outcome::NewPoint, 6},
        {"defender at a point 41 from home", Type::DefenderLeft, here, {41, 0, 10}, {-5, 0, 10}, Outcome::Keeps, 0},
        {"defender on its way 42.5 from home", Type::DefenderLeft, {10, 0, 10}, {-32.5f, 0, 10}, {20, 0, 10},
         Outcome::GoesHome, 0},
        {"defender on its way 42.0 from home", Type::DefenderLeft, {10, 0, 10}, {-32, 0, 10}, {20, 0, 10},
         Outcome::Keeps, 0},
        {"out-of-range role", static_cast<Type>(6), here, here, {5, 0, 10}, Outcome::Keeps, 0},
    };
    // One player serves all the cases, so the loop sets role, position, target, home and ball anew
    // each time; a value left over from the case before would change the decision.
    Player& player = addPlayer(here);
    startScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.playerType = c.role;
        player.transform().setPosition(here);
        player.targetPosition = c.target;
        player.initialPosition = c.home;
        putBall(c.ball);
        player.moveForward(match());

        const Vec3 t = player.targetPosition;
        switch (c.outcome) {
            case Outcome::Keeps: EXPECT_EQ(t, c.target); break;
            case Outcome::GoesHome: EXPECT_EQ(t, c.home); break;
            case Outcome::NewPoint: {
                EXPECT_FLOAT_EQ(t.x, c.newX);
                EXPECT_FLOAT_EQ(t.y, 0.0f);
                const bool left = c.role == Type::AttackerLeft || c.role == Type::MidfielderLeft ||
                                  c.role == Type::DefenderLeft;
                // The z is checked as a range, not as an exact value. Left roles get 5 to 36 and
                // right roles the mirror image, -36 to -5, so flipping the sign lets one pair of
                // bounds serve both sides.
                EXPECT_GE(left ? t.z : -t.z, 5.0f);
                EXPECT_LE(left ? t.z : -t.z, 36.0f);
                break;
            }
        }
    }
}

TEST_F(PositionalPlayTest, ATeamMateRunsToItsPointThenWaitsFacingTheBall) {
    Player& mate = addPlayer({0, 0, 10}, Type::MidfielderLeft);
    // Nearer to the ball, so the mate is not the controlled player.
    addStatue({5, 0, 19});
    startScene();
    // Ahead of the midfielder and near its point: no reason to take another.
    putBall({5, 0, 18});
    mate.targetPosition = {3, 0, 14};
    step();
    EXPECT_TRUE(mate.isMoving);
    EXPECT_TRUE(clipsOf(mate.gameObject()).isPlaying(game::OutfieldClipNames::run));
    // One frame at 3.25 units a second is about 0.054 units.
    EXPECT_NEAR(Vec3::distance(mate.transform().position(), {0, 0, 10}), 3.25f / 60, 1e-4f);
    EXPECT_GT(Vec3::dot(mate.transform().forward(), Vec3(3, 0, 4).normalized()), 0.9999f);

    // The point is 5 units away, and two seconds at 3.25 cover up to 6.5, so there is time to
    // arrive and then turn to the ball.
    step(120);
    EXPECT_LE(Vec3::distance(mate.transform().position(), {3, 0, 14}), 1.0f);
    EXPECT_FALSE(mate.isMoving);
    EXPECT_TRUE(clipsOf(mate.gameObject()).isPlaying(game::OutfieldClipNames::idle));
    const Vec3 toBall = (ball.transform().position() - mate.transform().position()).normalized();
    EXPECT_GT(Vec3::dot(mate.transform().forward(), toBall), 0.9999f);
}

TEST_F(PositionalPlayTest, BeforeKickOffTeamMatesWalkHome) {
    Player& mate = addPlayer({-20, 0, 10}, Type::AttackerLeft);
    addStatue({1, 0, 0});
    startScene();
    putBall({0, 0, 0});
    // This target lies on the opposite side from home, so the mate can only end up at x = -25 if
    // the target is replaced.
    mate.targetPosition = {-10, 0, 10};
    mate.initialPosition = {-25, 0, 10};
    match().playIsLive = false;
    step(120);

    EXPECT_EQ(mate.targetPosition, Vec3(-25, 0, 10));
    EXPECT_LE(Vec3::distance(mate.transform().position(), {-25, 0, 10}), 1.0f);
}
