/*
 * Drives audio sources through whole engine frames and checks what they report against what the
 * mixer holds and what a silent backend measured. The fixture gives an engine an audio system with
 * that backend, so no sound device is needed and time moves only when a test steps the engine.
 * Sources start, pause and stop voices in the mixer, and the backend keeps a history of starts and
 * the latest peak. The tests at the end build their own engines to cover a failing backend, an
 * engine without audio and a history of limited size.
 */
#include "AudioTestSupport.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

using namespace platform;

namespace {
// Sixty steps make one second, so frame counts in the tests divide by 60: 54 frames are 0.9 s and
// 66 are 1.1 s.
constexpr float frame = 1.0f / 60.0f;

// Starts its source's clip in its first update, as the game's sound calls do.
class PlaysOnFirstUpdate : public Behaviour {
public:
    // Must be set before the first step, because update() uses it without a null check.
    AudioSource* source = nullptr;
    void update() override {
        if (!played_) source->play();
        played_ = true;
    }

private:
    bool played_ = false;
};

// A device that is not there.
class MissingDeviceBackend : public AudioBackend {
public:
    std::string_view name() const override { return "missing device"; }
    // Refusing to start is what makes the audio system fall back to its silent backend.
    bool start(Mixer&) override { return false; }
    void stop() override {}
};
}  // namespace

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        auto backend = std::make_unique<SilentAudioBackend>();
        // The tests judge loudness by lastPeak(), so measuring is switched on before the backend
        // is handed over.
        backend->setMeasuresLoudness(true);
        // The plain pointer is taken before the move, since the local unique_ptr is empty
        // afterwards. It owns nothing and must not be used once the backend is gone.
        silent = backend.get();
        audio = &engine.addSystem<AudioSystem>(engine, std::move(backend));
    }

    AudioSource& sourceWith(std::shared_ptr<const AudioClip> clip, const std::string& name = "speaker") {
        auto& source = engine.createObject(name).addComponent<AudioSource>();
        source.setClip(std::move(clip));
        return source;
    }

    void stepFrames(int frames) {
        for (int i = 0; i < frames; ++i) engine.step(frame);
    }

    Engine engine;
    SilentAudioBackend* silent = nullptr;
    AudioSystem* audio = nullptr;
    // One second at a steady 0.5, so the expected peak is simply 0.5 times the gains, wherever in
    // the clip a frame falls.
    std::shared_ptr<const AudioClip> second = steadyClip("whistle", 1.0f);
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthAndThenEnds) {
    AudioSource& source = sourceWith(second);
    source.play();
    EXPECT_TRUE(source.isPlaying());
    // 54 frames reach 0.9 s, inside the one-second clip, and 12 more reach 1.1 s, past its end.
    // Staying a few frames off the exact end keeps float rounding from deciding the result.
    stepFrames(54);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.9f, 1e-4f);
    stepFrames(12);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    EXPECT_EQ(audio->mixer().soundingVoiceCount(), 0);
}

TEST_F(AudioSourceTest, ALoopNeverEnds) {
    AudioSource& source = sourceWith(second);
    source.setLoop(true);
    source.play();
    // Ten seconds, so the clip goes round about ten times while time() has to stay within a single
    // round.
    stepFrames(600);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_GE(source.time(), 0.0f);
    EXPECT_LT(source.time(), 1.0f);
    EXPECT_GT(silent->lastPeak(), 0.0f);
}

TEST_F(AudioSourceTest, TurningLoopOffLetsTheSoundEndAtItsClipsEnd) {
    AudioSource& source = sourceWith(second);
    source.setLoop(true);
    source.play();
    stepFrames(90);  // half way through the second time round
    source.setLoop(false);
    // 114 frames are 1.9 s, still in the second round, and the next 12 pass its end at 2.0 s.
    // Turning the loop off therefore finishes the current round and does not cut it short.
    stepFrames(24);
    EXPECT_TRUE(source.isPlaying());
    stepFrames(12);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayStartsOverFromTheBeginning) {
    AudioSource& source = sourceWith(second);
    source.play();
    stepFrames(30);
    source.play();
    EXPECT_EQ(source.time(), 0.0f);
    stepFrames(54);  // 1.4 s after the first play
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.9f, 1e-4f);
    // The second play() replaces the first voice instead of adding to it, while the history counts
    // both starts.
    EXPECT_EQ(audio->mixer().soundingVoiceCount(), 1);
    EXPECT_EQ(silent->history().size(), 2u);
}

TEST_F(AudioSourceTest, StopEndsTheClipAndItsOneShotsAtOnce) {
    AudioSource& source = sourceWith(second);
    source.play();
    source.playOneShot(steadyClip("kick", 1.0f));
    stepFrames(10);
    source.stop();
    // These checks come before another step, so stopping must show without waiting for a frame.
    // The peak is a measurement, so it needs the one frame stepped below.
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    EXPECT_EQ(audio->mixer().soundingVoiceCount(), 0);
    stepFrames(1);
    EXPECT_EQ(silent->lastPeak(), 0.0f);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceUntilUnPause) {
    AudioSource& source = sourceWith(second);
    source.play();
    stepFrames(30);
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    // The two-second pause is longer than the whole clip, so a position that kept moving would
    // have ended the sound. After it, 30 + 24 played frames give 0.9 s.
    stepFrames(120);
    EXPECT_NEAR(source.time(), 0.5f, 1e-4f);
    EXPECT_EQ(silent->lastPeak(), 0.0f);
    source.unPause();
    stepFrames(24);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.9f, 1e-4f);
    stepFrames(12);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, MasterVolumeZeroIsSilentWhileSoundsMoveOn) {
    AudioSource& source = sourceWith(second);
    source.play();
    audio->setMasterVolume(0.0f);
    stepFrames(30);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5f, 1e-4f);
    EXPECT_EQ(silent->lastPeak(), 0.0f);
    float out[8];
    // Pulls four stereo frames straight from the mixer, eight floats in all, to check the output
    // itself as well as the measured peak.
    audio->mixer().mix(out, 4);
    for (float s : out) EXPECT_EQ(s, 0.0f);

    audio->setMasterVolume(1.0f);
    stepFrames(1);
    EXPECT_NEAR(silent->lastPeak(), 0.5f, 1e-5f);
}

TEST_F(AudioSourceTest, GameSpeedZeroDoesNotHoldSounds) {
    AudioSource& source = sourceWith(second);
    source.play();
    // Sounds follow unscaled time: with the game clock frozen, the clip still lasts to 0.9 s and
    // is over by 1.1 s.
    engine.clock().setTimeScale(0.0f);
    stepFrames(54);
    EXPECT_TRUE(source.isPlaying());
    stepFrames(12);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ASoundStartedDuringAFrameCountsFromTheNextFrame) {
    AudioSource& source = sourceWith(second);
    engine.createObject("caller").addComponent<PlaysOnFirstUpdate>().source = &source;
    // The clip is started from inside update(), and the frame that started it adds nothing to its
    // time. The next step is the first to count, leaving it at 1/60 s.
    stepFrames(1);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    stepFrames(1);
    EXPECT_NEAR(source.time(), frame, 1e-6f);
}

TEST_F(AudioSourceTest, VolumeAndMuteReachASoundThatIsPlaying) {
    AudioSource& source = sourceWith(second);  // a steady 0.5
    source.play();
    stepFrames(1);
    EXPECT_NEAR(silent->lastPeak(), 0.5f, 1e-5f);
    // The peak falls to 0.5 * 0.5 = 0.25 on the next frame without a new play(). Muting later
    // leaves this volume in place, so unmuting brings 0.25 back.
    source.setVolume(0.5f);
    stepFrames(1);
    EXPECT_NEAR(silent->lastPeak(), 0.25f, 1e-5f);
    source.setMute(true);
    stepFrames(1);
    EXPECT_EQ(silent->lastPeak(), 0.0f);
    EXPECT_TRUE(source.isPlaying());
    source.setMute(false);
    stepFrames(1);
    EXPECT_NEAR(silent->lastPeak(), 0.25f, 1e-5f);
}

TEST_F(AudioSourceTest, AOneShotPlaysOverTheClipAtTheSourcesVolume) {
    AudioSource& source = sourceWith(second);
    source.setVolume(0.8f);
    source.play();
    source.playOneShot(steadyClip("kick", 0.25f, 0.5f), 0.5f);
    stepFrames(1);
    // The clip gives 0.5 * 0.8 = 0.4 and the kick, scaled by both the source's volume and its own,
    // 0.5 * 0.8 * 0.5 = 0.2, so the peak is 0.6.
    EXPECT_NEAR(silent->lastPeak(), 0.5f * 0.8f + 0.5f * 0.8f * 0.5f, 1e-5f);
    stepFrames(30);  // the kick is over; the clip goes on
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(silent->lastPeak(), 0.4f, 1e-5f);
    EXPECT_EQ(audio->mixer().soundingVoiceCount(), 1);
}

TEST_F(AudioSourceTest, TheSilentBackendRecordsEverySoundThatStarts) {
    AudioSource& source = sourceWith(second);
    source.transform().setPosition({4.0f, 0.0f, -2.0f});
    source.setVolume(0.6f);
    // Moves the clock off zero, so that the recorded start times below are compared with a real
    // value.
    stepFrames(6);
    source.play();
    source.playOneShot(steadyClip("kick", 0.1f), 0.5f);
    audio->playClipAtPoint(steadyClip("timeOver", 0.5f), {1.0f, 2.0f, 3.0f}, 0.8f);
    // Muted, the source still starts and is still recorded, but with volume 0 instead of 0.6.
    source.setMute(true);
    source.play();

    const std::vector<PlayEvent>& played = silent->history();
    ASSERT_EQ(played.size(), 4u);
    struct Want {
        const char* clip;
        PlayKind kind;
        float volume;
        Vec3 position;
    };
    // Volumes are the ones in effect: the kick has 0.6 * 0.5 = 0.3, while the sound at a point
    // ignores the source and keeps its own 0.8 and its own position.
    const Want want[] = {
        {"whistle", PlayKind::Source, 0.6f, {4.0f, 0.0f, -2.0f}},
        {"kick", PlayKind::OneShot, 0.3f, {4.0f, 0.0f, -2.0f}},
        {"timeOver", PlayKind::AtPoint, 0.8f, {1.0f, 2.0f, 3.0f}},
        {"whistle", PlayKind::Source, 0.0f, {4.0f, 0.0f, -2.0f}},
    };
    for (std::size_t i = 0; i < played.size(); ++i) {
        EXPECT_EQ(played[i].clipName, want[i].clip) << i;
        EXPECT_EQ(played[i].kind, want[i].kind) << i;
        EXPECT_NEAR(played[i].volume, want[i].volume, 1e-6f) << i;
        EXPECT_EQ(played[i].position, want[i].position) << i;
        EXPECT_FLOAT_EQ(played[i].time, engine.clock().time()) << i;
    }
}

TEST_F(AudioSourceTest, AOneShotAtAPointPlaysItsLengthEvenWhenObjectsGo) {
    GameObject& goal = engine.createObject("goal");
    // The position is read before the object is destroyed, and the voice belongs to no object. It
    // is still heard at 0.4 s and over by 0.6 s, as its 0.5 s length asks.
    audio->playClipAtPoint(steadyClip("roar", 0.5f), goal.transform().position());
    engine.destroy(goal);
    stepFrames(24);
    EXPECT_EQ(audio->mixer().soundingVoiceCount(), 1);
    EXPECT_GT(silent->lastPeak(), 0.0f);
    stepFrames(12);
    EXPECT_EQ(audio->mixer().soundingVoiceCount(), 0);
}

TEST_F(AudioSourceTest, AClipDroppedByEveryoneElseSoundsToItsEnd) {
    // The source holds the test's only reference to this clip, and the mixer is handed the only
    // one to the roar below.
    AudioSource& source = sourceWith(steadyClip("music", 1.0f));
    source.play();
    audio->playClipAtPoint(steadyClip("roar", 1.0f), Vec3::zero());
    source.setClip(nullptr);  // stops the music: it is no longer this source's clip
    EXPECT_FALSE(source.isPlaying());
    stepFrames(30);
    // Only the roar is left at 0.5. Were the music still sounding, the two would add up to 1.0.
    EXPECT_NEAR(silent->lastPeak(), 0.5f, 1e-5f);
}

TEST_F(AudioSourceTest, DestroyingAnObjectEndsItsSoundsAndNoOthers) {
    AudioSource& doomed = sourceWith(second, "dugout");
    AudioSource& crowd = sourceWith(second, "stand");
    crowd.setLoop(true);
    doomed.setLoop(true);
    // Three voices sound in all: the looping clip and the kick on the doomed source, and the
    // crowd's loop. The one left after the destroy has to be the crowd's.
    doomed.play();
    doomed.playOneShot(steadyClip("kick", 1.0f));
    crowd.play();
    stepFrames(5);
    engine.destroy(doomed.gameObject());
    stepFrames(1);
    EXPECT_EQ(audio->mixer().soundingVoiceCount(), 1);
    EXPECT_TRUE(crowd.isPlaying());
}

TEST_F(AudioSourceTest, ADeviceThreadMixingWhileObjectsComeAndGo) {
    std::atomic<bool> done{false};
    // Stands in for a sound device, pulling blocks as fast as it can while the main thread changes
    // voices. It uses the test's locals by reference, so it must be joined before they go. An
    // ASSERT that returned early from the loop below would destroy a running thread and end the
    // program.
    std::thread device([&] {
        float out[128 * Mixer::channels];
        while (!done.load()) audio->mixer().mix(out, 128);
    });
    for (int round = 0; round < 120; ++round) {
        AudioSource& source = sourceWith(steadyClip("kick", 0.2f), "kicker");
        source.play();
        source.playOneShot(steadyClip("whistle", 0.2f));
        stepFrames(1);
        // Destroys the object while its clip and one-shot, 0.2 s each, may still be sounding, so
        // voices are removed while the other thread mixes.
        engine.destroy(source.gameObject());
        stepFrames(1);
    }
    done = true;
    device.join();
    EXPECT_EQ(audio->mixer().soundingVoiceCount(), 0);
}

TEST_F(AudioSourceTest, HidingOrDisablingStopsAndPlayOnAwakePlaysAgainWhenShown) {
    AudioSource& source = sourceWith(second);
    source.setLoop(true);
    source.setPlayOnAwake(true);
    stepFrames(1);  // awake
    EXPECT_TRUE(source.isPlaying());
    stepFrames(30);
    // Hiding stops the sound at once, and showing it again starts it from 0 rather than going on
    // from about half a second.
    source.gameObject().setActive(false);
    EXPECT_FALSE(source.isPlaying());
    source.gameObject().setActive(true);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    source.setEnabled(false);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, WhatCannotPlaySaysWhyAndChangesNothing) {
    AudioSource& empty = sourceWith(nullptr, "empty");
    AudioSource& off = sourceWith(second, "off");
    off.setEnabled(false);
    // One frame passes before the capture is opened, so the log holds only what the calls below
    // cause.
    stepFrames(1);
    LogCapture log{LogLevel::Warning};
    empty.play();
    off.play();
    off.playOneShot(second);
    empty.playOneShot(nullptr);
    audio->playClipAtPoint(nullptr, Vec3::zero());
    EXPECT_FALSE(empty.isPlaying());
    EXPECT_FALSE(off.isPlaying());
    EXPECT_TRUE(log.said("'empty' has no clip"));
    EXPECT_TRUE(log.said("'off' is disabled or hidden; 'whistle' does not play"));
    EXPECT_TRUE(log.said("no clip to play at a point"));
    EXPECT_EQ(audio->mixer().soundingVoiceCount(), 0);
    EXPECT_TRUE(silent->history().empty());
}

TEST_F(AudioSourceTest, VolumesOutsideTheRangeAreClampedAndNonNumbersIgnored) {
    AudioSource& source = sourceWith(second);
    struct Case {
        float asked, kept;
    };
    // The cases share one source and their order matters: -0.2 is clamped to 0, and the NaN after
    // it is ignored, so that 0 stays. Placed first, the NaN would keep the starting volume
    // instead.
    const Case cases[] = {{0.4f, 0.4f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {std::nanf(""), 0.0f}};
    for (const Case& c : cases) {
        source.setVolume(c.asked);
        EXPECT_EQ(source.volume(), c.kept) << c.asked;
    }
    LogCapture log{LogLevel::Warning};
    audio->setMasterVolume(0.3f);
    audio->setMasterVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(audio->masterVolume(), 0.3f);
    audio->setMasterVolume(2.0f);
    EXPECT_EQ(audio->masterVolume(), 1.0f);
    EXPECT_TRUE(log.said("master volume is not a number"));
    EXPECT_TRUE(log.said("outside 0..1"));
}

TEST(AudioSystemTest, ABackendThatCannotStartIsReplacedBySilence) {
    LogCapture log{LogLevel::Warning};
    Engine engine;
    AudioSystem& audio = engine.addSystem<AudioSystem>(engine, std::make_unique<MissingDeviceBackend>());
    EXPECT_EQ(audio.backend().name(), "silent");
    EXPECT_TRUE(log.said("'missing device' could not start"));
    auto& source = engine.createObject("speaker").addComponent<AudioSource>();
    source.setClip(steadyClip("whistle", 1.0f));
    source.play();
    // Runs 1.1 s, so the clip ending shows that the replacement backend really moves sounds on.
    for (int i = 0; i < 66; ++i) engine.step(frame);
    EXPECT_FALSE(source.isPlaying());
}

TEST(AudioSystemTest, ASourceInAnEngineWithoutAudioIsSilentAndSaysSo) {
    LogCapture log{LogLevel::Warning};
    Engine engine;
    auto& source = engine.createObject("speaker").addComponent<AudioSource>();
    source.setClip(steadyClip("whistle", 1.0f));
    source.play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(log.said("no audio system in the engine"));
}

TEST(AudioSystemTest, TheSilentHistoryKeepsOnlyTheLatestSounds) {
    auto backend = std::make_unique<SilentAudioBackend>(2);
    // The reference is bound before the move; the object itself stays where it is, so it is still
    // good afterwards.
    SilentAudioBackend& small = *backend;
    Engine engine;
    AudioSystem& system = engine.addSystem<AudioSystem>(engine, std::move(backend));
    // With room for two entries, the third start pushes out the oldest, and the rest stay in order
    // of starting.
    for (const char* name : {"one", "two", "three"}) system.playClipAtPoint(steadyClip(name, 0.1f), Vec3::zero());
    ASSERT_EQ(small.history().size(), 2u);
    EXPECT_EQ(small.history()[0].clipName, "two");
    EXPECT_EQ(small.history()[1].clipName, "three");
}
