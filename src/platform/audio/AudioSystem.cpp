/*
 * Keeps a Voice record for each sound started in the mixer, tied to it by the mixer's id, and
 * answers the sources' questions from these records instead of asking the mixer. Sounds begin in
 * startVoice and end in stopWhere, which keep records and mixer in step. Once a frame lateFrame
 * moves the records on by real time and drops those that have run out. A voice points at its
 * source, so objectDestroyed must be called while that source can still be read.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/audio/Volume.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <cmath>
#include <string>

namespace platform {

namespace {

// A silent backend takes the place of one that is null or fails to start, so backend_ is never
// null and the other methods use it untested.
std::unique_ptr<AudioBackend> startedBackend(std::unique_ptr<AudioBackend> backend, Mixer& mixer) {
    if (!backend) {
        Log::warning("no audio backend given; sounds play silent");
    } else if (!backend->start(mixer)) {
        Log::warning("audio backend '" + std::string(backend->name()) + "' could not start; sounds play silent");
    } else {
        return backend;
    }
    auto silent = std::make_unique<SilentAudioBackend>();
    silent->start(mixer);
    return silent;
}

}  // namespace

// The backend may pull from mixer_ as soon as it starts, inside this initializer, so mixer_ has to
// be declared ahead of backend_.
AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend)
    : engine_(engine), backend_(startedBackend(std::move(backend), mixer_)) {
    voices_.reserve(Mixer::defaultVoiceCapacity);
}

// Stopped before the members are destroyed, as a device backend's thread reads the mixer until
// then.
AudioSystem::~AudioSystem() { backend_->stop(); }

void AudioSystem::setMasterVolume(float volume) {
    mixer_.setMasterVolume(validVolume(volume, masterVolume(), "master volume"));
}

void AudioSystem::playClipAtPoint(std::shared_ptr<const AudioClip> clip, Vec3 position, float volume) {
    if (!clip) {
        Log::warning("no clip to play at a point");
        return;
    }
    const float scale = validVolume(volume, 1.0f, "volume of '" + clip->name() + "' at a point");
    // Without an owner the gain is the scale alone, and no source can pause or stop the sound.
    startVoice({std::move(clip), nullptr, PlayKind::AtPoint, scale, false, position});
}

void AudioSystem::play(AudioSource& source) {
    // Removes only the source's own clip, so playing again restarts it while its one-shots go on.
    stopWhere([&](const Voice& v) { return v.owner == &source && v.ownClip; });
    startVoice({source.clip(), &source, PlayKind::Source, 1.0f, source.loop(), source.transform().position()});
}

void AudioSystem::playOneShot(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale) {
    startVoice({std::move(clip), &source, PlayKind::OneShot, volumeScale, false, source.transform().position()});
}

void AudioSystem::stop(AudioSource& source) {
    stopWhere([&](const Voice& v) { return v.owner == &source; });
}

void AudioSystem::setPaused(AudioSource& source, bool paused) {
    for (Voice& v : voices_)
        if (v.owner == &source) {
            v.paused = paused;
            mixer_.setPaused(v.id, paused);
        }
}

void AudioSystem::sourceChanged(AudioSource& source) {
    for (Voice& v : voices_) {
        if (v.owner != &source) continue;
        mixer_.setGain(v.id, gainOf(v));
        // One-shots take the new gain but never the loop setting.
        if (!v.ownClip) continue;
        v.loop = source.loop();
        mixer_.setLoop(v.id, v.loop);
    }
}

bool AudioSystem::isPlaying(const AudioSource& source) const {
    const Voice* v = ownVoiceOf(source);
    return v && !v->paused;
}

// Unlike isPlaying, this still answers for a paused voice, with the time it is held at.
float AudioSystem::time(const AudioSource& source) const {
    const Voice* v = ownVoiceOf(source);
    return v ? v->time : 0.0f;
}

const AudioSystem::Voice* AudioSystem::ownVoiceOf(const AudioSource& source) const {
    for (const Voice& v : voices_)
        if (v.owner == &source && v.ownClip) return &v;
    return nullptr;
}

void AudioSystem::startVoice(VoiceRequest request) {
    // Whatever reads the clip comes before the move into the mixer, including the backend's
    // notice. The id is known only once the mixer has started the sound, so the record is stored
    // last.
    const AudioClip& clip = *request.clip;
    Voice voice{Mixer::noVoice, request.owner, request.kind == PlayKind::Source, clip.length(),
                request.volumeScale, request.loop, engine_.clock().frameCount()};
    const float gain = gainOf(voice);
    backend_->played({clip.name(), engine_.clock().time(), gain, request.kind, request.position});
    voice.id = mixer_.start(std::move(request.clip), gain, request.loop);
    voices_.push_back(voice);
}

// A source at volume 0.5 playing a one-shot at scale 0.5 gives 0.25. Muting gives 0 but leaves the
// voice running, so unmuting is heard further on.
float AudioSystem::gainOf(const Voice& voice) const {
    if (!voice.owner) return voice.volumeScale;
    return voice.owner->mute() ? 0.0f : voice.owner->volume() * voice.volumeScale;
}

template <class Condition>
void AudioSystem::stopWhere(Condition condition) {
    // The mixer is told while the record still holds the id; once erased, the sound could no
    // longer be reached from here.
    std::erase_if(voices_, [&](const Voice& v) {
        if (!condition(v)) return false;
        mixer_.stop(v.id);
        return true;
    });
}

void AudioSystem::Voice::advance(float seconds) {
    time += seconds;
    if (time < length) return;
    // The remainder keeps the overshoot: a loop of 2 seconds at 1.9 moved by 0.3 goes on at 0.2,
    // and a step longer than the clip still lands inside it.
    if (loop)
        time = std::fmod(time, length);
    else
        finished = true;
}

void AudioSystem::lateFrame() {
    const Clock& clock = engine_.clock();
    // Real time, so sounds keep their pace when the game's time is slowed or stopped.
    const float seconds = clock.unscaledDeltaTime();
    backend_->advance(seconds);
    // A voice started in this frame is left out, as the frame's delta covers time from before it
    // began.
    for (Voice& v : voices_)
        if (!v.paused && v.startFrame != clock.frameCount()) v.advance(seconds);
    // Voices are only marked in the loop and removed here, since erasing during it would upset the
    // iteration.
    stopWhere([](const Voice& v) { return v.finished; });
}

void AudioSystem::objectDestroyed(GameObject& object) {
    // The owner is tested first because sounds played at a point have none; they outlast the
    // destroyed object.
    stopWhere([&](const Voice& v) { return v.owner && &v.owner->gameObject() == &object; });
}

}  // namespace platform
