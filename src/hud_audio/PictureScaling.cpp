/*
 * Reads the screen width once at start and multiplies the picture's inset size by one ratio; later
 * changes of the screen's size are not followed.
 */
#include "hud_audio/PictureScaling.h"

#include "hud_audio/HudWarnings.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Gui.h"
#include "platform/gui/ViewportPicture.h"

namespace game {

void PictureScaling::start() {
    auto* picture = gameObject().getComponent<platform::ViewportPicture>();
    const auto* gui = engine().system<platform::Gui>();
    warnIfMissing(*this, picture, "a viewport picture to scale");
    warnIfMissing(*this, gui, "screen to scale its picture to (no Gui system)");
    if (!picture || !gui) return;
    // On a screen 960 pixels wide the ratio is 2, so an inset of 100 x 40 becomes 200 x 80.
    const float ratio = static_cast<float>(gui->screenWidth()) / referenceScreenWidth;
    platform::Rect inset = picture->pixelInset();
    inset.width *= ratio;
    inset.height *= ratio;
    picture->setPixelInset(inset);
}

}  // namespace game
