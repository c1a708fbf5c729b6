#pragma once

namespace game {

// The tags the match scene's objects carry, written once for the behaviours that look for
// them and the scene builders that hand them out.
struct SceneTags {
    // The match ball.
    static constexpr const char* matchBall = "MatchBall";
    // The human's outfield players.
    static constexpr const char* humanPlayer = "HumanPlayer";
    // The computer's outfield players, one tag per role.
    static constexpr const char* computerStriker = "ComputerStriker";
    static constexpr const char* computerMidfielder = "ComputerMidfielder";
    static constexpr const char* computerDefender = "ComputerDefender";
    // A node where a held ball sits: a keeper's glove, a thrower's hands.
    static constexpr const char* hand = "Hand";
    // A keeper's limbs that the ball meets.
    static constexpr const char* keeperBody = "KeeperBody";
    // The bodies that bulge a goal net: a stand-in that follows the match ball.
    static constexpr const char* netBulger = "NetBulger";
};

// Names of objects that behaviours find by name.
struct ObjectNames {
    // The ball names itself so.
    static constexpr const char* ball = "Ball";
    // Every outfield player of the computer's team bears it and no object of the human's team
    // does: it is how a computer player tells that its own side holds the ball.
    static constexpr const char* computerPlayer = "ComputerPlayer";
    // The ring under the human's controlled player.
    static constexpr const char* highlight = "Highlight";
    // The on-screen joystick that steers the controlled player.
    static constexpr const char* joystick = "Single Joystick";
    static constexpr const char* mainCamera = "Main Camera";
    // The main menu's panel that asks whether to quit the game.
    static constexpr const char* quitPanel = "Quit Panel";
};

}  // namespace game
