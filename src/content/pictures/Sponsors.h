#pragma once

#include "platform/core/Color.h"

namespace content {

// The game and the invented sponsors whose adverts stand on the pitch-side boards and come up
// as the house adverts: one look for each, wherever it is shown.
struct Sponsor {
    const char* lettering;
    const char* tagline;
    platform::Color background;
    platform::Color ink;
    platform::Color accent;
};

inline constexpr Sponsor sponsors[] = {
    {"TOUCHLINE CUP", "32 nations. One cup.", {0.04f, 0.42f, 0.20f}, {1, 1, 1}, {1.0f, 0.84f, 0.10f}},
    {"FIZZO COLA", "The taste of extra time", {0.86f, 0.08f, 0.12f}, {1, 1, 1}, {1, 1, 1}},
    {"NORTHWIND AIR", "Fly to every away game", {1.0f, 0.80f, 0.08f}, {0.05f, 0.10f, 0.35f}, {0.05f, 0.10f, 0.35f}},
    {"ZAPP MOBILE", "Every goal, live", {0.85f, 0.10f, 0.55f}, {1, 1, 1}, {0.20f, 0.90f, 1.0f}},
};

}  // namespace content
