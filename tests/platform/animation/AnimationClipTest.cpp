#include "AnimationFixture.h"
#include "support/LogCapture.h"

using namespace platform;

TEST(AnimationTrackTest, RotationIsSlerpedWithinTheRightPairOfKeys) {
    AnimationTrack track("LeftLeg");
    track.rotationKey(0, Quat::identity()).rotationKey(1, Quat::euler(0, 90, 0)).rotationKey(2, Quat::identity());
    struct Case {
        float time;
        float yaw;
    };
    const Case cases[] = {{0, 0}, {0.25f, 22.5f}, {0.5f, 45}, {1, 90}, {1.5f, 45}, {2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_LT(degreesApart(track.rotationAt(c.time), Quat::euler(0, c.yaw, 0)), 0.01f);
    }
}

TEST(AnimationTrackTest, PositionIsLerpedAndBothHoldTheirEndKeysOutside) {
    AnimationTrack track("Head");
    track.positionKey(0.5f, {0, 1, 0}).positionKey(1.5f, {0, 2, 4});
    track.rotationKey(0.5f, Quat::euler(10, 0, 0)).rotationKey(1.5f, Quat::euler(80, 0, 0));
    EXPECT_EQ(track.positionAt(1.0f), (Vec3{0, 1.5f, 2}));
    EXPECT_EQ(track.positionAt(0.0f), (Vec3{0, 1, 0}));
    EXPECT_EQ(track.positionAt(9.0f), (Vec3{0, 2, 4}));
    EXPECT_LT(degreesApart(track.rotationAt(0.0f), Quat::euler(10, 0, 0)), 1e-3f);
    EXPECT_LT(degreesApart(track.rotationAt(9.0f), Quat::euler(80, 0, 0)), 1e-3f);
}

TEST(AnimationTrackTest, KeysGivenOutOfOrderTakeTheirPlaceInTime) {
    AnimationTrack track("Head");
    track.positionKey(1, {0, 2, 0}).positionKey(0, {0, 0, 0}).positionKey(0.5f, {0, 4, 0});
    EXPECT_FLOAT_EQ(track.positionAt(0.25f).y, 2);
    EXPECT_FLOAT_EQ(track.positionAt(0.75f).y, 3);
}

// Each model keeps where its last lookup in a shared track stood; whatever that was, and in
// whatever order the keys came, the track gives what a fresh lookup gives, to the last bit.
TEST(AnimationTrackTest, KeysAreFoundAlikeInAnyKeyOrderAndFromAnyEarlierLookup) {
    struct Key {
        float time;
        Quat rotation;
        Vec3 position;
    };
    // Times a power of two apart, so halfway between two keys is exactly half the way; the
    // third key is nearer the second's opposite sign, the fourth nearly the third.
    const Key keys[] = {{0, Quat::euler(0, 0, 0), {0, 0, 0}},
                        {0.5f, Quat::euler(0, 170, 0), {0, 1, 0}},
                        {1, Quat::euler(0, -170, 0), {1, 1, 0}},
                        {1.5f, Quat::euler(0, -169.99f, 0), {1, 2, 0}},
                        {2, Quat::euler(40, 0, 0), {0, 2, 2}}};
    AnimationTrack inOrder("Arm");
    AnimationTrack shuffled("Arm");
    for (const Key& k : keys) inOrder.rotationKey(k.time, k.rotation).positionKey(k.time, k.position);
    for (const int i : {3, 0, 4, 1, 2})
        shuffled.rotationKey(keys[i].time, keys[i].rotation).positionKey(keys[i].time, keys[i].position);

    for (std::size_t i = 0; i + 1 < std::size(keys); ++i) {
        const Key& a = keys[i];
        const Key& b = keys[i + 1];
        const float halfway = (a.time + b.time) / 2;
        SCOPED_TRACE(halfway);
        EXPECT_EQ(shuffled.rotationAt(halfway), Quat::slerp(a.rotation.normalized(), b.rotation.normalized(), 0.5f));
        EXPECT_EQ(shuffled.positionAt(halfway), Vec3::lerp(a.position, b.position, 0.5f));
    }
    KeyCursor cursor;
    // A frame at a time, over a key, back to the start as a loop does, outside the keys, and by jumps.
    for (const float time : {0.0f, 0.1f, 0.2f, 0.49f, 0.5f, 0.51f, 1.99f, 2.0f, 3.0f, 0.05f, 1.2f, -1.0f, 0.7f}) {
        SCOPED_TRACE(time);
        EXPECT_EQ(shuffled.rotationAt(time, cursor), inOrder.rotationAt(time));
        EXPECT_EQ(shuffled.positionAt(time, cursor), inOrder.positionAt(time));
    }
}

TEST(AnimationTrackTest, AKeyWithoutAValidTimeIsLoggedAndLeftOut) {
    LogCapture log;
    AnimationTrack track("Head");
    track.positionKey(std::nanf(""), {0, 9, 0}).positionKey(0, {0, 1, 0});
    EXPECT_FALSE(track.hasRotation());
    EXPECT_EQ(track.positionAt(0.5f), (Vec3{0, 1, 0}));
    EXPECT_EQ(log.timesSaid("Head"), 1);
}

TEST(AnimationClipTest, SampleTimeFollowsTheWrapMode) {
    struct Case {
        WrapMode mode;
        double playing;
        float shown;
    };
    const Case cases[] = {
        {WrapMode::Loop, 0.5, 0.5f},  {WrapMode::Loop, 2.5, 0.5f},   {WrapMode::Loop, -0.5, 1.5f},
        {WrapMode::Once, 2.5, 2.0f},  {WrapMode::Clamp, 2.5, 2.0f},  {WrapMode::Clamp, -1.0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playing);
        EXPECT_FLOAT_EQ(AnimationClip(2.0f, c.mode).sampleTime(c.playing), c.shown);
    }
}

// The game's loops run for a whole match, so their times reach hundreds of rounds, and times
// that fall just either side of a round's end are where a quotient rounds the wrong way.
TEST(AnimationClipTest, ALoopShowsExactlyTheRemainderOfItsTimeOverAnyNumberOfRounds) {
    for (const float length : {AnimationClip::shortestLength, 0.4f, 1.0f / 3.0f, 1.3f, 2.7f}) {
        const AnimationClip loop(length, WrapMode::Loop);
        for (const double rounds : {0.0, 1.0, 7.0, 312.0, 5000.0, 90001.0}) {
            const double roundEnd = rounds * length;
            for (const double playing : {roundEnd, std::nextafter(roundEnd, 0.0), std::nextafter(roundEnd, 1e9),
                                         roundEnd + length * 0.5, roundEnd + 1.0 / 60.0}) {
                SCOPED_TRACE(testing::Message() << length << " s clip at " << playing);
                EXPECT_EQ(loop.sampleTime(playing), static_cast<float>(std::fmod(playing, double(length))));
            }
        }
    }
}

TEST(AnimationClipTest, ALengthThatIsNotPositiveIsLoggedAndReplaced) {
    LogCapture log;
    for (float bad : {0.0f, -1.0f, std::nanf("")}) {
        SCOPED_TRACE(bad);
        EXPECT_FLOAT_EQ(AnimationClip(bad, WrapMode::Once).length(), AnimationClip::shortestLength);
    }
    EXPECT_EQ(log.timesSaid("length"), 3);
}

TEST(AnimationClipTest, OneTrackPerPartWithStableReferences) {
    AnimationClip clip(1, WrapMode::Loop);
    AnimationTrack& leg = clip.track("LeftLeg");
    leg.rotationKey(0, Quat::euler(30, 0, 0));
    for (const char* part : {"Head", "Torso", "RightLeg", "LeftArm", "RightArm"}) clip.track(part);
    leg.rotationKey(1, Quat::euler(60, 0, 0));
    EXPECT_EQ(&clip.track("LeftLeg"), &leg);
    EXPECT_EQ(clip.tracks().size(), 6u);
    EXPECT_LT(degreesApart(clip.track("LeftLeg").rotationAt(0.5f), Quat::euler(45, 0, 0)), 0.01f);
}
