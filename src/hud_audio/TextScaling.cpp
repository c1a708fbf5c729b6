#include "hud_audio/TextScaling.h"

#include "hud_audio/HudWarnings.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Gui.h"
#include "platform/gui/ViewportText.h"

#include <algorithm>

namespace game {

std::int32_t TextScaling::fontSizeFor(std::int32_t referenceFontSize, std::int32_t screenHeight) {
    // At least one pixel: a text on a tiny screen still shows, and the text refuses less.
    return std::max(1, referenceFontSize * screenHeight / referenceScreenHeight);
}

void TextScaling::start() {
    text_ = gameObject().getComponent<platform::ViewportText>();
    gui_ = engine().system<platform::Gui>();
    warnIfMissing(*this, text_, "a viewport text to scale");
    warnIfMissing(*this, gui_, "screen to scale its text to (no Gui system)");
    scale();
}

void TextScaling::fixedUpdate() { scale(); }

void TextScaling::scale() {
    if (text_ && gui_) text_->setFontSize(fontSizeFor(referenceFontSize, gui_->screenHeight()));
}

}  // namespace game
