/*
 * Checks the mixer alone, without an engine, by starting voices and comparing the frames it writes
 * with values worked out by hand. Most clips run at the output rate, so one output frame uses one
 * clip frame and positions can be counted directly. Each mix() or skip() moves the running voices
 * on, so successive calls in a test continue where the last one stopped. The last test mixes on a
 * second thread while voices start and stop.
 */
#include "AudioTestSupport.h"

#include "platform/audio/Mixer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

using namespace platform;

namespace {
constexpr int rate = 1000;

// Mixes the frames and returns the left channel, after checking the right one matches it.
std::vector<float> mixMono(Mixer& mixer, int frames) {
    // Filled with 99, which the clamped output can never reach, so a frame the mixer left
    // unwritten shows up and silence has to be written as zeros.
    std::vector<float> out(static_cast<std::size_t>(frames) * Mixer::channels, 99.0f);
    mixer.mix(out.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) {
        EXPECT_FLOAT_EQ(out[2 * i], out[2 * i + 1]) << "frame " << i;
        left.push_back(out[2 * i]);
    }
    return left;
}

void expectSamples(const std::vector<float>& got, const std::vector<float>& want) {
    // A failed ASSERT returns from this helper only, which keeps the loop from reading past the
    // shorter list; the calling test goes on.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-6f) << "frame " << i;
}

std::shared_ptr<const AudioClip> ramp() { return AudioClip::create("ramp", {0.0f, 0.1f, 0.2f, 0.3f}, 1, rate); }
}  // namespace

TEST(MixerTest, SumsVoicesWithTheirGainsThenTheMasterVolumeAndClamps) {
    struct Case {
        float a, gainA, b, gainB, master, expected;
    };
    // The first row is 0.5 * 0.4 + 0.25 * 1 = 0.45. The fourth fixes the order of steps: (0.8 +
    // 0.6) * 0.5 = 0.7, whereas clamping the sum to 1 before the master volume would give 0.5.
    const Case cases[] = {
        {0.5f, 0.4f, 0.25f, 1.0f, 1.0f, 0.45f},
        {0.8f, 1.0f, 0.6f, 1.0f, 1.0f, 1.0f},
        {-0.8f, 1.0f, -0.6f, 1.0f, 1.0f, -1.0f},
        {0.8f, 1.0f, 0.6f, 1.0f, 0.5f, 0.7f},
        {0.8f, 1.0f, -0.6f, 0.5f, 1.0f, 0.5f},
        {0.8f, 1.0f, 0.6f, 1.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        Mixer mixer(rate);
        mixer.start(steadyClip("a", 1.0f, c.a, rate), c.gainA, false);
        mixer.start(steadyClip("b", 1.0f, c.b, rate), c.gainB, false);
        mixer.setMasterVolume(c.master);
        expectSamples(mixMono(mixer, 4), std::vector<float>(4, c.expected));
    }
}

TEST(MixerTest, AVoiceEndsWithItsClipUnlessItLoops) {
    Mixer once(rate);
    once.start(ramp(), 1.0f, false);
    expectSamples(mixMono(once, 6), {0.0f, 0.1f, 0.2f, 0.3f, 0.0f, 0.0f});
    EXPECT_EQ(once.soundingVoiceCount(), 0);

    Mixer looping(rate);
    looping.start(ramp(), 1.0f, true);
    expectSamples(mixMono(looping, 10), {0.0f, 0.1f, 0.2f, 0.3f, 0.0f, 0.1f, 0.2f, 0.3f, 0.0f, 0.1f});
    EXPECT_EQ(looping.soundingVoiceCount(), 1);
}

TEST(MixerTest, LoopCanBeTurnedOffWhileSounding) {
    Mixer mixer(rate);
    Mixer::VoiceId id = mixer.start(ramp(), 1.0f, true);
    expectSamples(mixMono(mixer, 6), {0.0f, 0.1f, 0.2f, 0.3f, 0.0f, 0.1f});
    // Six frames of a four-frame loop leave the voice at frame 2. With the loop off it plays
    // frames 2 and 3 and then falls silent.
    mixer.setLoop(id, false);
    expectSamples(mixMono(mixer, 4), {0.2f, 0.3f, 0.0f, 0.0f});
}

TEST(MixerTest, AClipAtAnotherRateIsResampledToTheOutput) {
    Mixer mixer(rate);
    // Half the output rate means half a clip frame per output frame. Positions 0, 0.5, 1, 1.5 and
    // 2 give the rising values, 2.5 holds the last one, and 3 is the end.
    mixer.start(AudioClip::create("slow", {0.0f, 0.2f, 0.4f}, 1, rate / 2), 1.0f, false);
    expectSamples(mixMono(mixer, 8), {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.4f, 0.0f, 0.0f});

    // Two clip frames per output frame, round a three-frame loop: the wrap keeps the remainder.
    Mixer looping(rate);
    // Positions go 0, 2, then 4 wraps to 1, then 3 wraps to 0. Resetting to 0 at each wrap would
    // lose frame 1 altogether.
    looping.start(AudioClip::create("fast", {0.0f, 0.1f, 0.2f}, 1, rate * 2), 1.0f, true);
    expectSamples(mixMono(looping, 6), {0.0f, 0.2f, 0.1f, 0.0f, 0.2f, 0.1f});
}

TEST(MixerTest, StereoClipsKeepTheirSides) {
    Mixer mixer(rate);
    mixer.start(AudioClip::create("wide", {0.2f, -0.4f, 0.3f, -0.1f}, 2, rate), 0.5f, false);
    float out[6];
    mixer.mix(out, 3);
    // Each side is halved by the gain on its own, and the third frame is silent because the clip
    // has only two.
    const float want[] = {0.1f, -0.2f, 0.15f, -0.05f, 0.0f, 0.0f};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(out[i], want[i], 1e-6f) << "sample " << i;
}

TEST(MixerTest, APausedVoiceIsSilentAndHoldsItsPlace) {
    Mixer mixer(rate);
    Mixer::VoiceId id = mixer.start(ramp(), 1.0f, false);
    expectSamples(mixMono(mixer, 2), {0.0f, 0.1f});
    mixer.setPaused(id, true);
    expectSamples(mixMono(mixer, 2), {0.0f, 0.0f});
    mixer.setPaused(id, false);
    expectSamples(mixMono(mixer, 2), {0.2f, 0.3f});
}

TEST(MixerTest, SkippingMovesVoicesOnAsMixingWould) {
    struct Case {
        const char* what;
        bool loop;
        bool paused;
        int skipped;
        int soundingAfterSkip;
        std::vector<float> after;
    };
    // The ramp has four frames. Skipping five ends a once clip, puts a loop at 5 - 4 = frame 1,
    // and leaves a paused voice at frame 0, still counted as sounding.
    const Case cases[] = {
        {"into a once clip", false, false, 2, 1, {0.2f, 0.3f, 0.0f}},
        {"past a once clip's end", false, false, 5, 0, {0.0f, 0.0f, 0.0f}},
        {"round a loop", true, false, 5, 1, {0.1f, 0.2f, 0.3f}},
        {"a paused voice", false, true, 3, 1, {0.0f, 0.1f, 0.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mixer mixer(rate);
        Mixer::VoiceId id = mixer.start(ramp(), 1.0f, c.loop);
        mixer.setPaused(id, c.paused);
        mixer.skip(c.skipped);
        EXPECT_EQ(mixer.soundingVoiceCount(), c.soundingAfterSkip);
        // Resumes the paused case so that its held place can be heard; the other cases were never
        // paused.
        mixer.setPaused(id, false);
        expectSamples(mixMono(mixer, 3), c.after);
    }
}

TEST(MixerTest, AStoppedVoiceIdNeverReachesTheVoiceThatTakesItsSlot) {
    // A single slot forces the second voice into the place the first one had.
    Mixer mixer(rate, 1);
    Mixer::VoiceId first = mixer.start(steadyClip("first", 1.0f, 0.5f, rate), 1.0f, false);
    mixer.stop(first);
    expectSamples(mixMono(mixer, 1), {0.0f});
    Mixer::VoiceId second = mixer.start(steadyClip("second", 1.0f, 0.5f, rate), 1.0f, false);
    EXPECT_NE(second, first);
    // All three calls use the old id, and each would silence the second voice if it got through.
    // The 0.5 below shows that none did.
    mixer.stop(first);
    mixer.setGain(first, 0.0f);
    mixer.setPaused(first, true);
    expectSamples(mixMono(mixer, 1), {0.5f});
}

TEST(MixerTest, WhenEverySlotIsSoundingANewVoiceIsRefusedWithAWarning) {
    Mixer mixer(rate, 2);
    mixer.start(ramp(), 1.0f, false);
    mixer.start(steadyClip("long", 1.0f, 0.1f, rate), 1.0f, false);
    {
        LogCapture log{LogLevel::Warning};
        EXPECT_EQ(mixer.start(steadyClip("kick", 0.1f), 1.0f, false), Mixer::noVoice);
        EXPECT_TRUE(log.said("'kick' plays silent"));
    }
    // The long clip has 1000 frames and keeps its slot, so the new voice can only take the ramp's.
    mixMono(mixer, 5);  // the ramp ends, which frees its slot
    EXPECT_NE(mixer.start(steadyClip("kick", 0.1f), 1.0f, false), Mixer::noVoice);
}

TEST(MixerTest, MixingOnAnotherThreadWhileTheGameStartsAndStopsVoices) {
    Mixer mixer(rate, 8);
    // Both flags are shared between the threads, so they are atomic; gtest checks stay on the main
    // thread.
    std::atomic<bool> done{false};
    std::atomic<bool> outOfRange{false};
    std::thread device([&] {
        float out[64 * Mixer::channels];
        while (!done.load()) {
            mixer.mix(out, 64);
            for (float s : out)
                if (!(s >= -1.0f && s <= 1.0f)) outOfRange = true;
        }
    });
    std::vector<Mixer::VoiceId> live;
    // Every third voice loops and so ends only by being stopped. The others last 50 frames and may
    // end by themselves first, in which case stop() is given the id of a finished voice.
    for (int i = 0; i < 3000; ++i) {
        // The only reference to each clip is handed to the mixer, so a voice that outlived
        // its clip would read freed memory.
        live.push_back(mixer.start(steadyClip("burst", 0.05f, 0.9f, rate), 0.7f, i % 3 == 0));
        // Trimming to six ids means at most seven voices are wanted at once, within the mixer's
        // eight slots.
        if (live.size() > 6) {
            mixer.stop(live.front());
            live.erase(live.begin());
        }
    }
    for (Mixer::VoiceId id : live) mixer.stop(id);
    done = true;
    // Joining first means no mixing is under way when the flag, the count and the final silent
    // frames are checked.
    device.join();
    EXPECT_FALSE(outOfRange);
    EXPECT_EQ(mixer.soundingVoiceCount(), 0);
    expectSamples(mixMono(mixer, 4), std::vector<float>(4, 0.0f));
}
