#pragma once

#include "platform/core/Behaviour.h"

#include <cstdint>

namespace platform {
class Gui;
class ViewportText;
}  // namespace platform

namespace game {

// Keeps the viewport text of its object the same share of the screen's height on every
// screen: every physics step its font size becomes referenceFontSize x screen height / 800,
// in whole pixels (rounded down).
class TextScaling : public platform::Behaviour {
public:
    static constexpr std::int32_t referenceScreenHeight = 800;

    // The font size on a screen 800 pixels high.
    std::int32_t referenceFontSize = 20;

    static std::int32_t fontSizeFor(std::int32_t referenceFontSize, std::int32_t screenHeight);

    // Right from the first frame, before any physics step has come round.
    void start() override;
    void fixedUpdate() override;

private:
    void scale();

    platform::ViewportText* text_ = nullptr;
    const platform::Gui* gui_ = nullptr;
};

}  // namespace game
