#include "AnimationFixture.h"

#include "platform/animation/KnownClips.h"

using namespace platform;

namespace {
constexpr const char* loop = "loop";
constexpr const char* once = "once";
constexpr const char* late = "late";
}  // namespace

class KnownClipsTest : public AnimationFixture {
protected:
    KnownClipsTest() { known.setClips(&player); }

    KnownClips known;
};

// Asked again and again, the known clips answer as the model does by name.
TEST_F(KnownClipsTest, PlaysAndAnswersAsTheModelDoesByName) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        known.play(loop);
        EXPECT_TRUE(known.isPlaying(loop));
        EXPECT_FALSE(known.isPlaying(once));
        EXPECT_TRUE(player.isPlaying(loop));
        known.play(once);
        EXPECT_TRUE(player.isPlaying(once));
        EXPECT_FALSE(known.isPlaying(loop));
        EXPECT_EQ(known.state(once), player.state(once));
    }
    known.state(loop)->setSpeed(2);
    EXPECT_FLOAT_EQ(player.state(loop)->speed(), 2);
}

// A name the model lacks is logged once however often it is asked about, and found once the
// model has a clip of that name.
TEST_F(KnownClipsTest, ANameTheModelLacksIsLoggedOnceAndFoundOnceItIsAdded) {
    EXPECT_FALSE(known.isPlaying(late));
    known.play(late);
    EXPECT_EQ(known.state(late), nullptr);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.said("no animation clip named 'late'"));

    player.addClip(late, swing(WrapMode::Loop));
    known.play(late);
    EXPECT_TRUE(known.isPlaying(late));
    EXPECT_TRUE(player.isPlaying(late));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(KnownClipsTest, WithoutAModelNothingPlays) {
    known.setClips(nullptr);
    known.play(loop);
    EXPECT_FALSE(known.isPlaying(loop));
    EXPECT_EQ(known.state(loop), nullptr);
    EXPECT_FALSE(player.isPlaying());
}
