/*
 * Places a button in proportion to the screen height and turns touches into one press and release,
 * with the pressed flag carrying the state from the frame a finger lands to the frame one lifts.
 * The layout has to come first, since hit testing and drawing both use the rectangle it sets.
 */
#include "setpieces/SetPieceButton.h"

#include "platform/gui/Gui.h"
#include "platform/input/Input.h"

namespace game {

namespace {
constexpr float layoutUnitsPerScreen = 640.0f;
constexpr float fromRightEdge = 150.0f;
constexpr float fromBottomEdge = 280.0f;
constexpr float size = 110.0f;
}  // namespace

void SetPieceButton::layOut(float screenWidth, float screenHeight) {
    const float unit = screenHeight / layoutUnitsPerScreen;
    // On a 1280 by 720 screen a unit is 1.125 pixels, so the top-left corner lands at (1111.25,
    // 405) and each side is 123.75.
    rect = {screenWidth - fromRightEdge * unit, screenHeight - fromBottomEdge * unit, size * unit, size * unit};
}

bool SetPieceButton::releasedBy(const platform::Input& input) {
    const float screenHeight = static_cast<float>(input.screenHeight());
    for (const platform::Touch& touch : input.touches()) {
        if (touch.phase == platform::TouchPhase::Canceled) continue;
        // Touches count from the bottom, the button from the top.
        const platform::Vec2 point{touch.position.x, screenHeight - touch.position.y};
        if (touch.held() && rect.contains(point)) {
            pressed = true;
        } else if (touch.phase == platform::TouchPhase::Ended && pressed) {
            pressed = false;
            return true;
        }
    }
    return false;
}

void SetPieceButton::draw(platform::Gui& gui) const { gui.drawTexture(rect, pressed ? pressedPicture.get() : picture.get()); }

}  // namespace game
