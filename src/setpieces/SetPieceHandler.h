#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"
#include "setpieces/SetPieceRules.h"

#include <array>
#include <optional>
#include <vector>

namespace platform {
class ClipPlayer;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace platform

namespace game {

class MatchBall;

// What the corner kicks and the throw-ins of both sides share. The behaviour sits, disabled,
// on every outfield player of a side next to its normal-play behaviour, which hands over to it
// while the set piece is pending. Every instance lists the side's players the same way, and
// finds its part by its place in that list: the first player takes the set piece when it is
// its side's, the next three take up support places, everybody else stands and faces the
// spot. Once the set piece is taken (both flags clear) each instance, on its next frame,
// enables the normal-play behaviour again and disables itself.
class SetPieceHandler : public platform::Behaviour {
public:
    static constexpr std::size_t supportPlayerCount = 3;

    // The side's players as the tag search found them when the scene started this one.
    std::vector<platform::Transform*> players;
    // The first of them takes the set piece; the next three support it.
    platform::Transform* taker = nullptr;
    std::array<platform::Transform*, supportPlayerCount> supportPlayers{};
    // The normal-play behaviour on the same object; set by the scene.
    platform::Behaviour* playerScript = nullptr;
    platform::GameObject* theBall = nullptr;
    MatchBall* matchBall = nullptr;

    // Finds the ball, the side's players and the model; fewer than four players, no ball or
    // no normal-play behaviour leave the handler doing nothing, with an error.
    void start() override;
    // Runs in the update phase while a set piece of this kind is pending or just taken.
    void update() override;

protected:
    explicit SetPieceHandler(const SetPieceRules& rules) : rules_(rules) {}

    // Each frame on the taker while the set piece is this side's.
    virtual void takeSetPiece() = 0;
    // Where support player `index` (0 to 2) stands this frame, on the ground.
    virtual platform::Vec3 supportPlace(std::size_t index) const = 0;
    // Once the set piece is over, before handing back to normal play.
    virtual void endSetPiece() = 0;

    bool ownSetPiece() const;
    // Clears both flags: the set piece is taken.
    void clearFlags() const;
    platform::Vec3 spot() const;
    platform::Vec3 ballPosition() const;
    // At once: the rotation facing the direction to point.
    void face(platform::Vec3 point);
    bool playing(const char* clip) const;
    // Stops every other clip; a clip that is already playing goes on.
    void play(const char* clip);
    platform::ClipPlayer* clips() const { return clips_; }
    platform::Rigidbody* ballBody() const { return ballBody_; }

private:
    bool pending() const;
    std::optional<std::size_t> supportIndex() const;
    void standAndFaceTheSpot();
    void handBack();

    const SetPieceRules& rules_;
    bool ready_ = false;
    platform::ClipPlayer* clips_ = nullptr;
    platform::Rigidbody* ballBody_ = nullptr;
};

}  // namespace game
