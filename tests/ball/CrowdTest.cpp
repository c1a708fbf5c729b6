#include "GoalsFixture.h"

#include "ball/Spectator.h"
#include "content/scenes/CrowdPlacement.h"
#include "content/stadium/Seat.h"
#include "match/ClipNames.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipPlayer.h"

#include <set>

using game::Spectator;

// One spectator with the six reactions as once clips of different lengths.
class CrowdTest : public GoalsFixture {
protected:
    CrowdTest() {
        float length = 0.5f;
        for (const char* name : Spectator::reactions) {
            clips.addClip(name, std::make_shared<platform::AnimationClip>(length, platform::WrapMode::Once));
            length += 0.1f;
        }
    }

    platform::GameObject& spectator = engine.createObject("Spectator");
    platform::ClipPlayer& clips = spectator.addComponent<platform::ClipPlayer>();
    Spectator& audience = spectator.addComponent<Spectator>();
};

TEST_F(CrowdTest, AReactionThatHasEndedIsFollowedByARandomOneOnTheNextFrame) {
    std::set<std::string> seen;
    bool repeated = false;
    bool idleLastFrame = false;
    std::string last;
    step();
    for (int frameNumber = 0; frameNumber < 60 * 60; ++frameNumber) {
        const bool idle = !clips.isPlaying(audience.currentAnimation);
        ASSERT_FALSE(idle && idleLastFrame) << "no reaction for two frames, at frame " << frameNumber;
        if (!idle && idleLastFrame) repeated = repeated || audience.currentAnimation == last;
        idleLastFrame = idle;
        last = audience.currentAnimation;
        seen.insert(last);
        step();
    }
    EXPECT_EQ(seen.size(), Spectator::reactions.size());
    EXPECT_TRUE(repeated) << "the same reaction may come twice running";
}

TEST_F(CrowdTest, AReactionThatLoopsIsNeverReplaced) {
    clips.addClip(game::CrowdClipNames::applause, std::make_shared<platform::AnimationClip>(0.5f, platform::WrapMode::Loop));
    audience.currentAnimation = game::CrowdClipNames::applause;
    clips.play(game::CrowdClipNames::applause);
    runFor(5);
    EXPECT_EQ(audience.currentAnimation, game::CrowdClipNames::applause);
    EXPECT_TRUE(clips.isPlaying(game::CrowdClipNames::applause));
}

class CrowdPlacementTest : public GoalsFixture {};

TEST_F(CrowdPlacementTest, PutsASpectatorWithItsScriptOnEverySeat) {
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
        EXPECT_NE(spectator.getComponent<Spectator>(), nullptr);
        EXPECT_NE(spectator.getComponent<platform::ClipPlayer>(), nullptr);
    }
    step(2);
    for (int i = 0; i < 3; ++i) {
        platform::GameObject& spectator = crowd.transform().child(i)->gameObject();
        EXPECT_TRUE(spectator.getComponent<platform::ClipPlayer>()->isPlaying(
            spectator.getComponent<Spectator>()->currentAnimation));
    }
}
