/*
 * Feeds each frame's unscaled duration to the meter and, while shown, prints the resulting rate
 * and frame time in a small box.
 */
#include "devtools/FrameRateDisplay.h"

#include "platform/core/Clock.h"
#include "platform/gui/Gui.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace devtools {

void FrameRateDisplay::sample() { meter_.addFrame(clock().unscaledDeltaTime()); }

void FrameRateDisplay::draw(platform::Gui& gui) {
    // Formatted on the stack each repaint: the figure changes often and must cost no allocation.
    std::array<char, 48> text{};
    const int length =
        std::snprintf(text.data(), text.size(), "%.0f fps  %.1f ms", framesPerSecond(), frameMilliseconds());
    if (length <= 0) return;
    // snprintf returns the length the full text would need, which may exceed the buffer, so the
    // view is capped at 47 characters, leaving out the terminating zero.
    const std::size_t shown = std::min(static_cast<std::size_t>(length), text.size() - 1);

    const float u = layoutUnit(gui);
    platform::GuiStyle style;
    style.fontSize = std::max(10, static_cast<int>(14 * u));
    style.alignment = platform::TextAnchor::MiddleCenter;
    gui.box({6 * u, 6 * u, 150 * u, 24 * u}, std::string_view(text.data(), shown), style);
}

}  // namespace devtools
