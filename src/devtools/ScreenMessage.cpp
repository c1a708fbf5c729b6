#include "devtools/ScreenMessage.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/gui/Gui.h"

#include <algorithm>
#include <utility>

namespace devtools {

namespace {
// Layout units (screen height / 640).
constexpr float panelHeight = 26;
// Above the shot-power meter, which sits at the bottom in the middle.
constexpr float aboveTheBottom = 80;
constexpr float fontSize = 14;
// Clear of the joystick on the left and the buttons on the right.
constexpr float shareOfTheWidth = 0.6f;
}  // namespace

void ScreenMessage::show(std::string text, float seconds) {
    text_ = std::move(text);
    secondsLeft_ = seconds;
}

void ScreenMessage::update() {
    if (secondsLeft_ > 0) secondsLeft_ = std::max(0.0f, secondsLeft_ - clock().unscaledDeltaTime());
}

void ScreenMessage::onGUI() {
    platform::Gui* gui = engine().system<platform::Gui>();
    if (!showing() || !gui || gui->currentEventType() != platform::GuiEventType::Repaint) return;
    const float u = static_cast<float>(gui->screenHeight()) / 640.0f;
    const float width = shareOfTheWidth * static_cast<float>(gui->screenWidth());
    const float height = panelHeight * u;
    platform::GuiStyle style;
    style.fontSize = std::max(10, static_cast<int>(fontSize * u));
    style.alignment = platform::TextAnchor::MiddleCenter;
    gui->box({(static_cast<float>(gui->screenWidth()) - width) / 2,
              static_cast<float>(gui->screenHeight()) - aboveTheBottom * u - height, width, height},
             text_, style);
}

}  // namespace devtools
