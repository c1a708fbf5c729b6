#include "KeeperFixture.h"
#include "setpieces/ComputerGoalKick.h"
#include "setpieces/ComputerGoalkeeper.h"
#include "setpieces/HumanGoalKick.h"
#include "setpieces/HumanGoalkeeper.h"

#include <cmath>

using platform::Vec3;
using Clips = game::GoalkeeperClipNames;

namespace {

template <class K, class G>
struct Side {
    using Behaviour = K;
    using Kick = G;
};

// A keeper whose goal kick is due: the ball lies loose behind the goal line, the kick is
// enabled and the keeper behaviour disabled, as a goal-miss trigger leaves them.
template <class T>
class GoalKickTest : public KeeperFixture<typename T::Behaviour, typename T::Kick> {
protected:
    static constexpr game::GoalKickRules rules = T::Kick::kickRules;

    GoalKickTest() {
        this->placeKeeper({rules.goalSide * 52, 0, 0}, 0);
        this->body.setKinematic(false);
        this->putBall({rules.goalSide * 57, 0.16f, 9});
        this->keeper->setEnabled(false);
        this->kick->setEnabled(true);
    }
    float kickTime() { return this->clips->state(Clips::goalKick)->normalizedTime(); }
};

using BothSides = testing::Types<Side<game::ComputerGoalkeeper, game::ComputerGoalKick>,
                                 Side<game::HumanGoalkeeper, game::HumanGoalKick>>;

}  // namespace

TYPED_TEST_SUITE(GoalKickTest, BothSides);

TYPED_TEST(GoalKickTest, WaitsWhileThePeriodIsStopped) {
    this->match().periodIsRunning = false;
    const Vec3 keeperAt = this->keeperPosition();
    this->step(10);
    EXPECT_FALSE(this->kick->ballPlaced);
    EXPECT_GT(std::fabs(this->ball.transform().position().x), 56.0f);
    expectNear(this->keeperPosition(), keeperAt);
}

TYPED_TEST(GoalKickTest, PlacesBallAndKeeperInOneFrame) {
    const auto& rules = this->rules;
    this->step();
    ASSERT_TRUE(this->kick->ballPlaced);
    expectNear(this->ball.transform().position(), rules.spot, 1e-3f);
    expectNear(this->body.velocity(), Vec3::zero(), 1e-3f);
    expectNear(this->keeperPosition(), {rules.spot.x + 3 * rules.goalSide, 0, 0});
    // Facing the other half.
    expectNear(this->keeperObject->transform().forward(), {-rules.goalSide, 0, 0});
    EXPECT_TRUE(this->clips->isPlaying(Clips::idle));
}

// One strike on the first frame at or past half the clip, 30 degrees up toward the other
// half; the keeper takes over on the first frame at or past the hand-back mark; play goes
// live a second after the strike though the kick has long been disabled.
TYPED_TEST(GoalKickTest, StrikesOnceAtHalfTheClipAndHandsBackAtItsMark) {
    const auto& rules = this->rules;
    this->match().playIsLive = false;
    int strikes = 0;
    float strikeTime = -1, before = 0;
    Vec3 launch;
    for (int i = 0; i < 5 * this->framesPerSecond && this->kick->enabled(); ++i) {
        const bool wasKicked = this->kick->ballKicked;
        before = this->clips->isPlaying(Clips::goalKick) ? this->kickTime() : 0;
        const Vec3 keeperBefore = this->keeperPosition();
        this->step();
        if (this->kick->ballKicked && !wasKicked) {
            ++strikes;
            strikeTime = this->now();
            EXPECT_GE(before, game::GoalKick::strikeMark);
            EXPECT_LT(before - game::GoalKick::strikeMark, this->frame / 2.4f + 1e-5f);
            launch = this->body.velocity().normalized();
        }
        if (this->kick->enabled() && before > 0 && before < game::GoalKick::strikeMark) {
            EXPECT_NEAR(Vec3::distance(keeperBefore, this->keeperPosition()), 2.2f * this->frame, 1e-4f);
        }
    }
    EXPECT_EQ(strikes, 1);
    EXPECT_FALSE(this->kick->enabled());
    EXPECT_TRUE(this->keeper->enabled());
    EXPECT_GE(before, rules.handBackMark);
    EXPECT_LT(before - rules.handBackMark, this->frame / 2.4f + 1e-5f);
    EXPECT_FALSE(this->kick->ballPlaced);
    EXPECT_FALSE(this->kick->ballKicked);
    expectNear(launch, {-rules.goalSide * std::cos(0.5236f), 0.5f, 0}, 1e-2f);

    EXPECT_FALSE(this->match().playIsLive);
    while (this->now() < strikeTime + 1 - 1.5f * this->frame) this->step();
    EXPECT_FALSE(this->match().playIsLive);
    this->step();
    EXPECT_TRUE(this->match().playIsLive);
}

// A frame that carries the clip from before its middle past the hand-back mark both strikes
// and hands back.
TYPED_TEST(GoalKickTest, OneLongFrameBothStrikesAndHandsBack) {
    this->step(2);
    ASSERT_TRUE(this->clips->isPlaying(Clips::goalKick));
    this->clips->state(Clips::goalKick)->setNormalizedTime(this->rules.handBackMark + 0.05f);
    this->step();
    EXPECT_FALSE(this->kick->enabled());
    EXPECT_TRUE(this->keeper->enabled());
    EXPECT_GT(this->body.velocity().magnitude(), 10.0f);
    EXPECT_TRUE(this->kick->isInvoking(game::GoalKick::restartCall));
}
