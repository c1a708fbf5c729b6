#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

#include <memory>

namespace platform {

class AudioSystem;

// Plays a clip from its object, through the engine's AudioSystem. Its settings are the
// scene's editor values; changing volume, mute or loop reaches a sound that is playing.
// Hiding the object or disabling the source stops it; destroying the object ends its sounds.
class AudioSource : public Behaviour {
public:
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A new clip stops the old one: what was playing is no longer this source's clip.
    void setClip(std::shared_ptr<const AudioClip> clip);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    // 0..1.
    float volume() const { return volume_; }
    void setVolume(float volume);
    // Muted sounds still move on, silently.
    bool mute() const { return mute_; }
    void setMute(bool mute);
    // Plays each time the source becomes enabled on an active object, the first time at awake.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    // From the start, also when the clip is already playing; one-shots over it go on.
    void play();
    // The clip and every one-shot of this source.
    void stop();
    // Holds the clip and the one-shots where they are; play() after pause starts over.
    void pause();
    void unPause();
    // The source's own clip, not its one-shots; false while paused.
    bool isPlaying() const;
    // Seconds into the source's own clip; 0 when it is not playing.
    float time() const;

    // Another sound over the clip, at the source's volume times volumeScale (0..1). It takes
    // the source's later volume and mute changes, pause and stop, and never loops.
    void playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

    void onEnable() override;
    void onDisable() override;

private:
    // The engine's audio system; null, with a warning, when there is none.
    AudioSystem* audioSystem() const;
    // The system, when this source may start a sound; else the log says why not.
    AudioSystem* systemToPlay(const std::shared_ptr<const AudioClip>& clip) const;
    void tellPlayingSounds();

    std::shared_ptr<const AudioClip> clip_;
    mutable AudioSystem* system_ = nullptr;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
};

}  // namespace platform
