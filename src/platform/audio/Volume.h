#pragma once

#include <string_view>

namespace platform {

// Volumes run from 0 (silent) to 1 (as recorded). A value outside is clamped and one that
// is not a number is replaced by the fallback; either way the log says which volume it was.
float validVolume(float requested, float fallback, std::string_view what);

}  // namespace platform
