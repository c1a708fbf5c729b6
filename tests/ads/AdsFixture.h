#pragma once

#include "ads/AdvertManager.h"
#include "ads/AdvertManagerPlacement.h"
#include "ads/AdvertScreen.h"
#include "ads/StandInBannerNetwork.h"
#include "ads/StandInSplashNetwork.h"
#include "ads/StandInVideoNetwork.h"
#include "match/PauseController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/gui/Gui.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiText.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"
#include "platform/store/SettingsStore.h"
#include "platform/system/UrlOpener.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// One run of the game with the systems adverts use (settings on a fresh folder, input on a
// 1280 x 720 screen, GUI, silent audio, an address opener that records instead of
// opening), stepped at 60 frames a second. Loads take no time, so a network that has
// adverts is ready one frame after it starts; the close control waits 3 s, videos last 15 s.
class AdsFixture : public ::testing::Test {
protected:
    static constexpr const char* advertScene = "AdvertScene";

    AdsFixture() {
        game::AdvertManager::resetToStartOfRun();
        game::PauseController::resetToStartOfRun();
        settings.loadSeconds = 0;
        startRun();
    }
    ~AdsFixture() override {
        engine.reset();
        game::AdvertManager::resetToStartOfRun();
        game::PauseController::resetToStartOfRun();
    }

    // A new engine on the same settings folder: the game started again.
    void startRun() {
        engine.reset();
        game::AdvertManager::resetToStartOfRun();
        engine = std::make_unique<platform::Engine>();
        store = &engine->addSystem<platform::SettingsStore>(folder.path());
        input = &engine->addSystem<platform::Input>();
        engine->addSystem<platform::Gui>(*engine, *input);
        audio = &engine->addSystem<platform::AudioSystem>(*engine, std::make_unique<platform::SilentAudioBackend>());
        engine->addSystem<platform::UrlOpener>("opener", [this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
        engine->scenes().add(advertScene, [this](platform::Engine& e) { placeManager(e); });
    }

    virtual void placeManager(platform::Engine& e) { game::placeAdvertManager(e, houseAdverts(), settings); }

    static game::HouseAdverts houseAdverts() {
        game::HouseAdverts adverts;
        for (const char* name : {"card1", "card2"})
            adverts.cards.push_back({std::make_shared<platform::Texture>(name, 4, 4)});
        adverts.banners.push_back({std::make_shared<platform::Texture>("banner", 4, 1)});
        adverts.wideBanners.push_back({std::make_shared<platform::Texture>("wide banner", 16, 1)});
        adverts.darkSplash = {std::make_shared<platform::Texture>("dark", 4, 4)};
        adverts.lightSplash = {std::make_shared<platform::Texture>("light", 4, 4)};
        adverts.exitCard = {std::make_shared<platform::Texture>("exit", 4, 4)};
        adverts.closeControl = {std::make_shared<platform::Texture>("close", 2, 2)};
        return adverts;
    }

    // Loads the scene with the manager and plays its first frame, in which it starts.
    game::AdvertManager& loadAdvertScene() {
        engine->loadScene(advertScene);
        step();
        step();
        return *manager();
    }
    game::AdvertManager* manager() { return game::AdvertManager::instance(*engine); }
    game::AdvertScreen& screen() { return *manager()->screen; }
    game::StandInVideoNetwork& video() { return static_cast<game::StandInVideoNetwork&>(*manager()->networks.video); }
    game::StandInBannerNetwork& banner() {
        return static_cast<game::StandInBannerNetwork&>(*manager()->networks.banner);
    }
    game::StandInSplashNetwork& splash() {
        return static_cast<game::StandInSplashNetwork&>(*manager()->networks.splash);
    }

    void answerConsentBeforehand(bool accepted = true, std::int64_t at = 1766600000123) {
        store->setInt(game::AdvertConsent::acceptedKey, accepted ? 1 : 0);
        store->setString(game::AdvertConsent::answeredAtKey, std::to_string(at));
    }

    void step(int frames = 1, float seconds = 1 / 60.f) {
        for (int i = 0; i < frames; ++i) engine->step(seconds);
    }
    void runFor(float seconds, float frame = 1 / 60.f) { step(static_cast<int>(seconds / frame + 0.5f), frame); }
    // A finger down and up again at a point in GUI coordinates (origin top-left).
    void tap(platform::Vec2 at, int finger = 0) {
        const platform::Vec2 touch{at.x, static_cast<float>(input->screenHeight()) - at.y};
        input->pressTouch(finger, touch);
        step();
        input->releaseTouch(finger);
        step();
    }
    // Waits out the close control and closes the advert showing.
    void closeAdvert() {
        runFor(3.1f);
        screen().closeFullScreen();
        step();
    }

    TempFolder folder;
    game::StandInNetworkSettings settings;
    std::unique_ptr<platform::Engine> engine;
    platform::SettingsStore* store = nullptr;
    platform::Input* input = nullptr;
    platform::AudioSystem* audio = nullptr;
    std::vector<std::string> opened;
};
