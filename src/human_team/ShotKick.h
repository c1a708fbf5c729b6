#pragma once

namespace platform {
class ClipPlayer;
class Transform;
}  // namespace platform

namespace game {

class MatchBall;

// The two moments of a shot by the human's side, shared by the controlled player and the
// warm-up's test kicker. The wind-up starts the shot clip and the kick's sound and holds a
// lift of at least 0.3 while the foot swings; the kicker's sequence then waits 0.3 seconds
// and releases: the ball goes free as a shot on its way, leaves along the kicker's facing
// raised by 15 degrees per unit of lift, and is kicked with the given power.
class ShotKick {
public:
    // `clips` may be none: a kicker without a model kicks unseen.
    static void windUp(platform::ClipPlayer* clips, float& lift);
    static void release(MatchBall& ball, const platform::Transform& kicker, float lift, float power);
};

}  // namespace game
