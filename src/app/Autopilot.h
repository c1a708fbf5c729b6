#pragma once

#include "app/AutopilotHands.h"
#include "platform/core/Vec2.h"

#include <optional>
#include <vector>

namespace game {
class GameManager;
class HumanKickOff;
class HumanOutfieldPlayer;
class Player;
}  // namespace game

namespace platform {
class DesktopControls;
class Engine;
class GameObject;
class Transform;
}  // namespace platform

namespace app {

// Plays the human's side of a headless match as a decent player would with the same controls:
// it deflects the joystick and holds the on-screen buttons (through DesktopControls), and
// reads only what the screen shows (where everyone is, who has the ball, the shot-power meter
// if there is one, whether the tackle and kick-off buttons are up). It never moves a player
// itself.
//
// With the ball it dribbles at the goal, or, having the ball out wide, down that wing, and from
// near the goal line crosses it to the team-mate the pass goes to when he waits in the middle;
// it sprints while the way is open; nearing shooting
// range it lets go of sprint and charges a shot, aims inside the far post and lets go once the
// meter holds the power the distance asks for (a shot of fixed strength it taps off once in
// range); pressed, it passes to the team-mate the pass
// goes to when he is free, and otherwise dribbles away from the pressure. Without the ball it
// leaves the stick idle, so the controlled player runs at the ball, sprints to close a computer
// holder down and tackles him once he is in reach. It takes the human's kick-offs, corners
// and throw-ins; while the computer takes one it lets go of every control.
// Call once before each frame.
class Autopilot {
public:
    Autopilot(platform::Engine& engine, platform::DesktopControls& controls);
    void drive();

private:
    // What the screen shows this frame.
    struct View {
        platform::Transform* ball = nullptr;
        platform::Transform* holder = nullptr;
        game::HumanOutfieldPlayer* controlled = nullptr;
        // The controlled player's shot-power meter; none for a shot of fixed strength.
        const game::Player* meter = nullptr;
        bool humanHolds = false;
        bool firstHalf = true;
    };
    struct Opponent {
        const platform::Transform* who = nullptr;
        float distance = 0;
    };

    std::optional<View> look(const game::GameManager& match) const;
    void waitForPlay(const game::GameManager& match);
    void takeSetPiece(const game::GameManager& match);
    void attack(const View& v);
    void keepChargingTheShot(const View& v, platform::Vec2 at);
    void passOrDribble(const View& v, platform::Vec2 at);
    void dribble(const View& v, platform::Vec2 at);
    bool crossIsOn(const View& v, platform::Vec2 at) const;
    static platform::Vec2 runningTarget(platform::Vec2 at);
    void defend(const View& v);

    void steerToward(platform::Vec2 worldDirection, bool firstHalf);
    platform::Vec2 aimPoint(platform::Vec2 at) const;
    Opponent nearestComputerPlayer(platform::Vec2 point) const;
    bool computerPlayerNearTheLine(platform::Vec2 from, platform::Vec2 to, float within) const;
    const platform::Transform* passReceiver(const platform::Transform& passer) const;
    game::HumanKickOff* kickOffTaker() const;
    // Each side's players, looked up at most once a frame: nothing the autopilot does makes,
    // hides or retags anyone, so a frame's first look holds for the rest of it.
    const std::vector<platform::GameObject*>& humanPlayers() const;
    const std::vector<platform::GameObject*>& computerPlayers() const;

    platform::Engine& engine_;
    AutopilotHands hands_;
    // Game clock when the kick-off button was first seen up, and of the last tap on it.
    std::optional<float> kickOffButtonSeen_;
    float lastKickOffTap_ = -1000;
    // Game clock when the set piece under way was first seen, and of the last tap on its button.
    std::optional<float> setPieceSeen_;
    float lastSetPieceTap_ = -1000;
    mutable bool humanPlayersSeen_ = false;
    mutable bool computerPlayersSeen_ = false;
    mutable std::vector<platform::GameObject*> found_;
    mutable std::vector<platform::GameObject*> humanPlayers_;
    mutable std::vector<platform::GameObject*> computerPlayers_;
};

}  // namespace app
