#include "GoalsFixture.h"

#include "ball/Crowd.h"
#include "content/scenes/CrowdPlacement.h"
#include "content/stadium/Seat.h"
#include "match/ClipNames.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipPlayer.h"

#include <set>

using game::Crowd;
using game::Spectator;

// A crowd of one spectator with the six reactions as once clips of different lengths.
class CrowdTest : public GoalsFixture {
protected:
    CrowdTest() {
        float length = 0.5f;
        for (const char* name : Spectator::reactions) {
            clips.addClip(name, std::make_shared<platform::AnimationClip>(length, platform::WrapMode::Once));
            length += 0.1f;
        }
        crowd.add(clips);
    }

    const Spectator& audience() const { return crowd.spectators().front(); }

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
        const bool idle = !clips.isPlaying(audience().currentAnimation());
        ASSERT_EQ(idle, !audience().isReacting());
        ASSERT_FALSE(idle && idleLastFrame) << "no reaction for two frames, at frame " << frameNumber;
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
    for (const char* name : Spectator::reactions)
        clips.addClip(name, std::make_shared<platform::AnimationClip>(0.5f, platform::WrapMode::Loop));
    step();
    const std::string first = audience().currentAnimation();
    runFor(5);
    EXPECT_EQ(audience().currentAnimation(), first);
    EXPECT_TRUE(clips.isPlaying(first));
}

TEST_F(CrowdTest, TheCrowdMovesItsSpectatorsClipsAsTheirOwnPlayersWould) {
    step();
    EXPECT_FALSE(clips.enabled()) << "the crowd drives the clip player, not the engine";
    const float before = clips.state(audience().currentAnimation())->time();
    step();
    EXPECT_NEAR(clips.state(audience().currentAnimation())->time() - before, frame, 1e-6f);
}

TEST_F(CrowdTest, AHiddenSpectatorNeitherReactsNorMoves) {
    spectator.setActive(false);
    runFor(2);
    EXPECT_FALSE(audience().isReacting());
    EXPECT_FALSE(clips.isPlaying());
}

class CrowdPlacementTest : public GoalsFixture {};

TEST_F(CrowdPlacementTest, PutsASpectatorOnEverySeatAndEveryOneInTheCrowd) {
    const content::Seat seats[] = {
        {{0, 5, 50}, platform::Quat::lookRotation(platform::Vec3::back())},
        {{3, 6, 52}, platform::Quat::lookRotation(platform::Vec3::back())},
        {{70, 4, 0}, platform::Quat::lookRotation(platform::Vec3::left())},
    };
    platform::GameObject& crowd = game::placeCrowd(engine, seats);
    ASSERT_EQ(crowd.transform().childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        platform::GameObject& spectator = crowd.transform().child(i)->gameObject();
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
        EXPECT_EQ(&spectator.clips().gameObject(), &crowd.transform().child(i)->gameObject());
        EXPECT_TRUE(spectator.clips().isPlaying(spectator.currentAnimation()));
    }
}
