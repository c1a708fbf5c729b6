#pragma once

#include "platform/audio/AudioClip.h"

#include <memory>

namespace platform {
class Engine;
}

namespace game {

class AudioManager;

// The manager's sounds as the scene gives them. A clip left empty leaves its source silent.
struct AudioManagerClips {
    std::shared_ptr<const platform::AudioClip> backgroundMusic;
    std::shared_ptr<const platform::AudioClip> footballKicked;
    std::shared_ptr<const platform::AudioClip> pauseWhistle;
    std::shared_ptr<const platform::AudioClip> resumeWhistle;
    std::shared_ptr<const platform::AudioClip> restartWhistle;
    std::shared_ptr<const platform::AudioClip> onGoal;
    std::shared_ptr<const platform::AudioClip> onMiss;
    std::shared_ptr<const platform::AudioClip> onButtonClick;
    std::shared_ptr<const platform::AudioClip> onMatchStart;
};

// The object "AudioManager" with one source per sound. The menu music and the crowd loop;
// every other sound plays once. Place one in every scene that can be the first to need
// sounds: a second one, made when such a scene loads again, removes itself.
AudioManager& placeAudioManager(platform::Engine& engine, const AudioManagerClips& clips);

}  // namespace game
