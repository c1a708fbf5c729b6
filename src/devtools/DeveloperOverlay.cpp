/*
 * Flips the overlay's visibility on its key and passes the sampling and drawing steps on to the
 * subclass; sampling continues while hidden, drawing does not.
 */
#include "devtools/DeveloperOverlay.h"

#include "platform/core/Engine.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"

namespace devtools {

void DeveloperOverlay::update() {
    const platform::Input* input = engine().system<platform::Input>();
    if (input && input->getKeyDown(toggleKey)) shown_ = !shown_;
    sample();
}

void DeveloperOverlay::onGUI() {
    if (!shown_) return;
    platform::Gui* gui = engine().system<platform::Gui>();
    if (gui && gui->currentEventType() == platform::GuiEventType::Repaint) draw(*gui);
}

// A window 1280 pixels high gives 2, doubling every layout size.
float DeveloperOverlay::layoutUnit(const platform::Gui& gui) { return static_cast<float>(gui.screenHeight()) / 640.0f; }

}  // namespace devtools
