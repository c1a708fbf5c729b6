#pragma once

#include "content/clips/ClipSet.h"

namespace content {

// Every clip an outfield player plays, under the names the game plays them by. Kicks
// strike 0.3 s in, when the pass and shot sequences release the ball; the corner kick
// strikes at 0.95 s, when the corner sequence does; the throw-in starts holding the ball
// over the head (the game holds it there at time 0) and lets go at 0.56 s.
class OutfieldClips {
public:
    static constexpr const char* idle = "reposo";
    static constexpr const char* run = "corriendo";
    static constexpr const char* slideTackle = "entrada";
    static constexpr const char* pass = "pase";
    static constexpr const char* shot = "tiro";
    static constexpr const char* cornerKick = "saque_esquina";
    static constexpr const char* throwIn = "saque_banda";
    static constexpr const char* backpedal = "pasos_atras";

    static constexpr float runCycle = 0.7f;
    static constexpr float kickStrike = 0.3f;
    static constexpr float cornerStrike = 0.95f;
    static constexpr float throwRelease = 0.56f;

    static const ClipSet& get();
};

}  // namespace content
