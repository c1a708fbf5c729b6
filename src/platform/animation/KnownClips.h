#pragma once

#include <array>
#include <cstddef>

namespace platform {

class ClipPlayer;
class ClipState;

// A clip's name as a string constant of the code that plays it. Known clips are told apart by
// where the name's characters lie, which only a constant keeps for good: a name made at run
// time (whose characters another name may take later) does not compile.
class ClipName {
public:
    consteval ClipName(const char* text) : text_(text) {}
    const char* text() const { return text_; }
    bool operator==(const ClipName&) const = default;

private:
    const char* text_;
};

// The clips a behaviour plays on its model by a few names, asked about many times a frame:
// each name is looked up on the model until the model has it, then known by its place.
// Without a model nothing plays and every question answers no.
class KnownClips {
public:
    void setClips(ClipPlayer* clips);
    ClipPlayer* clips() const { return clips_; }

    bool isPlaying(ClipName name) const;
    void play(ClipName name);
    ClipState* state(ClipName name);

private:
    struct Known {
        ClipName name{""};
        int place = 0;
    };
    // More than any behaviour plays by name.
    static constexpr std::size_t kept = 12;

    int placeOf(ClipName name) const;

    ClipPlayer* clips_ = nullptr;
    mutable std::array<Known, kept> known_{};
    mutable std::size_t knownCount_ = 0;
};

}  // namespace platform
