#pragma once

#include "match/SceneObjectRef.h"
#include "platform/core/Sequence.h"
#include "setpieces/SetPieceHandler.h"

namespace game {

// A player's part in a corner kick, on every outfield player of a side (HumanCornerKick,
// ComputerCornerKick). The taker of the side whose corner it is stands 1.7 behind the ball
// outside the touch line, looks at the ball and kicks it with the corner clip: 0.95 seconds
// after the clip starts the ball leaves 20 degrees up along the taker's facing at the speed
// cap, and both corner flags clear. The set-piece camera follows the taker meanwhile. Three
// team-mates stand in front of the goal by the places of the end the corner is taken at;
// everybody else faces the corner.
class CornerKick : public SetPieceHandler {
public:
    // The taker stands this far out across the pitch, 1.7 beyond the corner spot.
    static constexpr float takerSpotZ = 39.0f;
    // A taker within this of its spot is left where it is, and may aim from there.
    static constexpr float takerSpotReach = 3.0f;
    static constexpr float strikeDelay = 0.95f;
    static constexpr float liftDegrees = 20.0f;
    static constexpr float kickImpulse = 2200.0f;

    // Where the support players stand, in order: x measured from the corner spot's x, y 0,
    // z across the pitch, whichever side of the pitch the corner is taken from. At the human's
    // goal (-x, the computer's corners) and at the computer's goal (+x, the human's); the
    // scene sets them.
    std::array<platform::Vec3, supportPlayerCount> placesAtHumanGoal{};
    std::array<platform::Vec3, supportPlayerCount> placesAtComputerGoal{};
    // The match camera, hidden while a taker is on its spot, and the set-piece camera, which
    // follows the taker meanwhile with its FollowCamera. Set by the scene.
    SceneObjectRef matchCamera;
    SceneObjectRef setPieceCamera;
    // The kick clip has been started for this corner.
    bool kickStarted = false;

protected:
    using SetPieceHandler::SetPieceHandler;

    // Each frame on the taker on its spot, looking at the ball: aim, and start the kick.
    virtual void aimAndKick() = 0;
    // The corner clip, then the strike when its time comes.
    void startKick(platform::Sequence strike);
    // The ball leaves the taker's foot along its facing, lifted, and the corner is over.
    void strikeTheBall();
    platform::Vec3 supportPlace(std::size_t index) const override;

private:
    void takeSetPiece() override;
    void endSetPiece() override;
    void showSetPieceCamera();
    void showMatchCamera();
};

}  // namespace game
