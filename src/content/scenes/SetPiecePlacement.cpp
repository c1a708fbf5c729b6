#include "content/scenes/SetPiecePlacement.h"

#include "ai_team/ComputerMidfielder.h"
#include "content/models/PlayerSkeleton.h"
#include "content/scenes/KeeperPlacement.h"
#include "content/stadium/PitchDimensions.h"
#include "content/stadium/SkyDome.h"
#include "human_team/Player.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"
#include "setpieces/ComputerCornerKick.h"
#include "setpieces/ComputerGoalLineTrigger.h"
#include "setpieces/ComputerThrowIn.h"
#include "setpieces/HumanCornerKick.h"
#include "setpieces/HumanGoalLineTrigger.h"
#include "setpieces/HumanThrowIn.h"
#include "setpieces/TouchLineTrigger.h"

namespace game {

namespace {

using content::PitchDimensions;
using platform::GameObject;
using platform::Vec3;
using Places = std::array<Vec3, SetPieceHandler::supportPlayerCount>;

// The computer takes its corners at the human's goal (-x): its three support players wait 8
// to 13 in from the goal line, the human's three stand goal-side of them, 5 to 10 in.
constexpr Places humanPlacesAtHumanGoal{{{8, 0, -2}, {10, 0, 2}, {5, 0, 0}}};
constexpr Places computerPlacesAtHumanGoal{{{11, 0, -2}, {13, 0, 2}, {8, 0, 0}}};
// The human takes its corners at the computer's goal (+x). There the same corner is played
// the other way round: the human's support players wait in front of the computer's goal where
// the computer's wait in front of the human's, 8 to 13 in from the line, so that the kick a
// person aims at them has the room the computer's has, and the computer's defenders stand
// goal-side of them, 5 to 10 in, as the human's do at the other end. Measured into the pitch,
// that is toward -x.
constexpr Places humanPlacesAtComputerGoal{{{-11, 0, -2}, {-13, 0, 2}, {-8, 0, 0}}};
constexpr Places computerPlacesAtComputerGoal{{{-8, 0, -2}, {-10, 0, 2}, {-5, 0, 0}}};

// On the +z touch line the thrower faces -z (heading 180) and may turn 60 degrees to its left,
// toward the computer's goal, and 50 to its right, toward its own. On the -z line it faces +z
// (heading 0); the limits are those of the +z line mirrored across the halfway line, so it
// turns 60 degrees to its right toward the computer's goal and 50 to its left toward its own,
// and always throws into the pitch.
constexpr HumanThrowIn::TurnLimits turnLimitsOnPositiveZLine{120, 230};
constexpr HumanThrowIn::TurnLimits turnLimitsOnNegativeZLine{310, 60};

// Behind the taker and high above it, so that it looks over the taker's head at the ball and
// the corner flag: the aim is where the taker stands beside the ball.
constexpr float setPieceCameraDistance = 4.0f;
constexpr float setPieceCameraHeight = 7.0f;
constexpr float setPieceCameraDamping = 4.0f;
constexpr float setPieceCameraFieldOfView = 50;

GameObject& placeSetPieceCamera(platform::Engine& engine) {
    GameObject& object = engine.createObject("SetPieceCamera");
    auto& camera = object.addComponent<platform::Camera>();
    camera.setFieldOfView(setPieceCameraFieldOfView);
    camera.setClipPlanes(0.3f, 900);
    camera.setBackgroundColor(content::SkyDome::clearColor());
    auto& follow = object.addComponent<platform::FollowCamera>();
    follow.setDistance(setPieceCameraDistance);
    follow.setHeight(setPieceCameraHeight);
    follow.setDamping(setPieceCameraDamping);
    object.setActive(false);
    return object;
}

// The whole goal line outside the goal: beside it on both sides, from the line out to the
// walls behind the goal and beyond the touch lines (so the corners of the run-off belong to
// the goal line), and over it. A clearance over the bar off the defending side is a corner too.
template <class Trigger>
void placeGoalLineTrigger(platform::Engine& engine, float goalSide, GameObject* keeper) {
    using V = OutOfPlayVolumes;
    GameObject& object = engine.createObject("GoalLineTrigger");
    const float line = goalSide * (PitchDimensions::halfLength + V::behindTheLine);
    const float end = goalSide * PitchDimensions::grassHalfLength;
    for (const float side : {-1.0f, 1.0f})
        addOutOfPlayVolume(object, {line, V::bottom, side * V::clearBesideGoal},
                           {end, V::top, side * PitchDimensions::grassHalfWidth});
    addOutOfPlayVolume(object, {line, V::clearAboveGoal, -V::clearBesideGoal}, {end, V::top, V::clearBesideGoal});
    object.addComponent<Trigger>().keeper = keeper;
}

// Beyond the touch line along its whole length, up to the goal-line triggers.
void placeTouchLineTrigger(platform::Engine& engine, float side) {
    using V = OutOfPlayVolumes;
    GameObject& object = engine.createObject("TouchLineTrigger");
    const float along = PitchDimensions::halfLength + V::behindTheLine;
    addOutOfPlayVolume(object, {-along, V::bottom, side * (PitchDimensions::halfWidth + V::behindTheLine)},
                       {along, V::top, side * PitchDimensions::grassHalfWidth});
    object.addComponent<TouchLineTrigger>();
}

template <class Corner>
void setUpCorner(Corner& corner, platform::Behaviour& normalPlay, const Places& atHumanGoal,
                 const Places& atComputerGoal, GameObject* matchCamera, GameObject& setPieceCamera) {
    corner.playerScript = &normalPlay;
    corner.placesAtHumanGoal = atHumanGoal;
    corner.placesAtComputerGoal = atComputerGoal;
    corner.matchCamera = matchCamera;
    corner.setPieceCamera = setPieceCamera;
    corner.setEnabled(false);
}

template <class Throw>
void setUpThrowIn(Throw& throwIn, platform::Behaviour& normalPlay, const SetPieceSetup& setup) {
    throwIn.playerScript = &normalPlay;
    throwIn.hand = normalPlay.transform().findDeep(content::PlayerSkeleton::gripName);
    throwIn.touchLineWalls = {setup.touchLineWalls[0], setup.touchLineWalls[1]};
    throwIn.setEnabled(false);
}

void equipHumanPlayers(const SetPieceSetup& setup, GameObject& setPieceCamera) {
    for (Player* player : setup.humanPlayers) {
        GameObject& object = player->gameObject();
        auto& corner = object.addComponent<HumanCornerKick>();
        setUpCorner(corner, *player, humanPlacesAtHumanGoal, humanPlacesAtComputerGoal, setup.matchCamera,
                    setPieceCamera);
        corner.passButton.picture = setup.button;
        corner.passButton.pressedPicture = setup.pressedButton;
        auto& throwIn = object.addComponent<HumanThrowIn>();
        setUpThrowIn(throwIn, *player, setup);
        throwIn.turnLimitsOnPositiveZLine = turnLimitsOnPositiveZLine;
        throwIn.turnLimitsOnNegativeZLine = turnLimitsOnNegativeZLine;
        throwIn.passButton.picture = setup.button;
        throwIn.passButton.pressedPicture = setup.pressedButton;
        player->cornerKickHandler = &corner;
        player->foulHandler = &throwIn;
    }
}

void equipComputerMidfielders(const SetPieceSetup& setup, GameObject& setPieceCamera) {
    for (ComputerMidfielder* midfielder : setup.computerMidfielders) {
        GameObject& object = midfielder->gameObject();
        auto& corner = object.addComponent<ComputerCornerKick>();
        setUpCorner(corner, *midfielder, computerPlacesAtHumanGoal, computerPlacesAtComputerGoal, setup.matchCamera,
                    setPieceCamera);
        auto& throwIn = object.addComponent<ComputerThrowIn>();
        setUpThrowIn(throwIn, *midfielder, setup);
        midfielder->cornerKickHandler = &corner;
        midfielder->foulHandler = &throwIn;
    }
}

}  // namespace

void placeSetPieces(platform::Engine& engine, const SetPieceSetup& setup) {
    placeGoalLineTrigger<HumanGoalLineTrigger>(engine, -1, setup.humanKeeper);
    placeGoalLineTrigger<ComputerGoalLineTrigger>(engine, 1, setup.computerKeeper);
    for (const float side : {-1.0f, 1.0f}) placeTouchLineTrigger(engine, side);
    GameObject& setPieceCamera = placeSetPieceCamera(engine);
    equipHumanPlayers(setup, setPieceCamera);
    equipComputerMidfielders(setup, setPieceCamera);
}

}  // namespace game
