#pragma once

#include "platform/animation/ClipState.h"
#include "platform/animation/UnknownNameLog.h"
#include "platform/core/Behaviour.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Transform;

// A model's animation component: its clips by name, at most one of them playing.
//
// Runs in the late-update phase: it first poses the model's parts at the times the game
// has seen and set this frame (so a clip held at normalized time 0 shows exactly its first
// pose), then moves the playing clip on by the frame's deltaTime × its speed (game speed 0
// freezes it) and resolves its end, starting a queued clip when one is waiting. So what
// update reads in a frame is the state the previous frame left.
//
// Each track poses the part of its name found anywhere under this object, looked up the first
// time the clip poses and kept for the model's life; parts that the playing clip has no track
// for keep whatever pose they have. Where nothing looks at the models (no ModelPosing on the
// engine) only the tagged parts are posed. A hidden model does not advance. Unknown clip or
// part names are logged once each and otherwise ignored.
class ClipPlayer : public Behaviour {
public:
    ClipPlayer();

    // A second clip under a name already taken replaces the first (logged).
    void addClip(std::string name, std::shared_ptr<const AnimationClip> clip);
    bool hasClip(std::string_view name) const;
    // The clip's time and speed; nullptr (and one log line) for a name the model lacks.
    ClipState* state(std::string_view name);

    // Stops every other clip (rewinding it) and forgets the queue; a clip that is already
    // playing goes on from where it is, a stopped one starts from its current time.
    void play(std::string_view name);
    // Plays the clip once the clips before it have finished, or at once if nothing plays.
    // A looping or clamped clip never finishes, so what is queued behind it waits.
    void playQueued(std::string_view name);
    // Stops and rewinds everything and forgets the queue.
    void stop();
    // Stops and rewinds that clip and takes it out of the queue; the rest of the queue
    // goes on.
    void stop(std::string_view name);

    bool isPlaying(std::string_view name) const;
    bool isPlaying() const { return playing_ != none; }

    // The same by a clip's place among the model's clips, for callers that ask about the same
    // clips many times a frame (KnownClips). A clip keeps its place while the model lives; a
    // name the model lacks has none, and is logged once like any other.
    static constexpr int none = -1;
    int placeOf(std::string_view name) const { return knownIndexOf(name); }
    ClipState* stateAt(int place) { return place == none ? nullptr : &states_[static_cast<std::size_t>(place)]; }
    void playAt(int place);
    bool isPlayingAt(int place) const { return place != none && playing_ == place; }

    void awake() override;
    void lateUpdate() override;
    // Poses the model as one of its clips shows at that clip's time, playing nothing: for
    // a behaviour that keeps the clip times of many models itself (the crowd).
    void pose(const ClipState& shown);

private:
    // The parts that one clip's tracks move, in track order (leaving out the tracks of parts
    // the model lacks), and those of them that have a tag or hold a tagged part, which are
    // posed even when nothing draws.
    struct PosedPart {
        const AnimationTrack* track = nullptr;
        std::size_t trackIndex = 0;
        Transform* part = nullptr;
        KeyCursor cursor;
        // What the track gave at the clip time last posed. A clip held still (at its end, or at
        // speed 0) is shown at the same time frame after frame, and a track's pose depends on
        // nothing but that time, so it is worked out once. Times are told apart by their bits,
        // as 0 and -0 may give zeros of different signs.
        bool sampled = false;
        std::uint32_t sampledTimeBits = 0;
        PartPose pose;
    };
    struct ClipParts {
        bool lookedUp = false;
        std::vector<PosedPart> parts;
        std::vector<std::size_t> tagged;
    };

    int indexOf(std::string_view name) const;
    // indexOf, logging a name the model lacks the first time it is asked for.
    int knownIndexOf(std::string_view name) const;
    int shownIndexOf(std::string_view name);
    void startPlaying(int index);
    void stopPlaying();
    // Poses the model as its clip at that place shows at the time of `shown`.
    void applyPose(int index, const ClipState& shown);
    // The same from a pose worked out once for every model shown at that clip state.
    void applySharedPose(int index, const ClipState& shown);
    ClipParts& partsOf(int index) {
        ClipParts& found = parts_[static_cast<std::size_t>(index)];
        if (!found.lookedUp) lookUpParts(index, found);
        return found;
    }
    void lookUpParts(int index, ClipParts& found);
    static void posePart(PosedPart& posed, float time);
    // Puts the part where the pose of its track says.
    static void place(const PosedPart& posed, const PartPose& pose);
    void advance(float gameSeconds);
    void startNextQueued();

    std::deque<ClipState> states_;
    std::vector<ClipParts> parts_;  // one per state
    std::vector<int> queue_;
    int playing_ = none;
    // states_[playing_], kept so that each frame's pose and advance need not walk the deque.
    ClipState* playingState_ = nullptr;
    int lastShown_ = none;
    mutable UnknownNameLog unknownClips_;
    UnknownNameLog missingParts_;
    bool posesEveryPart_ = true;
    // False for a model with no tagged part where nothing looks: its clips only advance.
    bool posesSomePart_ = true;
};

}  // namespace platform
