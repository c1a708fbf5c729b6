/*
 * Checks the buttons that switch music and sound effects on and off. A click has to reach three
 * places: the switch in AudioManager, the saved setting and the button's picture. The fixture
 * places the audio manager and runs a frame before a test adds its button, and the tests step once
 * after a click before they look at the picture.
 */
#include "SoundFixture.h"

#include "hud_audio/MusicButton.h"
#include "hud_audio/SoundEffectsButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/gui/UiButton.h"
#include "platform/gui/UiImage.h"
#include "platform/render/Texture.h"

using game::AudioManager;

class SoundSwitchButtonTest : public SoundFixture {
protected:
    SoundSwitchButtonTest() {
        placeManager();
        step();
    }

    platform::UiButton& buttonObject(const std::string& name) {
        platform::GameObject& object = engine.createObject(name);
        object.addComponent<platform::UiImage>();
        return object.addComponent<platform::UiButton>();
    }

    static platform::Sprite sprite(const std::string& name) {
        return {std::make_shared<const platform::Texture>(name, 2, 2)};
    }

    // The names differ so that the two pictures can be told apart when compared.
    platform::Sprite on = sprite("on");
    platform::Sprite off = sprite("off");
};

TEST_F(SoundSwitchButtonTest, TheMusicButtonStopsTheMusicAndStartsItAgain) {
    platform::UiButton& button = buttonObject("MusicButton");
    game::placeMusicButton(button, on, off);
    AudioManager::playBackgroundMusic();
    step();
    EXPECT_EQ(button.image()->sprite(), on);

    button.click();
    step();
    EXPECT_FALSE(AudioManager::isMusicOn);
    EXPECT_FALSE(AudioManager::instance->backgroundMusic->isPlaying());
    EXPECT_EQ(button.image()->sprite(), off);
    // Read through a second store on the same folder, so the value must really have been saved.
    // The default of -1 tells a missing key from a saved 0.
    EXPECT_EQ(nextRunStore()->getInt("isMusicOn", -1), 0);

    // Switching the music back on also has to raise the master volume to 1, or it would play
    // unheard.
    audio.setMasterVolume(0);  // as the pause screen leaves it
    button.click();
    step();
    EXPECT_TRUE(AudioManager::isMusicOn);
    EXPECT_TRUE(AudioManager::instance->backgroundMusic->isPlaying());
    EXPECT_EQ(audio.masterVolume(), 1.0f);
    EXPECT_EQ(button.image()->sprite(), on);
    EXPECT_EQ(nextRunStore()->getInt("isMusicOn", -1), 1);
}

TEST_F(SoundSwitchButtonTest, TheEffectsButtonSilencesLaterEffectsOnly) {
    platform::UiButton& button = buttonObject("SoundButton");
    game::placeSoundEffectsButton(button, on, off);
    AudioManager::playCrowdSound();

    button.click();
    step();
    EXPECT_FALSE(AudioManager::isSoundEffectsOn);
    EXPECT_TRUE(AudioManager::instance->onMatchStart->isPlaying()) << "what plays already goes on";
    // With the switch off the sound is never started, so it leaves no entry in the backend's
    // history.
    AudioManager::playKickSound();
    EXPECT_EQ(timesPlayed("kick"), 0);
    EXPECT_EQ(button.image()->sprite(), off);
    EXPECT_EQ(nextRunStore()->getInt("isSFXOn", -1), 0);

    button.click();
    step();
    EXPECT_TRUE(AudioManager::isSoundEffectsOn);
    EXPECT_EQ(button.image()->sprite(), on);
    EXPECT_EQ(nextRunStore()->getInt("isSFXOn", -1), 1);
}

TEST_F(SoundSwitchButtonTest, ThePictureFollowsTheSwitchWhoeverFlipsIt) {
    platform::UiButton& button = buttonObject("SoundButton");
    game::placeSoundEffectsButton(button, on, off);
    step();
    // Written directly, with no click, so the button can only learn of it by looking at the switch
    // itself.
    AudioManager::isSoundEffectsOn = false;
    step();
    EXPECT_EQ(button.image()->sprite(), off);
}
