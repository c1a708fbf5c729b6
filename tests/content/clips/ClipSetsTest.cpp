/*
 * Checks the ready-made animation clips of the outfield, goalkeeper, celebration and crowd sets
 * against what the match expects of them: names, wrap modes, timing and where boots and hands are
 * at given moments. Clips are looked up by name through clipOf, wrapped in a ClipSampling together
 * with a skeleton, and then asked for the position of a point on a joint at a time. Positions are
 * in the model's own space, with y up, z forward and x to the right. The sets are only read, so
 * the tests do not depend on each other's order.
 */
#include "content/clips/CelebrationClips.h"
#include "content/clips/ClipSampling.h"
#include "content/clips/CrowdClips.h"
#include "content/clips/GoalkeeperClips.h"
#include "content/clips/OutfieldClips.h"
#include "content/models/PlayerSkeleton.h"
#include "content/models/SpectatorSkeleton.h"
#include "match/ClipNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace content;
using platform::Vec3;
using platform::WrapMode;
using J = PlayerJoint;

namespace {

struct Named {
    const ClipSet* set;
    const char* name;
};

// Holds the set by reference, so its address can serve as the key when the clip test counts rows
// per set.
struct WrapCase {
    const ClipSet& set;
    const char* name;
    WrapMode wrap;
};

// An unknown name yields an empty clip rather than a null dereference, so a lookup that fails
// shows up as failed expectations. The fallback is static because it is returned by reference and
// has to outlive the call.
const platform::AnimationClip& clipOf(const ClipSet& set, const char* name) {
    static const platform::AnimationClip missing(1, WrapMode::Once);
    const auto clip = set.find(name);
    return clip ? *clip : missing;
}

// Pairs the clip with the player skeleton, so it suits the outfield, keeper and celebration sets.
// Crowd clips need the spectator skeleton, and their test builds its sampling itself.
ClipSampling playerSampling(const ClipSet& set, const char* name) {
    return ClipSampling(clipOf(set, name), PlayerSkeleton::get());
}

int i(J joint) { return PlayerSkeleton::index(joint); }

// An offset in the boot joint's own frame: down from the ankle to the ground and forward to the
// tip. It turns with the boot, so a pointed foot moves the measured toe as well.
const Vec3 toe{0, -PlayerSkeleton::ankleHeight, PlayerSkeleton::toeBeforeAnkle};
const Vec3 fist{0, -PlayerSkeleton::fistBelowElbow, 0};

// The ball is taken to sit midway between the two fists. Hands at x -0.2 and 0.2 give a grip at x
// 0, whatever their distance from each other.
Vec3 gripAt(const ClipSampling& clip, float t) {
    const Vec3 left = clip.pointAt(t, i(J::LeftForearm), fist);
    const Vec3 right = clip.pointAt(t, i(J::RightForearm), fist);
    return (left + right) * 0.5f;
}

}  // namespace

TEST(ClipSets, EveryClipTheGamePlaysIsThereWithItsWrap) {
    const ClipSet& outfield = OutfieldClips::get();
    const ClipSet& keeper = GoalkeeperClips::get();
    const ClipSet& celebration = CelebrationClips::get();
    const ClipSet& crowd = CrowdClips::get();
    const WrapCase cases[] = {
        {outfield, game::OutfieldClipNames::idle, WrapMode::Loop},
        {outfield, game::OutfieldClipNames::run, WrapMode::Loop},
        {outfield, game::OutfieldClipNames::slideTackle, WrapMode::Once},
        {outfield, game::OutfieldClipNames::pass, WrapMode::Once},
        {outfield, game::OutfieldClipNames::shot, WrapMode::Once},
        {outfield, game::OutfieldClipNames::cornerKick, WrapMode::Once},
        {outfield, game::OutfieldClipNames::throwIn, WrapMode::Once},
        {outfield, game::OutfieldClipNames::backpedal, WrapMode::Loop},
        {keeper, game::GoalkeeperClipNames::idle, WrapMode::Loop},
        {keeper, game::GoalkeeperClipNames::run, WrapMode::Loop},
        {keeper, game::GoalkeeperClipNames::goalKick, WrapMode::Once},
        {keeper, game::GoalkeeperClipNames::smother, WrapMode::Once},
        {keeper, game::GoalkeeperClipNames::lift, WrapMode::Once},
        {keeper, game::GoalkeeperClipNames::shuffleLeft, WrapMode::Loop},
        {keeper, game::GoalkeeperClipNames::shuffleRight, WrapMode::Loop},
        {keeper, game::GoalkeeperClipNames::guard, WrapMode::Loop},
        {keeper, game::GoalkeeperClipNames::lowDiveLeft, WrapMode::Once},
        {keeper, game::GoalkeeperClipNames::highDiveLeft, WrapMode::Once},
        {keeper, game::GoalkeeperClipNames::lowDiveRight, WrapMode::Once},
        {keeper, game::GoalkeeperClipNames::highDiveRight, WrapMode::Once},
        // Queued one after the other: the first two must end, the last one keeps moving.
        {celebration, game::CelebrationClipNames::runWaving, WrapMode::Once},
        {celebration, game::CelebrationClipNames::armsSpread, WrapMode::Once},
        {celebration, game::CelebrationClipNames::fistPumps, WrapMode::Loop},
        // A looping reaction would never end, and the crowd would never pick another.
        {crowd, game::CrowdClipNames::idle, WrapMode::Once},
        {crowd, game::CrowdClipNames::applause, WrapMode::Once},
        {crowd, game::CrowdClipNames::applauseOverhead, WrapMode::Once},
        {crowd, game::CrowdClipNames::armsUpHops, WrapMode::Once},
        {crowd, game::CrowdClipNames::scarfWave, WrapMode::Once},
        {crowd, game::CrowdClipNames::armPumps, WrapMode::Once},
    };
    // Counts the rows per set, so that the loop at the end can compare them with the set's size: 8
    // outfield, 12 keeper, 3 celebration and 6 crowd clips. A clip added to a set without a row
    // above therefore fails here. Keying by address works because the rows of one set all refer to
    // the same object.
    std::map<const ClipSet*, std::size_t> expected;
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        ++expected[&c.set];
        const auto clip = c.set.find(c.name);
        // Has to be an ASSERT, since the next lines dereference the clip.
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->wrapMode(), c.wrap);
        EXPECT_FALSE(clip->tracks().empty());
    }
    for (const auto& [set, count] : expected) EXPECT_EQ(set->entries().size(), count);
}

// The strike time is when the ball leaves, so the boot has to be moving forward fastest around
// then. The times below are repeated by hand; changing when a kick releases the ball means
// changing both the clip and its row.
TEST(ClipSets, KicksStrikeWhenTheGameReleasesTheBall) {
    struct KickCase {
        const ClipSet& set;
        const char* name;
        float strike;
    };
    const KickCase cases[] = {
        {OutfieldClips::get(), game::OutfieldClipNames::pass, 0.3f},
        {OutfieldClips::get(), game::OutfieldClipNames::shot, 0.3f},
        {OutfieldClips::get(), game::OutfieldClipNames::cornerKick, 0.95f},
        // The goal kick strikes on the first frame past half the clip.
        {GoalkeeperClips::get(), game::GoalkeeperClipNames::goalKick, GoalkeeperClips::goalKickLength * 0.5f},
    };
    for (const KickCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.strike));
        const ClipSampling clip = playerSampling(c.set, c.name);
        // The result is a time, not a speed: the moment the right toe moves forward fastest. For
        // the pass it must fall after 0.25 and no later than 0.35.
        const float fastest = clip.fastestForwardAt(i(J::RightBoot), toe);
        EXPECT_GT(fastest, c.strike - 0.05f);
        EXPECT_LE(fastest, c.strike + 0.05f);
        // Wound up behind the body before, swung through in front of it after.
        EXPECT_LT(clip.pointAt(c.strike - 0.08f, i(J::RightBoot), toe).z, -0.2f);
        // For the corner kick, struck at 0.95, the toe is looked at 0.87 and 1.05 into the clip,
        // so the whole swing from behind to in front has to fit in 0.18.
        EXPECT_GT(clip.pointAt(c.strike + 0.1f, i(J::RightBoot), toe).z, 0.3f);
    }
}

TEST(ClipSets, GoalKickRunUpEndsJustBehindTheBall) {
    // The goal kick puts the keeper 3 behind the ball and moves it on at 2.2 a second until
    // half the clip.
    const float runUp = 2.2f * GoalkeeperClips::goalKickLength * 0.5f;
    // Of the 3 to the ball, between 0.1 and 0.7 must be left when the boot strikes. With the speed
    // fixed at 2.2, that holds goalKickLength between about 2.09 and 2.64, so lengthening or
    // shortening the clip beyond this breaks the run-up.
    EXPECT_GT(runUp, 2.3f);
    EXPECT_LT(runUp, 2.9f);
}

TEST(ClipSets, ThrowInHoldsTheBallOverTheHeadAndLetsGoInFront) {
    const ClipSampling clip = playerSampling(OutfieldClips::get(), game::OutfieldClipNames::throwIn);
    // At the start the ball must be above 1.75, close to the full height of a player, and not
    // noticeably in front of the body.
    const Vec3 held = gripAt(clip, 0);
    EXPECT_GT(held.y, 1.75f);
    EXPECT_LT(held.z, 0.05f);
    // By the release the grip has to have come forward past 0.2 while still being above 1.5, so
    // the ball leaves from over the head and not from the chest.
    const Vec3 released = gripAt(clip, OutfieldClips::throwRelease);
    EXPECT_GT(released.y, 1.5f);
    EXPECT_GT(released.z, 0.2f);
    // Both feet stay on the ground throughout, as the laws want.
    for (float t : clip.times(30))
        for (J boot : {J::LeftBoot, J::RightBoot}) EXPECT_LT(clip.pointAt(t, i(boot), toe).y, 0.05f) << t;
}

TEST(ClipSets, RunningSwingsArmsAgainstLegs) {
    const ClipSampling clip = playerSampling(OutfieldClips::get(), game::OutfieldClipNames::run);
    // The two moments lie half a cycle apart, so both halves of the stride are looked at.
    for (float t : {0.0f, OutfieldClips::runCycle / 2}) {
        SCOPED_TRACE(t);
        const float rightFootAhead = clip.pointAt(t, i(J::RightBoot), toe).z - clip.pointAt(t, i(J::LeftBoot), toe).z;
        const float leftHandAhead =
            clip.pointAt(t, i(J::LeftForearm), fist).z - clip.pointAt(t, i(J::RightForearm), fist).z;
        // The size of the stride is checked without its sign, because either foot may lead. It
        // also keeps the product below from being decided by two feet that are nearly level.
        EXPECT_GT(std::fabs(rightFootAhead), 0.4f);
        // The product is positive when both differences have the same sign, so one check serves
        // both halves: 0.5 times 0.3 with the right foot and left hand ahead, -0.5 times -0.3 with
        // the other pair.
        EXPECT_GT(rightFootAhead * leftHandAhead, 0) << "the arm opposite the leading leg leads";
    }
    EXPECT_NEAR(clipOf(OutfieldClips::get(), game::OutfieldClipNames::run).length(), 0.7f, 0.05f);
}

TEST(ClipSets, LoopsEndOnTheirFirstPose) {
    // The crowd set is left out because its clips all play once.
    for (const ClipSet* set : {&OutfieldClips::get(), &GoalkeeperClips::get(), &CelebrationClips::get()})
        for (const auto& entry : set->entries()) {
            // Clips that play once may end in any pose; only a loop jumps straight from its last
            // moment back to its first, where a difference would show as a jerk on each round.
            if (entry.clip->wrapMode() != WrapMode::Loop) continue;
            SCOPED_TRACE(entry.name);
            for (const auto& track : entry.clip->tracks()) {
                // Tracks are compared at time 0 and at the clip's full length, so a loop needs a
                // closing key that repeats the opening one.
                EXPECT_LT(platform::Quat::angle(track.rotationAt(0), track.rotationAt(entry.clip->length())), 0.5f);
                EXPECT_LT(Vec3::distance(track.positionAt(0), track.positionAt(entry.clip->length())), 1e-3f);
            }
        }
}

TEST(ClipSets, DivesStretchToTheirSide) {
    struct DiveCase {
        const char* name;
        // The sign of x on the side dived to: -1 for left, 1 for right.
        float side;
        bool high;
    };
    const DiveCase cases[] = {
        {game::GoalkeeperClipNames::lowDiveLeft, -1, false},
        {game::GoalkeeperClipNames::highDiveLeft, -1, true},
        {game::GoalkeeperClipNames::lowDiveRight, 1, false},
        {game::GoalkeeperClipNames::highDiveRight, 1, true},
    };
    for (const DiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ClipSampling clip = playerSampling(GoalkeeperClips::get(), c.name);
        float highestHands = 0;
        // The hands peak somewhere in mid-flight, so the highest point is searched over the
        // sampled times instead of being read at one fixed moment.
        for (float t : clip.times(40)) highestHands = std::max(highestHands, gripAt(clip, t).y);
        const Vec3 landed = gripAt(clip, clip.times(2).back());
        // Multiplying by the side lets one limit serve both directions: a left dive landing at x
        // -1.3 gives 1.3, while a dive to the wrong side comes out negative and fails.
        EXPECT_GT(landed.x * c.side, 1.2f) << "the hands reach well out to the side";
        EXPECT_LT(landed.y, 0.5f) << "and come down on the grass";
        if (c.high)
            EXPECT_GT(highestHands, 1.9f);
        else
            EXPECT_LT(highestHands, 1.45f);
    }
}

TEST(ClipSets, KeeperGathersLowAndHoldsTheBallAtTheChest) {
    const ClipSampling smother = playerSampling(GoalkeeperClips::get(), game::GoalkeeperClipNames::smother);
    // The last sampled time stands for the finished clip, when the hands must be low and in front
    // of the body.
    const Vec3 onTheBall = gripAt(smother, smother.times(2).back());
    EXPECT_LT(onTheBall.y, 0.5f);
    EXPECT_GT(onTheBall.z, 0.3f);
    const ClipSampling lift = playerSampling(GoalkeeperClips::get(), game::GoalkeeperClipNames::lift);
    // The finished lift is held in a band from both sides: 1.0 to 1.45 high and 0.1 to 0.45 in
    // front. The ball follows the hands, so x must be centred to within 0.01.
    const Vec3 held = gripAt(lift, lift.times(2).back());
    EXPECT_GT(held.y, 1.0f);
    EXPECT_LT(held.y, 1.45f);
    EXPECT_GT(held.z, 0.1f);
    EXPECT_LT(held.z, 0.45f);
    EXPECT_NEAR(held.x, 0, 0.01f);
}

// Follows the skeleton's sole points through 120 sampled times of each player clip. The ASSERT
// ends the test at the first point found too low, so one bad clip does not print a failure for
// each sample.
TEST(ClipSets, NoPlayerClipSinksIntoThePitch) {
    const Skeleton& skeleton = PlayerSkeleton::get();
    for (const ClipSet* set : {&OutfieldClips::get(), &GoalkeeperClips::get(), &CelebrationClips::get()})
        for (const auto& entry : set->entries()) {
            SCOPED_TRACE(entry.name);
            const ClipSampling clip(*entry.clip, skeleton);
            // A boot may brush a couple of centimetres into the grass between two keys.
            for (float t : clip.times(120))
                for (const Skeleton::Point& sole : skeleton.soles())
                    ASSERT_GT(clip.pointAt(t, sole.joint, sole.point).y, -0.025f) << "at " << t;
        }
}

// Complements the sinking test: that one bounds the soles from below at -0.025, this one wants the
// lowest of them under 0.05. The run is listed too, so its stride may not have both feet clearly
// in the air at a sampled moment.
TEST(ClipSets, StandingClipsKeepAFootOnTheGround) {
    const Named cases[] = {{&OutfieldClips::get(), game::OutfieldClipNames::idle},
                           {&OutfieldClips::get(), game::OutfieldClipNames::run},
                           {&OutfieldClips::get(), game::OutfieldClipNames::backpedal},
                           {&GoalkeeperClips::get(), game::GoalkeeperClipNames::idle},
                           {&GoalkeeperClips::get(), game::GoalkeeperClipNames::guard},
                           {&GoalkeeperClips::get(), game::GoalkeeperClipNames::shuffleLeft}};
    const Skeleton& skeleton = PlayerSkeleton::get();
    for (const Named& c : cases) {
        SCOPED_TRACE(c.name);
        const ClipSampling clip = playerSampling(*c.set, c.name);
        for (float t : clip.times(30)) {
            // Starts above the limit checked below, so a skeleton without sole points would fail
            // instead of passing.
            float lowest = 1;
            for (const Skeleton::Point& sole : skeleton.soles())
                lowest = std::min(lowest, clip.pointAt(t, sole.joint, sole.point).y);
            EXPECT_LT(lowest, 0.05f) << "at " << t;
        }
    }
}

TEST(ClipSets, CrowdReactionsLastAFewSecondsAndStartAndEndAtRest) {
    // The first moment of the idle clip serves as the shared rest pose. Since each crowd clip
    // starts and ends there, any reaction can follow any other without a jump.
    const ClipSampling idle(clipOf(CrowdClips::get(), CrowdClips::idle), SpectatorSkeleton::get());
    for (const auto& entry : CrowdClips::get().entries()) {
        SCOPED_TRACE(entry.name);
        const float length = entry.clip->length();
        EXPECT_GE(length, 2.0f);
        EXPECT_LE(length, 4.0f);
        for (const auto& track : entry.clip->tracks()) {
            // Tracks are matched by node name, so a reaction may only move nodes that the idle
            // clip also has a track for. The pointer is dereferenced next, hence the ASSERT.
            const platform::AnimationTrack* rest = idle.track(track.nodeName());
            ASSERT_TRUE(rest);
            EXPECT_LT(platform::Quat::angle(track.rotationAt(0), rest->rotationAt(0)), 0.01f);
            EXPECT_LT(platform::Quat::angle(track.rotationAt(length), rest->rotationAt(0)), 0.01f);
            EXPECT_LT(Vec3::distance(track.positionAt(length), rest->positionAt(0)), 1e-4f);
        }
    }
}

TEST(ClipSets, CelebrationKeepsMovingUntilTheViewCutsBack) {
    const ClipSet& set = CelebrationClips::get();
    // The clips are queued, so the sum of the first two lengths is the moment the looping fist
    // pumps begin. It must lie between 1.5 and 2.5.
    const float beforeTheLoop =
        clipOf(set, CelebrationClips::runWaving).length() + clipOf(set, CelebrationClips::armsSpread).length();
    // The celebration is shown for 2.5 s; the looping hops take over before then.
    EXPECT_LT(beforeTheLoop, 2.5f);
    EXPECT_GT(beforeTheLoop, 1.5f);
}
