#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

#include <array>
#include <cstddef>
#include <memory>

namespace platform {
class GameObject;
class Texture;
class TouchJoystick;
class ViewportPicture;
}  // namespace platform

namespace game {

// Sits on "Single Joystick" beside the platform's touch joystick and its stick picture. It
// gives the stick and its background their dragged look while a finger pulls the stick off
// its rest place, and moves both out of sight, above the top of the screen, while play is
// paused or a half is over.
//
// Both objects are viewport pictures placed by their position (x and y in screen fractions,
// z the drawing order). The joystick must start at one of its two heights, on screen or off
// it: each move is made only from the other height, so the pictures move once per change of
// state and stay where they are in between.
class JoystickPictures : public platform::Behaviour {
public:
    // Entries of joystickTexture.
    static constexpr std::size_t stickAtRest = 0;
    static constexpr std::size_t backgroundAtRest = 1;
    static constexpr std::size_t stickDragged = 2;
    static constexpr std::size_t backgroundDragged = 3;

    // Where the two objects stand on screen and out of sight.
    static constexpr platform::Vec3 joystickShown{0, 0, 3};
    static constexpr platform::Vec3 joystickHidden{0, 20, 3};
    static constexpr platform::Vec3 backgroundShown{0.05f, 0.06f, 2.870852f};
    static constexpr platform::Vec3 backgroundHidden{0.05f, 20, 2.870852f};

    // Stick at rest, background at rest, stick dragged, background dragged. A missing
    // picture leaves the one shown before.
    std::array<std::shared_ptr<const platform::Texture>, 4> joystickTexture;
    // The object that shows the joystick's background picture.
    platform::GameObject* backgroundObject = nullptr;
    // The x of the joystick's rest rectangle, copied every frame.
    static float joystickPosition;

    // Finds the joystick and the pictures on this object and on the background.
    void start() override;
    void update() override;

private:
    bool stickIsDragged() const;
    void showPictures(bool dragged);
    static void show(platform::ViewportPicture* picture, const std::shared_ptr<const platform::Texture>& texture);
    void keepOutOfSightWhilePlayStops();
    void moveTo(platform::Vec3 joystickPlace, platform::Vec3 backgroundPlace);

    platform::TouchJoystick* joystick_ = nullptr;
    platform::ViewportPicture* stick_ = nullptr;
    platform::ViewportPicture* background_ = nullptr;
};

}  // namespace game
