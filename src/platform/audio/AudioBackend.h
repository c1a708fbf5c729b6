#pragma once

#include <string_view>

namespace platform {

class Mixer;
struct PlayEvent;

// Where the mixed sound goes. A device backend pulls frames with Mixer::mix from its own
// audio thread between start() and stop(); the AudioSystem keeps the mixer alive for that long.
class AudioBackend {
public:
    AudioBackend() = default;
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;
    virtual ~AudioBackend() = default;

    virtual std::string_view name() const = 0;
    // False when there is no way to play (no device); the AudioSystem then goes silent.
    virtual bool start(Mixer& mixer) = 0;
    virtual void stop() = 0;
    // Once a frame in lateFrame with the frame's real seconds, for a backend that has no
    // thread of its own to pull the mixer.
    virtual void advance(float /*realSeconds*/) {}
    // A sound has just started.
    virtual void played(const PlayEvent& /*event*/) {}
};

}  // namespace platform
