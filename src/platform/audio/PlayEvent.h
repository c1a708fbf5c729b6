#pragma once

#include "platform/core/Vec3.h"

#include <string>

namespace platform {

// How a sound was started: a source's own clip, a one-shot over a source, or a one-shot at a point.
enum class PlayKind { Source, OneShot, AtPoint };

// One sound that started, as a backend hears of it.
struct PlayEvent {
    std::string clipName;
    float time = 0;    // game clock when it started
    float volume = 0;  // before the master volume; 0 for a muted source
    PlayKind kind = PlayKind::Source;
    Vec3 position;     // of the source's object, or the point asked for
};

}  // namespace platform
