#pragma once

#include "content/models/KitMaterial.h"
#include "platform/core/Color.h"

#include <optional>

namespace platform {
class Engine;
}

namespace app {

// The shirt colour of the team a side wears now. The kit materials outlive the scenes and are
// dressed by whichever scene starts a match, so the side's team is the one whose kit picture
// its outfield players show.
class ShirtColors {
public:
    // Nothing while the side's kit is bare or shows no team's kit.
    static std::optional<platform::Color> of(platform::Engine& engine, content::KitSide side);
};

}  // namespace app
