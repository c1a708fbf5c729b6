#pragma once

#include "match/SceneObjectRef.h"
#include "platform/core/Sequence.h"
#include "platform/core/Vec2.h"
#include "setpieces/SetPieceHandler.h"

namespace game {

// Where a side's three support players stand for a throw-in: along the touch line from the
// spot (x) and in from it toward the middle of the pitch (y of each offset).
struct ThrowInPlaces {
    std::array<platform::Vec2, SetPieceHandler::supportPlayerCount> whenThrowing;
    std::array<platform::Vec2, SetPieceHandler::supportPlayerCount> whenTheOtherSideThrows;
};

// A player's part in a throw-in, on every outfield player of a side (HumanThrowIn,
// ComputerThrowIn). The thrower of the side whose throw-in it is takes the ball in its hand
// on the touch line and holds it over its head; 0.56 seconds after the throw starts the ball
// leaves along the thrower's facing at 15 and both throw-in flags clear. Each throw-in throws
// once however often its throw is asked for. Three team-mates stand near the spot; everybody
// else faces it. The hand takes the ball without changing who touched it last.
class ThrowIn : public SetPieceHandler {
public:
    static constexpr float throwDelay = 0.56f;
    static constexpr float throwSpeed = 15.0f;

    // The node the thrown ball sits on; set by the scene.
    platform::Transform* hand = nullptr;
    // Shown at the end of every throw-in; set by the scene.
    std::array<SceneObjectRef, 2> touchLineWalls;
    // The throw has been started for this throw-in.
    bool throwStarted = false;

    // The handler's start, and a word if there is no hand.
    void start() override;

protected:
    ThrowIn(const SetPieceRules& rules, const ThrowInPlaces& places) : SetPieceHandler(rules), places_(places) {}

    // When the throw starts: the thrower turns where it throws, or has already.
    virtual void aimTheThrow() {}
    // Takes the ball into the hand if nobody has it; true when it did.
    bool takeTheBallInHand();
    // The throw clip, held at its start (the ball over the head) until the throw starts.
    void holdTheThrowClip();
    void startTheThrow();
    platform::Vec3 supportPlace(std::size_t index) const override;

private:
    void endSetPiece() override;
    platform::Sequence throwSequence();

    const ThrowInPlaces& places_;
};

}  // namespace game
