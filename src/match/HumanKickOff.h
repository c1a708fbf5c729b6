#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Rect.h"
#include "platform/core/Vec3.h"
#include "platform/gui/GuiStyle.h"

namespace platform {
class ClipPlayer;
class Gui;
class Rigidbody;
class Transform;
}  // namespace platform

namespace game {

// The human's kick-off taker, and the keeper of whose kick-off it is. When the scene starts it
// the taker stands beside the ball if the human kicks off, else back at its waiting place.
// While the human has the kick-off and play is stopped, a pass button shows next to the ball
// for as long as the taker is near it; pressing it plays the kick-off pass to a team-mate and
// makes play live 0.55 seconds later.
class HumanKickOff : public platform::Behaviour {
public:
    // The button shows only while the ball is nearer than this to the taker.
    static constexpr float buttonReach = 1.5f;
    static constexpr float passDelay = 0.3f;
    static constexpr float passImpulse = 1200.0f;
    // From the kick to live play.
    static constexpr float liveDelay = 0.25f;
    // The GUI's layout unit: this many units make the screen's height.
    static constexpr float layoutUnitsPerScreen = 640.0f;

    // Look of the kick-off pass button; its pictures must outlive the scene.
    platform::GuiStyle passButtonStyle;
    // The human's team has the next kick-off. A goal gives it to the side that conceded, and
    // the menus set it when a match or a second half begins; it lives for the whole run.
    static bool humanKicksOff;
    // The taker's place beside the ball when the human kicks off.
    platform::Transform* kickOffPlace = nullptr;
    // The taker's place when the computer kicks off.
    platform::Transform* waitingPlace = nullptr;
    // Where the two places were when the scene started this.
    platform::Vec3 kickOffPosition;
    platform::Vec3 waitingPosition;
    // The team-mate who receives the kick-off pass.
    platform::Transform* receiver = nullptr;
    // The object tagged "MatchBall", found when the scene starts this.
    platform::GameObject* ball = nullptr;

    HumanKickOff();

    // Back to the start of a run: the human kicks off. For tests, which play several runs in
    // one process.
    static void resetToStartOfRun();

    // Makes play live, which also sets the match clock going.
    void makePlayLive();
    // The kick-off pass; every start kicks the ball once more.
    platform::Sequence kickOffPass();
    // For a UI control of the scene: hides the control that was pressed and passes.
    void passFromButton();
    // Screen height × value / 640: the GUI's layout unit.
    float layoutUnits(float value) const;

    // Finds the ball and places the taker for whoever kicks off.
    void start() override;
    // The kick-off pass button.
    void onGUI() override;

private:
    void findSceneObjects();
    void placeForKickOff();
    bool buttonWanted() const;
    platform::Rect buttonRect() const;
    platform::Vec3 passDirection() const;

    platform::Gui* gui_ = nullptr;
    platform::Rigidbody* ballBody_ = nullptr;
    platform::ClipPlayer* clips_ = nullptr;
};

}  // namespace game
