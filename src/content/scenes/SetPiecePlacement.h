#pragma once

#include <array>
#include <memory>
#include <vector>

namespace platform {
class Engine;
class GameObject;
class Texture;
}  // namespace platform

namespace game {

class ComputerMidfielder;
class Player;

// What the match scene gives its corners and throw-ins.
struct SetPieceSetup {
    // Every outfield player of the human's team, and the computer's midfielders.
    std::vector<Player*> humanPlayers;
    std::vector<ComputerMidfielder*> computerMidfielders;
    // The keeper of the human's goal (-x) and of the computer's (+x), who take the goal kicks
    // of a ball out over their line.
    platform::GameObject* humanKeeper = nullptr;
    platform::GameObject* computerKeeper = nullptr;
    // The match camera, which gives way to the set-piece camera during a corner.
    platform::GameObject* matchCamera = nullptr;
    // The walls behind the two touch lines, up again after every throw-in.
    std::array<platform::GameObject*, 2> touchLineWalls{};
    // The button of the human's corners and throw-ins, not pressed and pressed.
    std::shared_ptr<const platform::Texture> button, pressedButton;
};

// The match scene's corners and throw-ins:
//  - behind each goal line beside and over the goal, out to the walls, a goal-line trigger
//    (HumanGoalLineTrigger at -x, ComputerGoalLineTrigger at +x) naming the keeper of that
//    goal, and beyond each touch line a TouchLineTrigger; only the match ball reaches them;
//  - on every human player a HumanCornerKick and a HumanThrowIn, on every computer midfielder a
//    ComputerCornerKick and a ComputerThrowIn, all disabled, each handed to the player's or
//    midfielder's set-piece pointer and handing back to it, throw-ins held in the model's
//    "Hand";
//  - the set-piece camera "SetPieceCamera", hidden, whose FollowCamera the corner takers take.
void placeSetPieces(platform::Engine& engine, const SetPieceSetup& setup);

}  // namespace game
