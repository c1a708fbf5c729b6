#pragma once

#include "content/clips/ClipSet.h"

namespace content {

// Every clip a goalkeeper plays. The goal kick ("saque_esquina" on the keeper) is a run-up
// that strikes at half its length, where the goal kick kicks the ball while moving the
// keeper forward until then; the dives fly to the keeper's own left (-x) or right (+x),
// the side it slides to. Wherever the hands are, the "Hand" node (where a caught ball
// sits) is kept between them.
class GoalkeeperClips {
public:
    static constexpr const char* idle = "reposo";
    static constexpr const char* run = "corriendo";
    static constexpr const char* goalKick = "saque_esquina";
    static constexpr const char* smother = "portero_parada_frontal_rasa";
    static constexpr const char* lift = "portero_levanta_balon";
    static constexpr const char* shuffleLeft = "portero_guardia_izquierda";
    static constexpr const char* shuffleRight = "portero_guardia_derecha";
    static constexpr const char* guard = "portero_guardia_reposo";
    static constexpr const char* lowDiveLeft = "portero_despeje_lateral_izquierdo_raso";
    static constexpr const char* highDiveLeft = "portero_despeje_lateral_izquierdo_alto";
    static constexpr const char* lowDiveRight = "portero_despeje_lateral_derecho_raso";
    static constexpr const char* highDiveRight = "portero_despeje_lateral_derecho_alto";

    // The run-up covers 2.2 × half this at the goal kick's pace: from 3 behind the ball to
    // just behind it.
    static constexpr float goalKickLength = 2.4f;

    static const ClipSet& get();
};

}  // namespace content
