#pragma once

#include "content/teams/FlagDesign.h"

#include <memory>
#include <string>

namespace platform {
class Texture;
}

namespace content {

// Paints a flag design into a picture.
class FlagPainter {
public:
    // height pixels high and height x FlagDesign::aspect wide (rounded), clamped to the edges.
    static std::shared_ptr<platform::Texture> paint(const FlagDesign& design, int height, std::string name);
};

}  // namespace content
