#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/PlayEvent.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Vec3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class AudioSource;
class Engine;

// The sounds that are playing, the master volume and the way out to a backend.
//
// Each sound is a voice with two cursors. The game's cursor says whether a source is playing
// and where: it moves on in lateFrame by the frame's real (unscaled) seconds, so game speed 0
// does not hold sounds; pausing the match silences them through the master volume instead,
// and the menu music and crowd loop carry on underneath. The mixer's cursor is where the
// samples come from and moves as the backend pulls; the two run at the same pace, and the
// game's cursor decides when a sound is over.
//
// A sound started during a frame first moves on in the next frame's lateFrame: the frame in
// which it started had already passed when it began.
class AudioSystem : public EngineSystem {
public:
    // A null backend, or one that cannot start, is replaced by a silent one, with a warning.
    AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    float masterVolume() const { return mixer_.masterVolume(); }
    // 0..1; at 0 nothing is heard but every sound still moves on.
    void setMasterVolume(float volume);

    // A one-shot that belongs to no object, so destroying objects never cuts it short. Sounds
    // are not placed in space: the point is kept for the record.
    void playClipAtPoint(std::shared_ptr<const AudioClip> clip, Vec3 position, float volume = 1.0f);

    AudioBackend& backend() { return *backend_; }
    Mixer& mixer() { return mixer_; }

    // Moves every voice on by the frame's real time and ends the ones whose clip is over.
    void lateFrame() override;
    // Ends the voices of the object's sources; the mixer never sees the source itself.
    void objectDestroyed(GameObject& object) override;

private:
    friend class AudioSource;

    struct Voice {
        Mixer::VoiceId id;
        AudioSource* owner;  // null for a one-shot at a point
        bool ownClip;        // the owner's own clip, not a one-shot over it
        float length;
        float volumeScale;
        bool loop;
        std::uint64_t startFrame;
        float time = 0;
        bool paused = false;
        bool finished = false;

        void advance(float seconds);
    };

    struct VoiceRequest {
        std::shared_ptr<const AudioClip> clip;
        AudioSource* owner;
        PlayKind kind;
        float volumeScale;
        bool loop;
        Vec3 position;
    };

    // Called by AudioSource.
    void play(AudioSource& source);
    void playOneShot(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale);
    void stop(AudioSource& source);
    void setPaused(AudioSource& source, bool paused);
    // Volume, mute or loop of the source changed.
    void sourceChanged(AudioSource& source);
    bool isPlaying(const AudioSource& source) const;
    float time(const AudioSource& source) const;

    void startVoice(VoiceRequest request);
    float gainOf(const Voice& voice) const;
    const Voice* ownVoiceOf(const AudioSource& source) const;
    template <class Condition>
    void stopWhere(Condition condition);

    Engine& engine_;
    Mixer mixer_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
};

}  // namespace platform
