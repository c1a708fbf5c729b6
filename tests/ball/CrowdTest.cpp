/*
 * Checks the crowd, which plays random reactions on its spectators without their clip players
 * running. Each spectator draws one of six clips, plays it to its end, is idle for one frame and
 * draws again. Most tests use a crowd of one and follow it through currentAnimation, isReacting
 * and the time of its reaction; others hide spectators, hand over clips late or compare with an
 * ordinary clip player. The last test checks that placeCrowd fills every seat and enters each
 * spectator in the crowd.
 */
#include "GoalsFixture.h"

#include "ball/Crowd.h"
#include "content/scenes/CrowdPlacement.h"
#include "content/stadium/Seat.h"
#include "match/ClipNames.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ModelPosing.h"

#include <map>
#include <set>

using game::Crowd;
using game::Spectator;

// A crowd of one spectator with the six reactions as once clips of different lengths.
class CrowdTest : public GoalsFixture {
protected:
    CrowdTest() {
        float length = 0.5f;
        for (const char* name : Spectator::reactions) {
            // The lengths run from 0.5 to 1.0 in steps of 0.1, so each reaction lasts a different
            // number of frames. The clips are kept so that a second player can be given the very
            // same ones.
            reactionClips.push_back(std::make_shared<platform::AnimationClip>(length, platform::WrapMode::Once));
            clips.addClip(name, reactionClips.back());
            length += 0.1f;
        }
        crowd.add(clips);
    }

    const Spectator& audience() const { return crowd.spectators().front(); }

    std::vector<std::shared_ptr<const platform::AnimationClip>> reactionClips;

    // The members are built in this order: the stand has to exist before the crowd component on it
    // and the spectator under it.
    platform::GameObject& stand = engine.createObject("Crowd");
    Crowd& crowd = stand.addComponent<Crowd>();
    platform::GameObject& spectator = engine.createObject("Spectator", &stand.transform());
    platform::ClipPlayer& clips = spectator.addComponent<platform::ClipPlayer>();
};

TEST_F(CrowdTest, AReactionThatHasEndedIsFollowedByARandomOneOnTheNextFrame) {
    std::set<std::string> seen;
    bool repeated = false;
    bool idleLastFrame = false;
    std::string last;
    step();
    for (int frameNumber = 0; frameNumber < 60 * 60; ++frameNumber) {
        const bool idle = !audience().isReacting();
        // A single idle frame between two reactions is normal; a second one in a row means that no
        // new reaction was drawn.
        ASSERT_FALSE(idle && idleLastFrame) << "no reaction for two frames, at frame " << frameNumber;
        // Looks only at the first frame of a new reaction. On the idle frame currentAnimation
        // still names the one that ended, so last holds it for the comparison.
        if (!idle && idleLastFrame) repeated = repeated || audience().currentAnimation() == last;
        idleLastFrame = idle;
        last = audience().currentAnimation();
        seen.insert(last);
        step();
    }
    EXPECT_EQ(seen.size(), Spectator::reactions.size());
    EXPECT_TRUE(repeated) << "the same reaction may come twice running";
}

TEST_F(CrowdTest, AReactionThatLoopsIsNeverReplaced) {
    // Puts looping clips in place of the once clips under the same names, before the first frame
    // has started a reaction.
    for (const char* name : Spectator::reactions)
        clips.addClip(name, std::make_shared<platform::AnimationClip>(0.5f, platform::WrapMode::Loop));
    step();
    const std::string first = audience().currentAnimation();
    // Ten times the length of the clip, so a loop taken for an ended reaction would show.
    runFor(5);
    EXPECT_EQ(audience().currentAnimation(), first);
    EXPECT_TRUE(audience().isReacting());
}

TEST_F(CrowdTest, AReactionLastsTheFramesItsClipPlayerWouldPlayIt) {
    EXPECT_FALSE(clips.enabled()) << "the crowd moves the reactions, not the engine";
    std::map<std::string, int> framesOfCrowd;
    step();  // the first reaction starts and moves on by a frame
    // Counts the frame that started the reaction. The loop adds one for every further step,
    // including the step on which the reaction ends.
    int frames = 1;
    std::string reacting = audience().currentAnimation();
    for (int frameNumber = 0; frameNumber < 60 * 60; ++frameNumber) {
        if (audience().isReacting()) {
            step();
            ++frames;
            continue;
        }
        // Reached on the idle frame, when the count is complete. A reaction drawn again overwrites
        // its entry.
        framesOfCrowd[reacting] = frames;
        // This step starts the next reaction, so its count begins at 1 again.
        step();
        frames = 1;
        reacting = audience().currentAnimation();
    }
    // Makes sure the comparison below covers several clip lengths and does not pass on an empty
    // map.
    ASSERT_GE(framesOfCrowd.size(), 3u);
    // An ordinary clip player, moved on by the engine, with the same clips under the same names.
    platform::ClipPlayer& reference = engine.createObject("Reference").addComponent<platform::ClipPlayer>();
    for (std::size_t i = 0; i < Spectator::reactions.size(); ++i)
        reference.addClip(Spectator::reactions[i], reactionClips[i]);
    for (const auto& [name, crowdFrames] : framesOfCrowd) {
        SCOPED_TRACE(name);
        reference.play(name);
        int played = 0;
        // The bound of 600 keeps a clip that never ends from hanging the test. The step that ends
        // the clip is counted, as it was for the crowd.
        while (reference.isPlaying(name) && played < 600) {
            step();
            ++played;
        }
        EXPECT_EQ(played, crowdFrames);
    }
}

TEST_F(CrowdTest, WhereSomethingLooksTheModelShowsTheReactionAtItsTime) {
    platform::ModelPosing::enable(engine);
    // The name has to match the clip's track below, which moves the child called Head.
    platform::Transform& head = engine.createObject("Head", &spectator.transform()).transform();
    for (const char* name : Spectator::reactions) {
        auto rise = std::make_shared<platform::AnimationClip>(1.0f, platform::WrapMode::Once);
        // The head rises from 1 to 2 in one second, so its height is 1 plus the time shown.
        rise->track("Head").positionKey(0, {0, 1, 0}).positionKey(1, {0, 2, 0});
        clips.addClip(name, rise);
    }
    step();
    EXPECT_NEAR(head.localPosition().y, 1, 1e-5f) << "the first frame shows the reaction's start";
    step();
    // The pose shows the time before the frame moves it on: 0 on the first frame, one frame on the
    // second.
    EXPECT_NEAR(head.localPosition().y, 1 + frame, 1e-5f);
}

// A model may be given its clips after it joined the crowd: until then it keeps drawing.
TEST_F(CrowdTest, ASpectatorWhoseModelLacksItsReactionsReactsOnceTheModelHasThem) {
    platform::GameObject& late = engine.createObject("Latecomer", &stand.transform());
    auto& lateClips = late.addComponent<platform::ClipPlayer>();
    // Joins with no clips at all, which must neither fail nor start a reaction.
    crowd.add(lateClips);
    const Spectator& latecomer = crowd.spectators().back();
    runFor(1);
    EXPECT_FALSE(latecomer.isReacting());
    for (std::size_t i = 0; i < Spectator::reactions.size(); ++i) lateClips.addClip(Spectator::reactions[i], reactionClips[i]);
    step();
    ASSERT_TRUE(latecomer.isReacting());
    // Compares addresses: the reaction plays the very clip that the model holds under that name.
    EXPECT_EQ(&latecomer.reaction()->clip(), &lateClips.state(latecomer.currentAnimation())->clip());
}

TEST_F(CrowdTest, AHiddenSpectatorNeitherReactsNorMoves) {
    // Hidden before the first frame, so no reaction has begun yet and none may begin.
    spectator.setActive(false);
    runFor(2);
    EXPECT_FALSE(audience().isReacting());
}

// A spectator with a reaction of its own: hidden, its time holds; shown again, it moves on.
TEST_F(CrowdTest, ASpectatorHiddenDuringAReactionOfItsOwnHoldsItsTime) {
    step();
    ASSERT_TRUE(audience().isReacting());
    spectator.setActive(false);
    step(10);
    ASSERT_TRUE(audience().isReacting());
    // The one frame played before hiding is all that counts; the ten hidden frames add nothing.
    EXPECT_NEAR(audience().reaction()->time(), frame, 1e-6f);
    spectator.setActive(true);
    step(2);
    // One frame from before and two since it was shown again. Had the hidden time counted, this
    // would be 13 frames.
    EXPECT_NEAR(audience().reaction()->time(), 3 * frame, 1e-5f);
}

// Spectators who start the same reaction together; one hidden meanwhile holds its time while
// the other's moves on, and moves on from there once shown again. Seven spectators and six
// reactions: two of them draw the same one.
TEST_F(CrowdTest, ASpectatorHiddenDuringAReactionHoldsItsTimeWhileTheOthersMoveOn) {
    // Long enough that no reaction ends within the few frames of this test, which would lead to a
    // new draw.
    const auto longReaction = std::make_shared<platform::AnimationClip>(5.0f, platform::WrapMode::Once);
    std::vector<platform::GameObject*> models{&spectator};
    for (const char* name : Spectator::reactions) clips.addClip(name, longReaction);
    while (models.size() < 7) {
        platform::GameObject& neighbour = engine.createObject("Neighbour", &stand.transform());
        auto& neighbourClips = neighbour.addComponent<platform::ClipPlayer>();
        for (const char* name : Spectator::reactions) neighbourClips.addClip(name, longReaction);
        crowd.add(neighbourClips);
        // Models are listed in the order they joined the crowd, so an index found among the
        // spectators also picks the right model.
        models.push_back(&neighbour);
    }
    step();
    std::size_t shown = 0, hidden = 0;
    // Goes through the pairs until two spectators share a reaction. The second index starts at 1
    // or more, so a hidden of 0 can stand for no pair found yet.
    for (std::size_t i = 0; i < models.size() && !hidden; ++i)
        for (std::size_t j = i + 1; j < models.size() && !hidden; ++j)
            if (std::string(crowd.spectators()[i].currentAnimation()) == crowd.spectators()[j].currentAnimation()) {
                shown = i;
                hidden = j;
            }
    ASSERT_NE(hidden, 0u);
    const Spectator& stays = crowd.spectators()[shown];
    const Spectator& leaves = crowd.spectators()[hidden];
    models[hidden]->setActive(false);
    step(10);
    ASSERT_TRUE(stays.isReacting() && leaves.isReacting());
    EXPECT_NEAR(leaves.reaction()->time(), frame, 1e-6f);
    // One frame before the other was hidden and ten after it, while the hidden one still stands at
    // one.
    EXPECT_NEAR(stays.reaction()->time(), 11 * frame, 1e-5f);
    models[hidden]->setActive(true);
    step(2);
    EXPECT_NEAR(leaves.reaction()->time(), 3 * frame, 1e-5f);
    // Both have moved on by two frames, so the gap of ten remains: the one shown again does not
    // catch up.
    EXPECT_NEAR(stays.reaction()->time(), 13 * frame, 1e-5f);
}

class CrowdPlacementTest : public GoalsFixture {};

TEST_F(CrowdPlacementTest, PutsASpectatorOnEverySeatAndEveryOneInTheCrowd) {
    // The seats face the middle of the pitch: those at z = 50 and 52 look along -z, the one at x =
    // 70 along -x.
    const content::Seat seats[] = {
        {{0, 5, 50}, platform::Quat::lookRotation(platform::Vec3::back())},
        {{3, 6, 52}, platform::Quat::lookRotation(platform::Vec3::back())},
        {{70, 4, 0}, platform::Quat::lookRotation(platform::Vec3::left())},
    };
    platform::GameObject& crowd = game::placeCrowd(engine, seats);
    ASSERT_EQ(crowd.transform().childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        platform::GameObject& spectator = crowd.transform().child(i)->gameObject();
        // Child i must stand on seat i, so the order of the seats is kept.
        expectNear(spectator.transform().position(), seats[i].position, 1e-5f);
        EXPECT_LT(platform::Quat::angle(spectator.transform().rotation(), seats[i].rotation), 0.01f);
        EXPECT_NE(spectator.getComponent<platform::ClipPlayer>(), nullptr);
    }
    const Crowd* reactions = crowd.getComponent<Crowd>();
    ASSERT_NE(reactions, nullptr);
    ASSERT_EQ(reactions->spectators().size(), 3u);
    step(2);
    for (int i = 0; i < 3; ++i) {
        const Spectator& spectator = reactions->spectators()[static_cast<std::size_t>(i)];
        // The crowd lists its spectators in the order of the children, and each one drives the
        // clip player of its own model.
        EXPECT_EQ(&spectator.clips().gameObject(), &crowd.transform().child(i)->gameObject());
        EXPECT_TRUE(spectator.isReacting());
    }
}
