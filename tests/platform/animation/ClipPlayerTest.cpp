/*
 * Plays clips on the fixture's small rig and checks both the clip states' times and the poses left
 * on the parts. Playing a clip makes its state current; a frame then poses the parts at the time
 * the state already holds and moves that time on, so a time set just before a step is the one
 * shown. Stopping or finishing rewinds a clip and, when one ends, lets the queue move on. The last
 * two tests build their own engine, because posing differs when nothing draws the model.
 */
#include "AnimationFixture.h"

#include <functional>

using namespace platform;

using ClipPlayerTest = AnimationFixture;

namespace {

// What a fixture clip must report once it has been played for 1.2 times its length.
struct WrapCase {
    const char* clip;
    bool playingAfterEnd;
    float normalizedAfterEnd;
};

}  // namespace

// The two runs are 27 and 9 frames, 0.6 s of a 0.5 s clip, which is where the loop's 1.2 comes
// from. The first check, at 0.9, shows that no mode ends early.
TEST_F(ClipPlayerTest, EachWrapModeDoesWhatItSaysAtTheEnd) {
    const WrapCase cases[] = {
        {"once", false, 0.0f},   // stops and rewinds
        {"loop", true, 1.2f},    // goes on, normalized time past 1
        {"clamp", true, 1.0f},   // stays on its end
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.clip);
        player.play(c.clip);
        runFor(clipLength * 0.9f);
        EXPECT_TRUE(player.isPlaying(c.clip));
        runFor(clipLength * 0.3f);
        EXPECT_EQ(player.isPlaying(c.clip), c.playingAfterEnd);
        EXPECT_EQ(player.isPlaying(), c.playingAfterEnd);
        EXPECT_NEAR(player.state(c.clip)->normalizedTime(), c.normalizedAfterEnd, 0.01f);
        // The loop and the clamped clip are still playing here, so they are stopped before the
        // next case begins.
        player.stop();
    }
}

// Held, the clip shows the same time frame after frame: it still puts back parts that something
// else moved meanwhile, and shows a new time as soon as the game sets one.
TEST_F(ClipPlayerTest, ClampedClipHoldsItsLastPose) {
    player.play("clamp");
    runFor(clipLength * 2);
    EXPECT_LT(degreesApart(leftLeg.localRotation(), legAtEnd), 0.01f);
    EXPECT_NEAR(head.localPosition().y, headAtEnd.y, 1e-5f);
    // Both parts are knocked away while the clip's time stands still, so a player that skipped
    // posing whenever the time was unchanged would fail here.
    leftLeg.setLocalRotation(Quat::euler(0, 0, 70));
    head.setLocalPosition({0, 9, 0});
    engine.step(frame);
    EXPECT_LT(degreesApart(leftLeg.localRotation(), legAtEnd), 0.01f);
    EXPECT_NEAR(head.localPosition().y, headAtEnd.y, 1e-5f);
    player.state("clamp")->setNormalizedTime(0.5f);
    engine.step(frame);
    EXPECT_LT(degreesApart(leftLeg.localRotation(), Quat::slerp(legAtStart, legAtEnd, 0.5f)), 0.01f);
}

// Only the pose wraps. At normalized time 1.5 the leg is halfway, at 55 degrees, while the state
// keeps counting up to about 1.53 after the frame.
TEST_F(ClipPlayerTest, LoopWrapsItsPoseWhileItsTimeGrows) {
    player.play("loop");
    player.state("loop")->setNormalizedTime(1.5f);
    engine.step(frame);
    EXPECT_LT(degreesApart(leftLeg.localRotation(), Quat::slerp(legAtStart, legAtEnd, 0.5f)), 0.01f);
    EXPECT_GT(player.state("loop")->normalizedTime(), 1.5f);
}

// A repeated play leaves the running clip alone, so its time stays near 0.2 s and the next frame
// adds just one frame to it.
TEST_F(ClipPlayerTest, PlayingTheClipAlreadyPlayingDoesNotRewindIt) {
    player.play("loop");
    runFor(0.2f);
    const float before = timeOf("loop");
    player.play("loop");
    EXPECT_FLOAT_EQ(timeOf("loop"), before);
    engine.step(frame);
    EXPECT_NEAR(timeOf("loop"), before + frame, 1e-5f);
}

TEST_F(ClipPlayerTest, PlayingAnotherClipStopsAndRewindsTheFirst) {
    player.play("loop");
    runFor(0.2f);
    player.play("other");
    EXPECT_FALSE(player.isPlaying("loop"));
    EXPECT_TRUE(player.isPlaying("other"));
    EXPECT_FLOAT_EQ(timeOf("loop"), 0.0f);
    // The first clip must also stay at zero while the other one runs: a stopped state no longer
    // advances.
    runFor(0.1f);
    EXPECT_FLOAT_EQ(timeOf("loop"), 0.0f);
}

// Rewinding belongs to stopping, not to starting: play keeps a time that was set on a stopped
// state, so the first frame shows the leg halfway.
TEST_F(ClipPlayerTest, AStoppedClipStartsFromTheTimeTheGameGaveIt) {
    player.state("once")->setNormalizedTime(0.5f);
    player.play("once");
    engine.step(frame);
    EXPECT_LT(degreesApart(leftLeg.localRotation(), Quat::slerp(legAtStart, legAtEnd, 0.5f)), 0.01f);
}

TEST_F(ClipPlayerTest, HoldingNormalizedTimeAtZeroKeepsTheFirstPose) {
    player.play("once");
    // Ninety frames are 1.5 s, three times the clip's length, so without the reset the clip would
    // have ended. The pose stays exactly on the first keys because a frame shows the time set
    // before it and advances afterwards.
    for (int i = 0; i < 90; ++i) {
        player.state("once")->setNormalizedTime(0);
        engine.step(frame);
    }
    EXPECT_TRUE(player.isPlaying("once"));
    EXPECT_LT(degreesApart(leftLeg.localRotation(), legAtStart), 1e-3f);
    EXPECT_NEAR(head.localPosition().y, headAtStart.y, 1e-6f);
}

// At 0.8, for example, the leg stands at 20 + 70 * 0.8 = 76 degrees and the head at 1.6 + 0.2 *
// 0.8 = 1.76.
TEST_F(ClipPlayerTest, PoseIsInterpolatedAtTheTimeTheGameSet) {
    player.play("loop");
    for (float t : {0.25f, 0.5f, 0.8f}) {
        SCOPED_TRACE(t);
        player.state("loop")->setNormalizedTime(t);
        engine.step(frame);
        EXPECT_LT(degreesApart(leftLeg.localRotation(), Quat::slerp(legAtStart, legAtEnd, t)), 0.01f);
        EXPECT_NEAR(head.localPosition().y, headAtStart.y + (headAtEnd.y - headAtStart.y) * t, 1e-5f);
    }
}

// The player writes only what a track has keys for. The arm has no track at all, and the leg's
// track has rotation keys only, so the leg's position must survive as well.
TEST_F(ClipPlayerTest, PartsWithoutATrackKeepTheirPose) {
    const Quat raised = Quat::euler(0, 0, 70);
    rightArm.setLocalRotation(raised);
    rightArm.setLocalPosition({0.3f, 1.4f, 0});
    leftLeg.setLocalPosition({-0.1f, 0.9f, 0});  // the clip turns the leg but does not move it
    player.play("loop");
    runFor(0.3f);
    EXPECT_LT(degreesApart(rightArm.localRotation(), raised), 1e-3f);
    EXPECT_EQ(rightArm.localPosition(), (Vec3{0.3f, 1.4f, 0}));
    EXPECT_EQ(leftLeg.localPosition(), (Vec3{-0.1f, 0.9f, 0}));
}

TEST_F(ClipPlayerTest, SpeedScalesTheTimeToTheEnd) {
    for (float speed : {0.5f, 1.0f, 2.0f}) {
        SCOPED_TRACE(speed);
        // A 0.5 s clip takes 1 s at speed 0.5 and 0.25 s at speed 2.
        const float toEnd = clipLength / speed;
        player.state("once")->setSpeed(speed);
        player.play("once");
        runFor(toEnd * 0.9f);
        EXPECT_TRUE(player.isPlaying("once"));
        // The tolerance covers whole frames: at speed 2 a frame is 1/15 of the clip, and 0.225 s
        // is 13.5 frames, so the time reads about 0.87 or 0.93 depending on the rounding.
        EXPECT_NEAR(player.state("once")->normalizedTime(), 0.9f, 0.05f);
        runFor(toEnd * 0.2f);
        EXPECT_FALSE(player.isPlaying("once"));
    }
}

TEST_F(ClipPlayerTest, GameSpeedZeroOrAHiddenModelFreezesPlayback) {
    // A way to halt playback: apply(true) freezes the model and apply(false) lets it go on.
    struct Freeze {
        const char* what;
        std::function<void(bool)> apply;
    };
    const Freeze freezes[] = {
        {"game speed 0", [this](bool on) { engine.clock().setTimeScale(on ? 0.0f : 1.0f); }},
        {"hidden model", [this](bool on) { model.setActive(!on); }},
    };
    for (const Freeze& f : freezes) {
        SCOPED_TRACE(f.what);
        player.play("once");
        runFor(0.1f);
        const float before = timeOf("once");
        f.apply(true);
        engine.step(frame);  // a paused frame still shows the time the last one reached
        const Quat pose = leftLeg.localRotation();
        // Two seconds are four clip lengths, so a clip whose time still moved would have ended and
        // rewound by now.
        runFor(2.0f);
        EXPECT_TRUE(player.isPlaying("once"));
        EXPECT_FLOAT_EQ(timeOf("once"), before);
        EXPECT_EQ(leftLeg.localRotation(), pose);
        f.apply(false);
        runFor(0.1f);
        EXPECT_GT(timeOf("once"), before);
        // Only about 0.2 s of the clip has been played, so it is stopped and rewound for the next
        // way of freezing.
        player.stop();
    }
}

// Queued clips start in the order they were added. After 0.55 s the second has run for only about
// 0.05 s, so a normalized time below 0.3 shows that it began from its start.
TEST_F(ClipPlayerTest, QueuedClipsFollowEachOtherOnceTheCurrentOneEnds) {
    player.play("once");
    player.playQueued("other");
    player.playQueued("loop");
    runFor(clipLength * 0.9f);
    EXPECT_TRUE(player.isPlaying("once"));
    EXPECT_FALSE(player.isPlaying("other"));
    runFor(clipLength * 0.2f);
    EXPECT_TRUE(player.isPlaying("other"));
    EXPECT_LT(player.state("other")->normalizedTime(), 0.3f);
    runFor(clipLength);
    EXPECT_TRUE(player.isPlaying("loop"));
}

// A loop has no end to wait for, so the queue behind it is still waiting after five rounds.
TEST_F(ClipPlayerTest, NothingQueuedBehindALoopEverStarts) {
    player.play("loop");
    player.playQueued("once");
    runFor(clipLength * 5);
    EXPECT_TRUE(player.isPlaying("loop"));
    EXPECT_FALSE(player.isPlaying("once"));
}

// There is no step between the two lines: the clip counts as playing before any frame has run.
TEST_F(ClipPlayerTest, QueuingWithNothingPlayingStartsAtOnce) {
    player.playQueued("once");
    EXPECT_TRUE(player.isPlaying("once"));
}

// Starting another clip and stopping without a name both drop whatever was waiting.
TEST_F(ClipPlayerTest, PlayAndStopForgetTheQueue) {
    using Cancel = void (*)(ClipPlayer&);
    const Cancel cancels[] = {
        [](ClipPlayer& p) { p.play("clamp"); },
        [](ClipPlayer& p) { p.stop(); },
    };
    for (Cancel cancel : cancels) {
        player.play("once");
        player.playQueued("other");
        cancel(player);
        runFor(clipLength * 2);
        EXPECT_FALSE(player.isPlaying("other"));
        player.stop();
    }
}

// Stopping a queued clip by name takes out that entry alone, so "other" moves up to be next.
TEST_F(ClipPlayerTest, StoppingOneClipLeavesTheRestOfTheQueue) {
    player.play("loop");
    player.playQueued("once");
    player.playQueued("other");
    player.stop("once");
    player.stop("loop");
    // Stopping the current clip does not start the next one by itself; the queue moves on in the
    // following frame.
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FLOAT_EQ(timeOf("loop"), 0.0f);
    engine.step(frame);
    EXPECT_TRUE(player.isPlaying("other"));
}

TEST_F(ClipPlayerTest, StoppingAClipThatIsNotPlayingLeavesTheOneThatIs) {
    player.play("loop");
    player.stop("once");
    EXPECT_TRUE(player.isPlaying("loop"));
}

// An unknown name is harmless in these calls, but state() returns null for it, so callers must
// check before using the result. Fifteen calls with the same name give a single log line.
TEST_F(ClipPlayerTest, UnknownClipNamesAreLoggedOnceAndChangeNothing) {
    player.play("loop");
    runFor(0.1f);
    const float before = timeOf("loop");
    for (int i = 0; i < 3; ++i) {
        player.play("Shot");
        player.playQueued("Shot");
        player.stop("Shot");
        EXPECT_FALSE(player.isPlaying("Shot"));
        EXPECT_EQ(player.state("Shot"), nullptr);
    }
    EXPECT_TRUE(player.isPlaying("loop"));
    EXPECT_FLOAT_EQ(timeOf("loop"), before);
    EXPECT_EQ(log.timesSaid("Shot"), 1);
    EXPECT_FALSE(player.hasClip("Shot"));
}

// The missing part's track is added first, so failing to find it must not keep the leg's track
// from being applied. Thirty frames of playing still log it once. A track with a single key holds
// that pose throughout.
TEST_F(ClipPlayerTest, APartTheModelLacksIsLoggedOnceAndTheOthersStillMove) {
    auto clip = std::make_shared<AnimationClip>(clipLength, WrapMode::Loop);
    clip->track("Tail").rotationKey(0, Quat::euler(0, 45, 0));
    clip->track("LeftLeg").rotationKey(0, legAtEnd);
    player.addClip("wag", clip);
    player.play("wag");
    runFor(0.5f);
    EXPECT_EQ(log.timesSaid("Tail"), 1);
    EXPECT_LT(degreesApart(leftLeg.localRotation(), legAtEnd), 1e-3f);
}

TEST_F(ClipPlayerTest, AClipAddedUnderATakenNameReplacesTheFirst) {
    auto still = std::make_shared<AnimationClip>(2.0f, WrapMode::Loop);
    still->track("LeftLeg").rotationKey(0, Quat::euler(0, 0, 30));
    player.addClip("loop", still);
    EXPECT_EQ(log.timesSaid("replaced"), 1);
    // A lookup by name now gives the new clip's state: 2 s long instead of the fixture's 0.5 s.
    EXPECT_FLOAT_EQ(player.state("loop")->length(), 2.0f);
    player.play("loop");
    engine.step(frame);
    EXPECT_LT(degreesApart(leftLeg.localRotation(), Quat::euler(0, 0, 30)), 1e-3f);
}

TEST_F(ClipPlayerTest, AClipWithoutDataIsLoggedAndNotAdded) {
    player.addClip("empty", nullptr);
    EXPECT_FALSE(player.hasClip("empty"));
    EXPECT_EQ(log.timesSaid("empty"), 1);
}

// Infinity is refused just like NaN. Each of the three bad calls logs a line and leaves the
// earlier value in place.
TEST_F(ClipPlayerTest, ValuesThatAreNotNumbersAreLoggedAndIgnored) {
    ClipState& s = *player.state("loop");
    s.setSpeed(1.5f);
    s.setTime(0.2f);
    s.setSpeed(std::nanf(""));
    s.setTime(INFINITY);
    s.setNormalizedTime(std::nanf(""));
    EXPECT_FLOAT_EQ(s.speed(), 1.5f);
    EXPECT_FLOAT_EQ(s.time(), 0.2f);
    EXPECT_EQ(log.timesSaid("not a number"), 3);
}

// The clip's keys are shared, but each player has its own state and finds the parts under its own
// model. One leg therefore stays at its first key, 20 degrees, while the other is halfway, at 55.
TEST_F(ClipPlayerTest, ClipDataIsSharedBetweenModels) {
    auto shared = swing(WrapMode::Loop);
    GameObject& keeper = engine.createObject("Keeper");
    Transform& keeperLeg = engine.createObject("LeftLeg", &keeper.transform()).transform();
    ClipPlayer& keeperPlayer = keeper.addComponent<ClipPlayer>();
    player.addClip("run", shared);
    keeperPlayer.addClip("run", shared);
    player.play("run");
    keeperPlayer.play("run");
    keeperPlayer.state("run")->setNormalizedTime(0.5f);
    engine.step(frame);
    EXPECT_LT(degreesApart(leftLeg.localRotation(), legAtStart), 1e-3f);
    EXPECT_LT(degreesApart(keeperLeg.localRotation(), Quat::slerp(legAtStart, legAtEnd, 0.5f)), 0.01f);
}

// The crowd shows one clip state on many models: each takes the pose its own clip has at the
// state's time, as that time moves on.
TEST_F(ClipPlayerTest, ModelsShownOneClipStateEachShowItsClipAtThatTime) {
    auto cheer = swing(WrapMode::Loop);
    auto backwards = std::make_shared<AnimationClip>(clipLength, WrapMode::Loop);
    backwards->track("LeftLeg").rotationKey(0, legAtEnd).rotationKey(clipLength, legAtStart);
    // Builds a model with one leg and a player that knows its clip as "cheer", and returns the leg
    // to look at.
    auto fanLeg = [&](const char* name, std::shared_ptr<const AnimationClip> clip) -> Transform& {
        GameObject& fan = engine.createObject(name);
        Transform& leg = engine.createObject("LeftLeg", &fan.transform()).transform();
        fan.addComponent<ClipPlayer>().addClip("cheer", std::move(clip));
        return leg;
    };
    Transform& nextFan = fanLeg("NextFan", cheer);
    Transform& otherStandFan = fanLeg("OtherStandFan", backwards);
    player.addClip("cheer", cheer);
    // This is a copy, so setting its time leaves the player's own state alone. The poses below
    // come straight from pose(), with no clip played and no frame stepped.
    ClipState shown = *player.state("cheer");
    // The repeated 0.25 poses the models twice at one time, and 1.75 wraps to 0.75: 72.5 degrees
    // forwards, 37.5 backwards.
    for (const float normalized : {0.25f, 0.25f, 0.5f, 1.75f}) {
        SCOPED_TRACE(normalized);
        shown.setNormalizedTime(normalized);
        for (GameObject* fan : {&model, engine.find("NextFan"), engine.find("OtherStandFan")})
            fan->getComponent<ClipPlayer>()->pose(shown);
        const float within = std::fmod(normalized, 1.0f);
        EXPECT_LT(degreesApart(leftLeg.localRotation(), Quat::slerp(legAtStart, legAtEnd, within)), 0.01f);
        // Exact equality is right here: both models show the same clip data at the same time.
        EXPECT_EQ(nextFan.localRotation(), leftLeg.localRotation());
        EXPECT_LT(degreesApart(otherStandFan.localRotation(), Quat::slerp(legAtEnd, legAtStart, within)), 0.01f);
    }
}

// The same rig where nothing looks at it, with a grip the game finds by tag.
TEST(UndrawnClipPlayerTest, OnlyTaggedPartsArePosedButTheClipStillAdvances) {
    // ModelPosing is not enabled on this engine, which is what makes the model undrawn.
    Engine engine;
    GameObject& model = engine.createObject("Keeper");
    Transform& leg = engine.createObject("LeftLeg", &model.transform()).transform();
    GameObject& grip = engine.createObject("Grip", &model.transform());
    grip.setTag("Hand");
    auto clip = std::make_shared<AnimationClip>(1.0f, WrapMode::Once);
    clip->track("LeftLeg").rotationKey(0, Quat::euler(20, 0, 0)).rotationKey(1, Quat::euler(90, 0, 0));
    clip->track("Grip").positionKey(0, {0, 1, 0}).positionKey(1, {0, 2, 0});
    ClipPlayer& player = model.addComponent<ClipPlayer>();
    player.addClip("lift", clip);
    player.play("lift");
    // After 31 steps the state stands at 31/60 s, but the last pose was taken before that step's
    // advance, at 30/60 s. That is half of the clip, so the grip's height is 1.5.
    for (int i = 0; i < 31; ++i) engine.step(1.0f / 60);
    EXPECT_NEAR(player.state("lift")->time(), 31.0f / 60, 1e-5f);
    EXPECT_NEAR(grip.transform().localPosition().y, 1.5f, 1e-4f) << "posed at the time the last frame showed";
    EXPECT_LT(degreesApart(leg.localRotation(), Quat::identity()), 1e-3f) << "nobody draws the leg";
}

// A grip the game finds by tag must be where a drawn model would have it, so the arm that
// carries it is posed too, drawn or not.
TEST(UndrawnClipPlayerTest, ATaggedPartIsWhereTheDrawnModelHasIt) {
    // Runs the same dive in an engine of its own, drawn or undrawn, and returns the grip's world
    // position, which depends on the arm's rotation as well as the grip's own offset.
    auto gripWorldPosition = [](bool drawn) {
        Engine engine;
        if (drawn) ModelPosing::enable(engine);
        GameObject& model = engine.createObject("Keeper");
        GameObject& arm = engine.createObject("Arm", &model.transform());
        engine.createObject("Grip", &arm.transform()).setTag("Hand");
        auto clip = std::make_shared<AnimationClip>(1.0f, WrapMode::Once);
        clip->track("Arm").rotationKey(0, Quat::euler(0, 0, 0)).rotationKey(1, Quat::euler(0, 0, 90));
        // Both keys are equal, so the grip never moves relative to the arm, and any change in its
        // world position comes from the arm turning.
        clip->track("Grip").positionKey(0, {0, -0.6f, 0}).positionKey(1, {0, -0.6f, 0});
        ClipPlayer& player = model.addComponent<ClipPlayer>();
        player.addClip("dive", clip);
        player.play("dive");
        for (int i = 0; i < 40; ++i) engine.step(1.0f / 60);
        return engine.find("Grip")->transform().position();
    };
    const Vec3 drawn = gripWorldPosition(true);
    EXPECT_LT(Vec3::distance(gripWorldPosition(false), drawn), 1e-5f);
    // Without this check the test would also pass if neither model were posed. At rest the grip's
    // x is 0; squaring ignores the side it swings to, and 0.01 asks for more than 0.1 of movement.
    EXPECT_GT(drawn.x * drawn.x, 0.01f) << "the arm has turned the grip off its rest place";
}
