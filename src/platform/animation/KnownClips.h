#pragma once

#include <array>
#include <cstddef>

namespace platform {

class ClipPlayer;
class ClipState;

// The clips a behaviour plays on its model by a few names that are string constants, asked
// about many times a frame: each name is looked up on the model until the model has it, then
// known by its place, the constants told apart by where their characters lie. Without a model
// nothing plays and every question answers no.
class KnownClips {
public:
    void setClips(ClipPlayer* clips);
    ClipPlayer* clips() const { return clips_; }

    bool isPlaying(const char* name) const;
    void play(const char* name);
    ClipState* state(const char* name);

private:
    struct Known {
        const char* name = nullptr;
        int place = 0;
    };
    // More than any behaviour plays by name.
    static constexpr std::size_t kept = 12;

    int placeOf(const char* name) const;

    ClipPlayer* clips_ = nullptr;
    mutable std::array<Known, kept> known_{};
    mutable std::size_t knownCount_ = 0;
};

}  // namespace platform
