#pragma once

#include "platform/audio/AudioBackend.h"

namespace platform {

// Plays the mixer on the sound device through SDL2. With no device start() fails, the
// AudioSystem says so once and the game goes on in silence; SDL's reason goes to the
// debug log.
class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend() = default;
    ~SdlAudioBackend() override;
    std::string_view name() const override { return "sdl"; }
    bool start(Mixer& mixer) override;
    void stop() override;

private:
    static void fill(void* self, unsigned char* stream, int bytes);
    Mixer* mixer_ = nullptr;
    unsigned device_ = 0;
};

}  // namespace platform
