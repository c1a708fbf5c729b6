#pragma once

#include "hud_audio/AudioManager.h"
#include "hud_audio/AudioManagerPlacement.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/store/SettingsStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A headless engine with silent audio and a settings store on a fresh folder, stepped at 60
// frames a second. Every test starts a new run: no audio manager, both switches on.
class SoundFixture : public ::testing::Test {
protected:
    SoundFixture() { game::AudioManager::resetToStartOfRun(); }
    ~SoundFixture() override { game::AudioManager::resetToStartOfRun(); }

    static std::shared_ptr<const platform::AudioClip> clip(const std::string& name, float seconds) {
        return platform::AudioClip::create(name, std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.25f),
                                           1, 1000);
    }

    static game::AudioManagerClips testClips() {
        return {clip("music", 5), clip("kick", 0.2f),   clip("pauseWhistle", 0.8f),
                clip("resumeWhistle", 0.8f), clip("restartWhistle", 0.8f), clip("roar", 3),
                clip("groan", 2), clip("click", 0.1f), clip("crowd", 4)};
    }

    game::AudioManager& placeManager() { return game::placeAudioManager(engine, testClips()); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.step(1 / 60.f);
    }
    float now() const { return engine.clock().time(); }
    void runFor(float seconds) {
        const float end = now() + seconds;
        while (now() < end - 1e-4f) step();
    }
    // Steps until the condition holds after a frame; false if it does not within the time.
    bool stepUntil(const std::function<bool()>& holds, float withinSeconds) {
        const float end = now() + withinSeconds;
        while (now() < end) {
            step();
            if (holds()) return true;
        }
        return false;
    }

    int timesPlayed(const std::string& clipName) const {
        const auto& history = silent->history();
        return static_cast<int>(std::count_if(history.begin(), history.end(),
                                              [&](const platform::PlayEvent& e) { return e.clipName == clipName; }));
    }

    // The store as the next run of the game finds it: only what was saved.
    std::unique_ptr<platform::SettingsStore> nextRunStore() const {
        return std::make_unique<platform::SettingsStore>(folder.path());
    }

    TempFolder folder;
    platform::Engine engine;
    platform::SilentAudioBackend* silent = nullptr;
    platform::AudioSystem& audio = addSilentAudio();
    platform::SettingsStore& store = engine.addSystem<platform::SettingsStore>(folder.path());

private:
    platform::AudioSystem& addSilentAudio() {
        auto backend = std::make_unique<platform::SilentAudioBackend>();
        silent = backend.get();
        return engine.addSystem<platform::AudioSystem>(engine, std::move(backend));
    }
};
