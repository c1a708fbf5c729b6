#pragma once

#include "platform/core/Color.h"
#include "platform/gui/TextAnchor.h"

namespace platform {

class Texture;

// How an immediate-mode control looks. Backgrounds are stretched over the control's
// rectangle; the active one shows while a finger that went down on the control is on it.
struct GuiStyle {
    int fontSize = 16;
    Color textColor = Color::white();
    TextAnchor alignment = TextAnchor::MiddleCenter;
    const Texture* normalBackground = nullptr;
    const Texture* activeBackground = nullptr;
};

}  // namespace platform
