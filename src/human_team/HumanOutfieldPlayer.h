#pragma once

#include "ball/BallCarrier.h"
#include "platform/animation/KnownClips.h"
#include "match/PlayerControls.h"
#include "platform/core/Behaviour.h"
#include "platform/core/PlacementMemo.h"
#include "platform/core/Rect.h"
#include "platform/core/Sequence.h"
#include "platform/core/Vec3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class ClipPlayer;
class GameObject;
class Gui;
class Input;
class Rigidbody;
class Texture;
class TouchJoystick;
class Transform;
struct Touch;
}  // namespace platform

namespace game {

class MatchBall;
class GameManager;

// One outfield player of the human's team, whichever of its two kinds plays: Player (a shot
// as hard as the shot-power meter was charged) or SprintBarPlayer (a shot of fixed strength,
// a sprint bar and a sign while sprinting with the ball). The rest of the match knows only
// this: the set pieces take over from it and hand back to it, the scene and the autopilot read
// its buttons and who is controlled, the ball asks it whether it moves (BallCarrier) and the
// match clock turns its controls off (PlayerControls).
//
// There is no team coordinator: every frame each player works out for itself whether it is
// the controlled player (the one holding the ball or, when none does, the team-mate nearest to
// it). The controlled player follows the joystick and the four buttons and chases the ball
// while the joystick is idle; the others take up positions that follow the ball by their role.
// Passes and shots are sequences that hold the ball for 0.3 seconds, then set it free and kick
// it. What the two kinds do differently is in the hooks at the end.
//
// Pitch frame: the human's team attacks toward +x in both halves, z runs across the pitch.
class HumanOutfieldPlayer : public platform::Behaviour, public BallCarrier {
public:
    // Role and side of the pitch. "Left" members spread over z from 5 to 36, "Right" ones over
    // z from -36 to -5.
    enum class PlayerType : std::int32_t {
        AttackerLeft = 0,
        AttackerRight = 1,
        DefenderLeft = 2,
        DefenderRight = 3,
        MidfielderLeft = 4,
        MidfielderRight = 5,
    };

    // The joystick must be pushed past this on either axis to steer.
    static constexpr float joystickDeadZone = 0.1f;
    // Every run is moveSpeed times this, in units per second.
    static constexpr float runFactor = 0.65f;
    static constexpr std::int32_t walkSpeed = 5;
    static constexpr std::int32_t sprintSpeed = 8;
    static constexpr float sprintClipSpeed = 1.5f;
    static constexpr float sprintSeconds = 10.0f;
    static constexpr float pickUpDistance = 3.0f;
    static constexpr float tackleReach = 1.0f;
    static constexpr float secondsBetweenTackles = 3.0f;
    // A kick leaves the foot this long after its clip starts.
    static constexpr float kickDelay = 0.3f;
    static constexpr float passImpulsePerUnit = 95.0f;
    static constexpr float nearestReceiver = 2.0f;
    static constexpr float farthestReceiver = 80.0f;
    static constexpr float shotLiftDegrees = 15.0f;
    // The marker under the controlled player lies just above the grass.
    static constexpr float highlightHeight = 0.01f;
    // The stadium's walls stand 6 behind the goal lines and 5.5 outside the touch lines; a
    // player stays a unit inside them.
    static constexpr float furthestAlong = 55.0f + 6.0f - 1.0f;
    static constexpr float furthestAcross = 37.5f + 5.5f - 1.0f;

    // Button pictures, not pressed and pressed.
    std::shared_ptr<const platform::Texture> sprintButton, passButton, shootButton, tackleButton;
    std::shared_ptr<const platform::Texture> sprintButtonPressedPicture, passButtonPressedPicture, shootButtonPressedPicture, tackleButtonPressedPicture;
    // Whether a finger holds the button now.
    bool sprintButtonPressed = false, passButtonPressed = false, shootButtonPressed = false,
         tackleButtonPressed = false;
    // Hit and drawing areas in screen pixels, origin top-left, y down; fixed when the scene
    // starts the player.
    platform::Rect sprintButtonRect, passButtonRect, shootButtonRect, tackleButtonRect;
    std::int32_t moveSpeed = walkSpeed;
    // The player moved, or was set to move, this frame; the ball rolls under a moving holder.
    bool isMoving = false;
    // Lift of the pending kick; above 0 while a pass or shot waits for the foot.
    float progress = 0;
    platform::GameObject* theBall = nullptr;
    MatchBall* theMatchBall = nullptr;
    // Every player of the team when the scene started this one, itself included, in the order
    // the tag search gives them (which decides ties).
    std::vector<platform::Transform*> players;
    // The marker under the controlled player.
    platform::Transform* highlight = nullptr;
    platform::Vec3 initialPosition;
    platform::Vec3 targetPosition;
    PlayerType playerType = PlayerType::AttackerLeft;
    float sprintStamina = sprintSeconds;
    float lastTackleTime = 0;
    // While set every player only idles: the half is over.
    static inline bool& noControls = PlayerControls::noControls;
    // The set-piece behaviours on this object that take over while a throw-in or a corner kick
    // is pending and hand control back when it is taken. Empty: the player plays on.
    platform::Behaviour* foulHandler = nullptr;
    platform::Behaviour* cornerKickHandler = nullptr;

    // Back to the start of a run: controls on. For tests, which play several runs in one process.
    static void resetToStartOfRun();

    bool hasTheBall() const;
    // The team-mate (this player included) whose feet the ball is at; none while it is free
    // or with the other side.
    platform::Transform* teamMateWithTheBall() const;
    // The team-mate holding the ball or, when none of the team holds it, the nearest to it (the
    // asking player wins a tie, then the earlier in `players`). Worked out again only after
    // something moved or the ball changed feet.
    platform::Transform* controllablePlayer() const;
    // Whether controllablePlayer() is this player; kept as that answer is.
    bool isControlled() const;
    // Runs at the ball; before play is live, runs home.
    void moveTowardsTheBall(const GameManager& match);
    // The positional run of a team-mate without control.
    void moveForward(const GameManager& match);
    // The layout unit of the buttons: screen height × value / 640.
    float layoutUnits(float value) const;

    // The shot along the player's facing, with the lift of `progress`; its strength is the
    // kind's own.
    platform::Sequence shotSequence();
    // The ground pass to the most advanced team-mate between 2 and 80 away.
    platform::Sequence groundPassSequence();

    // The ball rolls under its holder's feet while the holder moves.
    bool carrierIsMoving() const override { return isMoving; }

    // Finds the ball, the team, the marker, the joystick and the model; lays out the buttons.
    void start() override;
    void update() override;
    // Draws the buttons on every GUI pass of live play where the GUI is drawn: sprint, pass and
    // shoot for the holder of the ball, sprint and tackle for the controlled player without it.
    void onGUI() override;

protected:
    struct Receiver {
        platform::Transform* node = nullptr;
        float distance = 0;
    };

    HumanOutfieldPlayer() = default;

    // What the two kinds do differently.
    //
    // When the scene starts the player: where home is. Here, where it stands.
    virtual void takeHomePosition();
    // Whether the controlled player steers, presses buttons and sprints now.
    virtual bool controlsTakeInput() const = 0;
    // Whether the controlled player without the ball, the joystick idle, runs at it now (or,
    // before play is live, home).
    virtual bool runsAtTheBall(const GameManager& match) const = 0;
    // After the controlled player's sprint step; `sprinting` tells whether it sprinted.
    virtual void afterSprint(bool /*sprinting*/) {}
    // The shot's kick, when the foot meets the ball; progress still holds the shot's lift.
    virtual void kickShot() = 0;
    // A ground pass was kicked to a team-mate `distance` away.
    virtual void groundPassKicked(float /*distance*/) {}
    // The player stops playing on: the controls are off or a set piece takes over.
    virtual void leaveOpenPlay() {}

    // Whether nothing stops play for the controls: not paused, no half over.
    static bool nothingStopsPlay();
    Receiver chooseReceiver() const;
    void orientBall(platform::Vec3 eulerDegrees);
    void kickBall(platform::Vec3 impulse);
    bool playing(platform::ClipName clip) const;
    void play(platform::ClipName clip);
    platform::Gui* gui() const { return gui_; }

private:
    enum class ScanResult { GoOn, Stop };

    void layOutButtons(float screenWidth, float screenHeight);
    void findSceneObjects();
    bool handOverToSetPiece(const GameManager& match);
    void pickUpLooseBall(const GameManager& match);
    void playControlled(const GameManager& match);
    void placeHighlight();
    void steerWithJoystick(const GameManager& match);
    void scanTouches(const GameManager& match);
    ScanResult scanTouch(const platform::Touch& touch, float screenHeight, const GameManager& match);
    ScanResult scanWithBall(const platform::Touch& touch, platform::Vec2 point);
    ScanResult scanWithoutBall(const platform::Touch& touch, platform::Vec2 point, const GameManager& match);
    ScanResult scanSprintButton(const platform::Touch& touch, platform::Vec2 point);
    void clearPressesOnCancel();
    void sprint();
    bool tackleRested() const;
    void attemptTackle(const GameManager& match);
    void runAtTheBallIfFree(const GameManager& match);
    bool mayRunAtTheBall() const;
    void retargetByRole();
    void retargetForward(float aheadOfTheBall, float ballLeavesTarget);
    void retargetDefender();
    float randomAcrossBand();
    void settleClips();
    void standOnTheGround();
    // From where the player stands, `me`, toward `point`: of length 1, or 0 standing on it.
    static platform::Vec3 wayTo(platform::Vec3 me, platform::Vec3 point);
    void turnAlong(platform::Vec3 direction);
    void runAlong(platform::Vec3 me, platform::Vec3 direction);

    void faceReceiverWithBall(const Receiver& receiver);
    platform::Vec3 ballPosition() const;
    // Out of line: most asks are answered from the memo, which then need not save and restore
    // the registers of the team's scan.
    [[gnu::noinline]] platform::Transform* workOutControllablePlayer() const;
    [[gnu::noinline]] bool workOutWhetherControlled() const;

    void drawButton(platform::Rect rect, bool pressed, const std::shared_ptr<const platform::Texture>& normal,
                    const std::shared_ptr<const platform::Texture>& selected) const;
    void setRunClipSpeed(float speed);

    const platform::Input* input_ = nullptr;
    platform::Gui* gui_ = nullptr;
    platform::TouchJoystick* joystick_ = nullptr;
    platform::KnownClips clips_;
    platform::Rigidbody* ballBody_ = nullptr;
    // Keyed by the ball's holder.
    mutable platform::PlacementMemo<platform::Transform*, const platform::Transform*> controllable_;
    mutable platform::PlacementMemo<bool, const platform::Transform*> controlled_;
    // In `players`: the last team-mate found nearer the ball than this player.
    mutable std::size_t nearerMate_ = 0;
    // The last holder of the ball other than this player looked for in `players`, and whether
    // he is there.
    mutable const platform::Transform* holderLookedUp_ = nullptr;
    mutable bool holderIsTeamMate_ = false;
};

}  // namespace game
