/*
 * Opens an SDL audio device whose callback pulls sound from the mixer on SDL's own audio thread.
 * start() leaves device_ nonzero only on success, and stop() uses that to know whether there is
 * anything to undo.
 */
#include "platform/window/SdlAudioBackend.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"

#include <SDL2/SDL.h>

#include <string>

namespace platform {

SdlAudioBackend::~SdlAudioBackend() { stop(); }

bool SdlAudioBackend::start(Mixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::debug(std::string("SDL has no sound: ") + SDL_GetError());
        return false;
    }
    mixer_ = &mixer;
    SDL_AudioSpec want{};
    want.freq = mixer.sampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = Mixer::channels;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // With no changes allowed, SDL converts for the hardware itself, so fill() can rely on the
    // requested float format and channel count.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        Log::debug(std::string("SDL opened no sound device: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        mixer_ = nullptr;
        return false;
    }
    // SDL opens devices paused; the callback starts here, after mixer_ is set.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioBackend::stop() {
    if (device_ == 0) return;
    // Closing waits for a running callback to finish, so mixer_ may be cleared only afterwards.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    mixer_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::fill(void* self, unsigned char* stream, int bytes) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    // A frame holds one float per channel: with two channels, 8192 bytes are 1024 frames.
    const int frames = bytes / static_cast<int>(sizeof(float) * Mixer::channels);
    backend->mixer_->mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace platform
