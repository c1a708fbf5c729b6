#pragma once

#include "hud_audio/HudMatchState.h"
#include "platform/core/Engine.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The match as a test sets it: every field the score bar reads, written directly.
struct TestMatchState : game::HudMatchState {
    bool firstHalf = true;
    bool live = false;
    std::int32_t time = 0;
    std::int32_t playerGoals = 0;
    std::int32_t opponentGoals = 0;
    std::shared_ptr<const platform::Texture> playerFlag, opponentFlag, playerName, opponentName;
    bool paused = false;

    bool isFirstHalf() const override { return firstHalf; }
    bool playIsLive() const override { return live; }
    std::int32_t gameTime() const override { return time; }
    std::int32_t goals(game::HudTeam team) const override {
        return team == game::HudTeam::Player ? playerGoals : opponentGoals;
    }
    std::shared_ptr<const platform::Texture> flag(game::HudTeam team) const override {
        return team == game::HudTeam::Player ? playerFlag : opponentFlag;
    }
    std::shared_ptr<const platform::Texture> namePicture(game::HudTeam team) const override {
        return team == game::HudTeam::Player ? playerName : opponentName;
    }
    bool isPaused() const override { return paused; }
};

// A headless engine with a GUI on a 1280 x 720 screen, stepped at 60 frames a second, so
// about one physics step comes every frame and a bit.
class ScoreBarFixture : public ::testing::Test {
protected:
    ScoreBarFixture() { input.setScreenSize(1280, 720); }

    static std::shared_ptr<const platform::Texture> picture(const std::string& name) {
        return std::make_shared<const platform::Texture>(name, 4, 4);
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.step(1 / 60.f);
    }
    // Long enough for a physics step (0.02 s) to come round whatever the phase.
    void stepPastAPhysicsStep() { step(2); }

    platform::GameObject& object(const std::string& name, platform::GameObject* parent = nullptr) {
        return engine.createObject(name, parent ? &parent->transform() : nullptr);
    }

    TestMatchState match;
    platform::Engine engine;
    platform::Input& input = engine.addSystem<platform::Input>();
    platform::Gui& gui = engine.addSystem<platform::Gui>(engine, input);
};
