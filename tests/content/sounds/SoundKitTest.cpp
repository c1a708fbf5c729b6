/*
 * Synthesises the whole sound kit once and measures its clips: level, length, seams, pitch bands,
 * whistle patterns and loudness curves. A table of accessors with expected limits drives the
 * checks common to the clips, while the later cases measure single clips with the sound_analysis
 * helpers. The cases share one kit and only read from it, so their order does not matter.
 */
#include "SoundAnalysis.h"

#include "content/sounds/SoundKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

using content::SoundKit;
using namespace sound_analysis;

namespace {

using Accessor = const SoundKit::Clip& (SoundKit::*)() const;

// One row of expectations, with lengths in seconds. The clip is held as a pointer to a member
// function, because the table exists before the kit does.
struct ClipCase {
    const char* role;
    Accessor clip;
    double shortest, longest;
    int channels;
    bool loops;
};

const ClipCase everyClip[] = {
    {"menu music", &SoundKit::menuMusic, 16.0, 24.0, 2, true},
    {"crowd", &SoundKit::crowd, 8.0, 20.0, 2, true},
    {"kick", &SoundKit::kick, 0.08, 0.5, 1, false},
    {"pause whistle", &SoundKit::pauseWhistle, 0.2, 0.8, 1, false},
    {"resume whistle", &SoundKit::resumeWhistle, 0.35, 1.2, 1, false},
    {"restart whistle", &SoundKit::restartWhistle, 0.8, 2.0, 1, false},
    {"goal roar", &SoundKit::goalRoar, 2.5, 4.0, 2, false},
    {"miss groan", &SoundKit::missGroan, 1.0, 2.0, 2, false},
    {"button click", &SoundKit::buttonClick, 0.01, 0.12, 1, false},
    {"time over", &SoundKit::timeOver, 1.8, 3.5, 1, false},
};

// Picked by position in the table above, so a row inserted or moved there must be followed by new
// indices here.
const ClipCase whistles[] = {everyClip[3], everyClip[4], everyClip[5], everyClip[9]};

class SoundKitTest : public testing::Test {
protected:
    // Made once for all cases: synthesising the kit is the slow part.
    static void SetUpTestSuite() { kit = std::make_unique<SoundKit>(); }
    // Frees the kit as soon as the suite is done instead of leaving it to the destruction of
    // statics at exit.
    static void TearDownTestSuite() { kit.reset(); }

    // The accessor yields a pointer that is dereferenced unchecked; the first case asserts that
    // each one is set.
    static const platform::AudioClip& clipOf(const ClipCase& c) { return *((*kit).*c.clip)(); }

    static std::unique_ptr<SoundKit> kit;
};

std::unique_ptr<SoundKit> SoundKitTest::kit;

TEST_F(SoundKitTest, EveryClipIsAudibleUnclippedAndOfItsLength) {
    std::set<std::string> names;
    for (const ClipCase& c : everyClip) {
        SCOPED_TRACE(c.role);
        ASSERT_TRUE(((*kit).*c.clip)());
        const platform::AudioClip& clip = clipOf(c);
        EXPECT_EQ(clip.sampleRate(), 44100);
        EXPECT_EQ(clip.channels(), c.channels);
        EXPECT_GE(clip.length(), c.shortest);
        EXPECT_LE(clip.length(), c.longest);
        // Each channel is measured alone, so a stereo clip with one dead side fails even if the
        // other side is loud.
        for (int ch = 0; ch < clip.channels(); ++ch) EXPECT_GT(rms(channelOf(clip, ch)), 0.02);
        float peak = 0.0f;
        for (float s : clip.samples()) peak = std::max(peak, std::fabs(s));
        EXPECT_LE(peak, 0.9f);
        EXPECT_GE(peak, 0.3f);
        EXPECT_FALSE(clip.name().empty());
        names.insert(clip.name());
    }
    // The set drops duplicates, so reaching the size of the table proves that no two clips share a
    // name.
    EXPECT_EQ(names.size(), std::size(everyClip));
}

TEST_F(SoundKitTest, LoopsRunOnFromTheirLastFrameIntoTheFirst) {
    for (const ClipCase& c : everyClip) {
        if (!c.loops) continue;
        SCOPED_TRACE(c.role);
        for (int ch = 0; ch < c.channels; ++ch) {
            const std::vector<float> x = channelOf(clipOf(c), ch);
            // No bigger a jump than the sound makes anywhere from one sample to the next...
            EXPECT_LE(std::fabs(x.back() - x.front()), 3.0 * rmsStep(x) + 1e-4);
            // ...and no fade to hide the seam: the loop is as lively at its ends as in its middle.
            const double whole = rms(x);
            EXPECT_GT(rmsOfSeconds(x, 0.0, 0.5), 0.4 * whole);
            // The window is the last half second, counted back from the length in samples divided
            // by the rate.
            EXPECT_GT(rmsOfSeconds(x, x.size() / double(rate) - 0.5, x.size() / double(rate)), 0.4 * whole);
        }
    }
}

TEST_F(SoundKitTest, OneShotsStartAndEndInSilence) {
    for (const ClipCase& c : everyClip) {
        if (c.loops) continue;
        SCOPED_TRACE(c.role);
        for (int ch = 0; ch < c.channels; ++ch) {
            const std::vector<float> x = channelOf(clipOf(c), ch);
            EXPECT_LT(std::fabs(x.front()), 0.01f);
            EXPECT_LT(std::fabs(x.back()), 0.01f);
        }
    }
}

TEST_F(SoundKitTest, WhistlesShrillAroundTwoAndAHalfKilohertz) {
    for (const ClipCase& c : whistles) {
        SCOPED_TRACE(c.role);
        const std::vector<float> x = channelOf(clipOf(c), 0);
        // bandPower adds up its probes instead of averaging them, so wide bands count for more:
        // 2000 to 3500 Hz takes 31 probes and 100 to 600 Hz takes 11. The upper band on the next
        // line also has 31, which makes that comparison even.
        EXPECT_GT(bandPower(x, 2000.0, 3500.0), 20.0 * bandPower(x, 100.0, 600.0));
        EXPECT_GT(bandPower(x, 2000.0, 3500.0), 5.0 * bandPower(x, 3600.0, 5100.0));
    }
}

TEST_F(SoundKitTest, WhistlesBlowTheirOwnPatternOfBlasts) {
    // Two blasts count as separate only if the level between them falls to a quarter of the
    // loudest 10 ms or below, the default share of loudSpans.
    const auto blasts = [](const SoundKit::Clip& clip) { return loudSpans(channelOf(*clip, 0)); };
    const auto length = [](const std::pair<double, double>& span) { return span.second - span.first; };
    const auto pause = blasts(kit->pauseWhistle());
    const auto resume = blasts(kit->resumeWhistle());
    const auto restart = blasts(kit->restartWhistle());
    const auto fullTime = blasts(kit->timeOver());
    // The counts are asserted, not just expected, because the lines below index into these spans.
    ASSERT_EQ(pause.size(), 1u);
    ASSERT_EQ(resume.size(), 2u);
    ASSERT_EQ(restart.size(), 1u);
    ASSERT_EQ(fullTime.size(), 3u);
    EXPECT_GT(length(restart[0]), 2.0 * length(pause[0]));
    // Spans are measured in 10 ms steps, so 0.03 allows a difference of about three steps.
    EXPECT_NEAR(length(resume[0]), length(resume[1]), 0.03);
    EXPECT_GT(length(fullTime[2]), 2.0 * length(fullTime[0]));
    EXPECT_NEAR(length(fullTime[0]), length(fullTime[1]), 0.03);
}

TEST_F(SoundKitTest, TheKickThudsAndTheClickTicks) {
    const std::vector<float> kick = channelOf(*kit->kick(), 0);
    // The low band has 6 probes against 121 for the high one, so the thud must win in spite of the
    // narrower band.
    EXPECT_GT(bandPower(kick, 50.0, 300.0), 3.0 * bandPower(kick, 2000.0, 8000.0));
    const std::vector<float> click = channelOf(*kit->buttonClick(), 0);
    EXPECT_GT(bandPower(click, 1500.0, 6000.0), 3.0 * bandPower(click, 50.0, 500.0));
}

TEST_F(SoundKitTest, TheRoarRisesThenEasesOff) {
    const std::vector<float> roar = mixDown(*kit->goalRoar());
    const double seconds = kit->goalRoar()->length();
    const double loudest = loudestMoment(roar);
    // A peak later than 0.2 s also keeps the window around it, which opens 0.1 s earlier, inside
    // the sound.
    EXPECT_GT(loudest, 0.2);
    EXPECT_LT(loudest, 0.5 * seconds);
    const double peak = rmsOfSeconds(roar, loudest - 0.1, loudest + 0.1);
    EXPECT_LT(rmsOfSeconds(roar, 0.0, 0.1), 0.5 * peak);
    EXPECT_LT(rmsOfSeconds(roar, seconds - 0.4, seconds), 0.3 * peak);
    EXPECT_GT(rmsOfSeconds(roar, seconds * 0.5, seconds * 0.5 + 0.2), 0.3 * peak);
}

TEST_F(SoundKitTest, TheGroanSinksAway) {
    const std::vector<float> groan = mixDown(*kit->missGroan());
    const double seconds = kit->missGroan()->length();
    EXPECT_LT(loudestMoment(groan), seconds / 3.0);
    EXPECT_LT(rmsOfSeconds(groan, seconds / 2.0, seconds), 0.7 * rmsOfSeconds(groan, 0.0, seconds / 2.0));
}

TEST_F(SoundKitTest, TwoKitsMakeTheSameSamples) {
    // A second kit is synthesised from scratch and compared without tolerance, so anything random
    // in the synthesis has to start from the same state each time.
    const SoundKit again;
    for (const ClipCase& c : everyClip) {
        SCOPED_TRACE(c.role);
        EXPECT_TRUE(((*kit).*c.clip)()->samples() == (again.*c.clip)()->samples());
    }
}

}  // namespace
