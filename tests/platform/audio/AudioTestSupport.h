#pragma once

#include "platform/audio/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

// A mono clip holding one value for the given number of seconds.
inline std::shared_ptr<const platform::AudioClip> steadyClip(const std::string& name, float seconds,
                                                              float value = 0.5f, int rate = 1000) {
    return platform::AudioClip::create(name, std::vector<float>(static_cast<std::size_t>(seconds * rate), value), 1,
                                       rate);
}
