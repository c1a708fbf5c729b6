#include "KeeperFixture.h"
#include "setpieces/ComputerGoalKick.h"
#include "setpieces/ComputerGoalkeeper.h"
#include "setpieces/EagerHumanGoalkeeper.h"
#include "setpieces/HumanGoalKick.h"
#include "setpieces/HumanGoalkeeper.h"

#include <optional>

using platform::Vec3;
using Clips = game::GoalkeeperClipNames;

namespace {

// The computer's keeper on its line facing +x, the frame in which the side of the ball is
// keeper z minus ball z.
class ComputerKeeperTest : public KeeperFixture<game::ComputerGoalkeeper, game::ComputerGoalKick> {
protected:
    static constexpr Vec3 home{52, 0, 0};
    ComputerKeeperTest() { placeKeeper(home, 90); }
    void backHome() {
        keeperObject->transform().setPosition(home);
        keeperObject->transform().setEulerAngles({0, 90, 0});
        clips->stop();
    }
    bool anyDiveClip() const {
        for (const char* c : {Clips::lowDiveLeft, Clips::highDiveLeft, Clips::lowDiveRight, Clips::highDiveRight})
            if (clips->isPlaying(c)) return true;
        return false;
    }
};

}  // namespace

// The first matching row picks the dive; the keeper slides along its own right, which is -z
// when facing +x. A ball only 0.2 to one side is no dive at all.
TEST_F(ComputerKeeperTest, PicksItsDiveByTheSideAndHeightOfTheShot) {
    struct Case {
        float dz;
        float height;
        const char* clip;
        float zPerFrame;
    } cases[] = {
        {-0.21f, 0.2f, Clips::lowDiveLeft, 2 * frame},   {-0.21f, 0.5f, Clips::highDiveLeft, 2 * frame},
        {0.21f, 0.49f, Clips::lowDiveRight, -2 * frame}, {0.21f, 1.5f, Clips::highDiveRight, -2 * frame},
        {-0.2f, 0.2f, nullptr, 0},                       {0.2f, 1.0f, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dz " << c.dz << ", height " << c.height);
        backHome();
        // Three in front: within the dive's reach, beyond the catch's.
        shotAt({home.x - 3, c.height, home.z - c.dz});
        step();
        if (c.clip)
            EXPECT_TRUE(clips->isPlaying(c.clip));
        else
            EXPECT_FALSE(anyDiveClip());
        EXPECT_NEAR(keeperPosition().z, c.zPerFrame, 1e-5f);
        EXPECT_NEAR(keeperPosition().x, home.x, 1e-5f);
        EXPECT_FALSE(holds());
    }
}

TEST_F(ComputerKeeperTest, NeverCutsADiveButSlidesTheWayTheBallIsNow) {
    shotAt({home.x - 3, 0.2f, 1});
    step();
    ASSERT_TRUE(clips->isPlaying(Clips::lowDiveLeft));
    const float z = keeperPosition().z;
    shotAt({home.x - 3, 0.2f, -1});
    step();
    EXPECT_TRUE(clips->isPlaying(Clips::lowDiveLeft));
    EXPECT_FALSE(clips->isPlaying(Clips::lowDiveRight));
    EXPECT_LT(keeperPosition().z, z);
}

// Facing the pitch (-x) its right is +z: a ball at +z is on its right, and it dives at it.
TEST_F(ComputerKeeperTest, FacingThePitchDivesTowardTheBall) {
    keeperObject->transform().setEulerAngles({0, -90, 0});
    shotAt({home.x - 3, 0.2f, 1});
    step();
    EXPECT_TRUE(clips->isPlaying(Clips::lowDiveRight));
    EXPECT_NEAR(keeperPosition().z, 2 * frame, 1e-5f);
}

// Exactly 5 away a shot is still dived for (here straight at the keeper: it only waits for
// the catch); further away the keeper runs at it.
TEST_F(ComputerKeeperTest, DivesForAShotUpToFiveAwayAndRunsAtOneFurther) {
    shotAt({home.x - 5, 0, 0});
    step();
    EXPECT_FLOAT_EQ(keeperPosition().x, home.x);
    shotAt({home.x - 5.01f, 0, 0});
    step();
    EXPECT_LT(keeperPosition().x, home.x);
    EXPECT_TRUE(clips->isPlaying(Clips::run));
}

// 2.5 away is a catch after a dive; in the chase the smother catches only nearer than that.
TEST_F(ComputerKeeperTest, CatchesAtTwoAndAHalfAfterADiveButNotInTheChase) {
    shotAt({home.x - 2.5f, 0, 0});
    step();
    EXPECT_TRUE(holds());
    EXPECT_FALSE(ball.isKicked);
    EXPECT_TRUE(keeper->liftPending);

    ball.ownerPlayer = nullptr;
    ball.lastTime = now() - 3;
    backHome();
    putBall({home.x - 2.5f, 0, 0});
    clips->play(Clips::smother);
    step();
    EXPECT_FALSE(holds());
    putBall({home.x - 2.49f, 0, 0});
    step();
    EXPECT_TRUE(holds());
}

TEST_F(ComputerKeeperTest, ApproachesSmothersThenLiftsACaughtBall) {
    ball.lastTime = now() - 3;
    putBall({home.x - 0.8f, 0.16f, 0});
    step();
    EXPECT_TRUE(clips->isPlaying(Clips::smother));
    EXPECT_TRUE(keeper->smotherStarted);
    step();
    ASSERT_TRUE(holds());
    step();
    EXPECT_TRUE(clips->isPlaying(Clips::lift));
    EXPECT_FALSE(keeper->smotherStarted);
    EXPECT_FALSE(keeper->liftPending);
}

TEST_F(ComputerKeeperTest, GoesHomeOnceTheBallIsBackAtThirtyFour) {
    keeperObject->transform().setPosition({50, 0, 5});
    keeperObject->transform().setEulerAngles({0, 180, 0});
    putBall({34.01f, 0.16f, 8});
    step();
    expectNear(keeperPosition(), {50, 0, 5});
    EXPECT_TRUE(clips->isPlaying(Clips::guard));
    putBall({34, 0.16f, 8});
    step();
    expectNear(keeperPosition(), home);
    expectNear(keeperObject->transform().forward(), {1, 0, 0});
    EXPECT_TRUE(clips->isPlaying(Clips::idle));
}

// In its guard the keeper follows a ball in front of the goal more than 1 to one side.
TEST_F(ComputerKeeperTest, ShufflesAlongItsLineToFollowTheBall) {
    putBall({40, 0.16f, 3});
    step();
    EXPECT_TRUE(clips->isPlaying(Clips::shuffleLeft));
    EXPECT_NEAR(keeperPosition().z, 2 * frame, 1e-5f);
    putBall({40, 0.16f, 3.4f});
    step();
    EXPECT_TRUE(clips->isPlaying(Clips::guard));
}

// The human's corner and every throw-in freeze the computer's keeper: no move, no clip, no
// height reset. Its own side's corner does not.
TEST_F(ComputerKeeperTest, HoldsStillDuringTheHumansCornerAndEveryThrowIn) {
    struct Case {
        bool game::GameManager::*flag;
        bool freezes;
    } cases[] = {{&game::GameManager::humanCorner, true},
                 {&game::GameManager::humanThrowIn, true},
                 {&game::GameManager::computerThrowIn, true},
                 {&game::GameManager::computerCorner, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.freezes ? "freezing flag" : "the computer's corner");
        backHome();
        keeperObject->transform().setPosition({home.x, 0.5f, home.z});
        match().*c.flag = true;
        putBall({45, 0.16f, 0});
        step();
        match().*c.flag = false;
        EXPECT_EQ(keeperPosition().x == home.x && keeperPosition().y == 0.5f, c.freezes);
        EXPECT_EQ(clips->isPlaying(), !c.freezes);
    }
}

// While the period is stopped the computer's keeper stands idle instead of chasing.
TEST_F(ComputerKeeperTest, StandsIdleInTheChaseWhileThePeriodIsStopped) {
    match().periodIsRunning = false;
    putBall({45, 0.16f, 0});
    step();
    EXPECT_FLOAT_EQ(keeperPosition().x, home.x);
    EXPECT_TRUE(clips->isPlaying(Clips::idle));
}

namespace {

template <class K, class G>
struct Keeper {
    using Behaviour = K;
    using Kick = G;
};

// Every keeper holds a caught ball for two seconds, stopping play, and then hands over to
// its goal kick.
template <class T>
class HoldTest : public KeeperFixture<typename T::Behaviour, typename T::Kick> {};

using AllKeepers = testing::Types<Keeper<game::ComputerGoalkeeper, game::ComputerGoalKick>,
                                  Keeper<game::HumanGoalkeeper, game::HumanGoalKick>,
                                  Keeper<game::EagerHumanGoalkeeper, game::HumanGoalKick>>;

}  // namespace

TYPED_TEST_SUITE(HoldTest, AllKeepers);

TYPED_TEST(HoldTest, HoldsForTwoSecondsThenHandsOverToTheGoalKick) {
    const float side = TypeParam::Behaviour::keeperRules.goalSide;
    const Vec3 spot{side * 52, 0, 0};
    this->placeKeeper(spot, 90);
    this->step(3 * this->framesPerSecond);
    this->match().periodIsRunning = false;  // the goal kick waits, so the hand-over is all we see
    this->shotAt(spot + Vec3{-side * 0.5f, 0.3f, 0});
    this->step();
    ASSERT_TRUE(this->holds());
    const float caught = this->now();
    this->step(2 * this->framesPerSecond);
    ASSERT_FLOAT_EQ(this->now() - caught, 2.0f);
    EXPECT_TRUE(this->holds());
    EXPECT_FALSE(this->match().playIsLive);
    EXPECT_TRUE(this->keeper->enabled());
    this->step();
    EXPECT_EQ(this->ball.ownerPlayer, nullptr);
    EXPECT_FALSE(this->ball.isKicked);
    EXPECT_FALSE(this->keeper->enabled());
    EXPECT_TRUE(this->kick->enabled());
}
