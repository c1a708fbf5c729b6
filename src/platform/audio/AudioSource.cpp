/*
 * Decides whether a sound may start and leaves the playing to the AudioSystem; the source itself
 * keeps only settings. The system is looked up when a sound is first to start and then kept, so
 * until that moment stopping and pausing do nothing and questions answer false or 0. Setters store
 * their value before telling the system, which reads it back from the source.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/Volume.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <string>

namespace platform {

AudioSystem* AudioSource::audioSystem() const {
    // A failed lookup is not remembered: each attempt to start a sound asks the engine again, and
    // warns again if there is still no system.
    if (!system_) system_ = engine().system<AudioSystem>();
    if (!system_)
        Log::warning("no audio system in the engine; the audio source on '" + gameObject().name() + "' is silent");
    return system_;
}

AudioSystem* AudioSource::systemToPlay(const std::shared_ptr<const AudioClip>& clip) const {
    // Tested before the active check, whose message reads the clip's name.
    if (!clip) {
        Log::warning("the audio source on '" + gameObject().name() + "' has no clip to play");
        return nullptr;
    }
    if (!isActiveAndEnabled()) {
        Log::warning("the audio source on '" + gameObject().name() + "' is disabled or hidden; '" + clip->name() +
                     "' does not play");
        return nullptr;
    }
    return audioSystem();
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    // Giving the source the clip it already has leaves it sounding.
    if (clip == clip_) return;
    // Ends the one-shots too, not just the old clip.
    stop();
    clip_ = std::move(clip);
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    tellPlayingSounds();
}

void AudioSource::setVolume(float volume) {
    volume_ = validVolume(volume, volume_, "volume of the audio source on '" + gameObject().name() + "'");
    tellPlayingSounds();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    tellPlayingSounds();
}

void AudioSource::tellPlayingSounds() {
    // Nothing can be playing before the system has been found.
    if (system_) system_->sourceChanged(*this);
}

void AudioSource::play() {
    if (AudioSystem* s = systemToPlay(clip_)) s->play(*this);
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    AudioSystem* s = systemToPlay(clip);
    if (!s) return;
    // Worked out before the next call moves the clip away, since the text needs its name.
    const float scale = validVolume(volumeScale, 1.0f, "volume of the one-shot '" + clip->name() + "'");
    s->playOneShot(*this, std::move(clip), scale);
}

void AudioSource::stop() {
    if (system_) system_->stop(*this);
}

void AudioSource::pause() {
    if (system_) system_->setPaused(*this, true);
}

void AudioSource::unPause() {
    if (system_) system_->setPaused(*this, false);
}

bool AudioSource::isPlaying() const { return system_ && system_->isPlaying(*this); }

float AudioSource::time() const { return system_ ? system_->time(*this) : 0.0f; }

void AudioSource::onEnable() {
    if (playOnAwake_) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace platform
