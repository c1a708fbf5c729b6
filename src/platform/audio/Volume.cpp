/*
 * Brings a requested volume into 0..1, logging a warning whenever the result differs from the
 * request.
 */
#include "platform/audio/Volume.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {

float validVolume(float requested, float fallback, std::string_view what) {
    // Tested first because comparisons with NaN are false: it would pass the range check below and
    // be returned unchanged.
    if (std::isnan(requested)) {
        Log::warning(std::string(what) + " is not a number; it stays at " + std::to_string(fallback));
        return fallback;
    }
    if (requested < 0.0f || requested > 1.0f) {
        const float clamped = std::clamp(requested, 0.0f, 1.0f);
        Log::warning(std::string(what) + " is " + std::to_string(requested) + ", outside 0..1; it is set to " +
                     std::to_string(clamped));
        return clamped;
    }
    return requested;
}

}  // namespace platform
