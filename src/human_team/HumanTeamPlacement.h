#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class Engine;
class GameObject;
class Texture;
class TouchJoystick;
class Transform;
class UiSlider;
}  // namespace platform

namespace game {

class HumanOutfieldPlayer;
class JoystickPictures;

// What the match scene gives the human's team: how its players look and the pictures of its
// controls. A picture left empty shows nothing.
struct HumanTeamSetup {
    // The kind of player the team fields: false, Player, whose shots are as hard as the
    // shot-power meter was charged; true, SprintBarPlayer, with its fixed shot, a sprint bar
    // over each player's head and the sign of a sprint with the ball.
    bool sprintBarPlayers = false;
    // Builds the animated model of the player in formation slot `slot` (0 to 9) under `parent`,
    // feet at the parent's origin, facing the parent's forward, with a clip player holding the
    // outfield clips ("Idle", "Run", "Tackle", "Pass", "Shot", ...). Left empty, the
    // players have no model and play no clips.
    std::function<void(platform::Transform& parent, int slot)> buildPlayerModel;

    std::shared_ptr<platform::Texture> sprintButton, passButton, shootButton, tackleButton;
    std::shared_ptr<platform::Texture> sprintButtonPressedPicture, passButtonPressedPicture, shootButtonPressedPicture, tackleButtonPressedPicture;
    // The joystick's pictures: stick at rest, background at rest, stick dragged, background
    // dragged.
    std::array<std::shared_ptr<platform::Texture>, 4> joystickTexture;
    // The ring under the controlled player.
    std::shared_ptr<platform::Texture> highlight;
    // The meter's segments 1 (the lightest shot) to 10 (the hardest), in that order.
    std::array<std::shared_ptr<platform::Texture>, 10> shotPowerSegmentTextures;
    // The sprint bar's fill, the backing it runs down over and the rim round both.
    std::shared_ptr<platform::Texture> sprintBarFill, sprintBarBacking, sprintBarRim;
    // The sign on the screen while the controlled player sprints with the ball.
    std::shared_ptr<platform::Texture> sprintWithBall;
};

// What placeHumanTeam made, for the rest of the scene to wire to.
struct HumanTeam {
    // In formation order, which is also the order the team finds its players in.
    std::vector<HumanOutfieldPlayer*> players;
    platform::GameObject* highlight = nullptr;
    platform::TouchJoystick* joystick = nullptr;
    // Swaps the joystick's pictures and takes them off the screen while play stops.
    JoystickPictures* joystickPictures = nullptr;
    platform::GameObject* joystickBackground = nullptr;
    // With the meter's players only.
    platform::UiSlider* shotPowerSlider = nullptr;
    // With the sprint bar's players only: each one's bar, in the order of `players`, and the
    // sign they share.
    std::vector<platform::Transform*> sprintBars;
    platform::GameObject* sprintWithBallPicture = nullptr;
};

// The human's side of the match scene: ten outfield players tagged "Player" in their kick-off
// formation in the human's half, facing +x (four defenders, four midfielders and two attackers,
// each pair split over the two sides of the pitch); the marker "Highlight"; the joystick
// "Single Joystick" in the bottom-left corner with its stick picture, its background picture
// on an object of its own, and the controller of both. With the meter's players, the shot-power
// slider above its ten segments, which start hidden; with the sprint bar's, a bar that keeps
// over each player's head and the sign of a sprint with the ball at the bottom of the screen,
// hidden. Needs the Input and Gui systems.
HumanTeam placeHumanTeam(platform::Engine& engine, const HumanTeamSetup& setup);

}  // namespace game
