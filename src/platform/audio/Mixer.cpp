/*
 * Keeps a fixed table of voices and adds the sounding ones into a stereo buffer. start() claims a
 * slot under a fresh id, and later calls look the slot up by that id, so a stale id finds nothing.
 * mix() and skip() both move the cursors by cursorStep() and leave ending or looping to
 * wrapCursor(). Each public call that touches the table takes the mutex itself; the private
 * helpers rely on their caller holding it.
 */
#include "platform/audio/Mixer.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {

namespace {

// The rate is a divisor in cursorStep(), so zero must never reach sampleRate_.
int checkedSampleRate(int rate) {
    if (rate > 0) return rate;
    Log::error("mixer sample rate " + std::to_string(rate) + " is not positive; using " +
               std::to_string(AudioClip::defaultSampleRate));
    return AudioClip::defaultSampleRate;
}

int checkedCapacity(int capacity) {
    if (capacity > 0) return capacity;
    Log::error("mixer voice capacity " + std::to_string(capacity) + " is not positive; using " +
               std::to_string(Mixer::defaultVoiceCapacity));
    return Mixer::defaultVoiceCapacity;
}

}  // namespace

Mixer::Mixer(int sampleRate, int voiceCapacity)
    : sampleRate_(checkedSampleRate(sampleRate)), slots_(static_cast<std::size_t>(checkedCapacity(voiceCapacity))) {}

// noVoice is turned away first because empty slots carry that id and would match it.
Mixer::Slot* Mixer::find(VoiceId id) {
    if (id == noVoice) return nullptr;
    for (Slot& s : slots_)
        if (s.id == id) return &s;
    return nullptr;
}

Mixer::Slot* Mixer::freeSlot() {
    // An empty slot first, so a voice that ended inside mix() keeps its id until the game
    // thread hears that it ended.
    for (Slot& s : slots_)
        if (s.id == noVoice) return &s;
    // Taking over an ended voice replaces its id, so calls still using the old one do nothing.
    for (Slot& s : slots_)
        if (!s.sounding) return &s;
    return nullptr;
}

Mixer::VoiceId Mixer::start(std::shared_ptr<const AudioClip> clip, float gain, bool loop) {
    if (!clip) return noVoice;
    std::unique_lock lock(mutex_);
    Slot* slot = freeSlot();
    if (!slot) {
        // Logging needs no lock: the table's size never changes after construction, and clip has
        // not been swapped away yet.
        lock.unlock();
        Log::warning("all " + std::to_string(slots_.size()) + " mixer voices are sounding; '" + clip->name() +
                     "' plays silent");
        return noVoice;
    }
    // The clip this slot held goes out of scope after the lock: freeing it never holds up mix().
    std::swap(slot->clip, clip);
    slot->id = nextId_++;
    slot->cursor = 0;
    slot->gain = gain;
    slot->loop = loop;
    slot->paused = false;
    slot->sounding = true;
    return slot->id;
}

void Mixer::stop(VoiceId id) {
    // Declared before the lock, so it is destroyed after it: a last reference is dropped with the
    // mutex already free.
    std::shared_ptr<const AudioClip> released;
    std::lock_guard lock(mutex_);
    if (Slot* s = find(id)) {
        released = std::move(s->clip);
        *s = Slot{};
    }
}

void Mixer::setGain(VoiceId id, float gain) {
    std::lock_guard lock(mutex_);
    if (Slot* s = find(id)) s->gain = gain;
}

void Mixer::setLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (Slot* s = find(id)) s->loop = loop;
}

void Mixer::setPaused(VoiceId id, bool paused) {
    std::lock_guard lock(mutex_);
    if (Slot* s = find(id)) s->paused = paused;
}

int Mixer::soundingVoiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.sounding; }));
}

void Mixer::mix(float* out, int frames) {
    if (frames <= 0) return;
    if (!out) {
        Log::error("mixer asked to mix " + std::to_string(frames) + " frames into no buffer");
        return;
    }
    // Voices add to what the buffer holds, so it must start at zero.
    std::fill(out, out + static_cast<std::size_t>(frames) * channels, 0.0f);
    {
        std::lock_guard lock(mutex_);
        for (Slot& s : slots_)
            if (s.sounding && !s.paused) mixVoice(s, out, frames);
    }
    // Read once, so one buffer has one volume. Clamping follows scaling: two samples of 0.75 sum
    // to 1.5, which a master of 0.5 brings to 0.75 unclipped.
    const float master = masterVolume();
    for (float* p = out; p != out + static_cast<std::size_t>(frames) * channels; ++p)
        *p = std::clamp(*p * master, -1.0f, 1.0f);
}

void Mixer::skip(int frames) {
    if (frames <= 0) return;
    std::lock_guard lock(mutex_);
    for (Slot& s : slots_) {
        if (!s.sounding || s.paused) continue;
        // A 22050 Hz clip in a 44100 Hz mixer steps 0.5, so 100 frames move it 50 clip frames.
        s.cursor += cursorStep(*s.clip) * frames;
        wrapCursor(s, s.clip->frameCount());
    }
}

bool Mixer::wrapCursor(Slot& slot, double end) {
    if (slot.cursor < end) return true;
    if (!slot.loop) {
        slot.sounding = false;
        return false;
    }
    // The remainder keeps the overshoot, even across several loops: cursor 25 in a 10-frame clip
    // becomes 5.
    slot.cursor = std::fmod(slot.cursor, end);
    return true;
}

void Mixer::mixVoice(Slot& slot, float* out, int frames) const {
    // A sounding slot holds a clip: start() refuses null and stop() resets the whole slot.
    const AudioClip& clip = *slot.clip;
    const double step = cursorStep(clip);
    const double end = clip.frameCount();
    for (int i = 0; i < frames; ++i) {
        const StereoSample s = clip.sampleAt(slot.cursor, slot.loop);
        out[2 * i] += s.left * slot.gain;
        out[2 * i + 1] += s.right * slot.gain;
        slot.cursor += step;
        if (!wrapCursor(slot, end)) return;
    }
}

}  // namespace platform
