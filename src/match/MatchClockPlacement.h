#pragma once

#include "platform/audio/AudioClip.h"

#include <memory>

namespace platform {
class GameObject;
}

namespace game {

class MatchClock;
struct MatchDialogs;

// Puts the half's controller on `host` (the scene's choice; scene start sets only its
// position and rotation) with the scene's dialogs and captions. quickHalf runs a half in
// about 45 seconds at 60 frames a second, one game second per frame.
MatchClock& placeMatchClock(platform::GameObject& host, const MatchDialogs& dialogs,
                        std::shared_ptr<const platform::AudioClip> timeOverSound, bool quickHalf = false);

}  // namespace game
