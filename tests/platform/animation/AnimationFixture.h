#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ModelPosing.h"
#include "platform/core/Engine.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string_view>

// Degrees between two rotations; 0 for the same pose.
inline float degreesApart(platform::Quat a, platform::Quat b) { return platform::Quat::angle(a, b); }

// A tiny rig like the game's players: a root that carries the clip player, hips, and a
// left leg, a head and a right arm under them.
class AnimationFixture : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 60.0f;
    static constexpr float clipLength = 0.5f;

    // The leg swings from 20 to 90 degrees about x and the head rises from 1.6 to 1.8 over
    // the clip; nothing moves the arm.
    static inline const platform::Quat legAtStart = platform::Quat::euler(20, 0, 0);
    static inline const platform::Quat legAtEnd = platform::Quat::euler(90, 0, 0);
    static constexpr platform::Vec3 headAtStart{0, 1.6f, 0};
    static constexpr platform::Vec3 headAtEnd{0, 1.8f, 0};

    static std::shared_ptr<const platform::AnimationClip> swing(platform::WrapMode mode) {
        auto clip = std::make_shared<platform::AnimationClip>(clipLength, mode);
        clip->track("LeftLeg").rotationKey(0, legAtStart).rotationKey(clipLength, legAtEnd);
        clip->track("Head").positionKey(0, headAtStart).positionKey(clipLength, headAtEnd);
        return clip;
    }

    AnimationFixture() {
        // The tests look at the rig, as the renderer would.
        platform::ModelPosing::enable(engine);
        player.addClip("once", swing(platform::WrapMode::Once));
        player.addClip("loop", swing(platform::WrapMode::Loop));
        player.addClip("clamp", swing(platform::WrapMode::Clamp));
        player.addClip("other", swing(platform::WrapMode::Once));
    }

    void runFor(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / frame));
        for (int i = 0; i < frames; ++i) engine.step(frame);
    }
    float timeOf(std::string_view clip) { return player.state(clip)->time(); }

    LogCapture log;
    platform::Engine engine;
    platform::GameObject& model = engine.createObject("Striker");
    platform::Transform& hips = engine.createObject("Hips", &model.transform()).transform();
    platform::Transform& leftLeg = engine.createObject("LeftLeg", &hips).transform();
    platform::Transform& head = engine.createObject("Head", &hips).transform();
    platform::Transform& rightArm = engine.createObject("RightArm", &hips).transform();
    platform::ClipPlayer& player = model.addComponent<platform::ClipPlayer>();
};
