/*
 * Builds the audio manager's object in a scene: it makes one object, puts the manager component on
 * it, then adds one audio source per clip and stores each in the manager's matching pointer. The
 * manager has to be added first, since the pointers being filled are its own fields.
 */
#include "hud_audio/AudioManagerPlacement.h"

#include "hud_audio/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

namespace game {

namespace {
enum class Looping { Once, Loop };

// The clip comes by value so that it can be moved into the source. The returned pointer does not
// hand over ownership: the source belongs to the object.
platform::AudioSource* addSource(platform::GameObject& object, std::shared_ptr<const platform::AudioClip> clip,
                                 Looping looping = Looping::Once) {
    auto& source = object.addComponent<platform::AudioSource>();
    source.setClip(std::move(clip));
    source.setLoop(looping == Looping::Loop);
    return &source;
}
}  // namespace

// When a manager already lives, the one returned here destroys its own object on awaking, so the
// reference is not one to keep.
AudioManager& placeAudioManager(platform::Engine& engine, const AudioManagerClips& clips) {
    platform::GameObject& object = engine.createObject("AudioManager");
    auto& manager = object.addComponent<AudioManager>();
    manager.backgroundMusic = addSource(object, clips.backgroundMusic, Looping::Loop);
    manager.footballKicked = addSource(object, clips.footballKicked);
    manager.pauseWhistle = addSource(object, clips.pauseWhistle);
    manager.resumeWhistle = addSource(object, clips.resumeWhistle);
    manager.restartWhistle = addSource(object, clips.restartWhistle);
    manager.onGoal = addSource(object, clips.onGoal);
    manager.onMiss = addSource(object, clips.onMiss);
    manager.onButtonClick = addSource(object, clips.onButtonClick);
    manager.onMatchStart = addSource(object, clips.onMatchStart, Looping::Loop);
    return manager;
}

}  // namespace game
