#pragma once

#include "platform/core/Rect.h"

namespace content {

// Which part of the kit texture (see KitLayout) a box-shaped part shows on each face, as
// the face is seen from outside. Right is the wearer's right (+x), front faces +z.
struct BoxUvs {
    platform::Rect right, left, front, back, top, bottom;
};

// The uv mapping of every kit-wearing part of a footballer, in one place. Round parts wrap
// one region once around, with the region's top toward the head; boxes take a region per
// face. Every rectangle keeps half a texel inside its region, so filtering never bleeds a
// neighbouring garment's colour into the part.
class KitUvMap {
public:
    static BoxUvs shirt();
    // The seat of the shorts, on the hips, with the waistband along its top.
    static BoxUvs shorts();
    // A leg of the shorts, on a thigh: the lower half of the shorts panels, side stripe outside.
    static BoxUvs shortsLeg(bool leftLeg);
    // A short sleeve round the upper arm, cuff at the elbow end.
    static platform::Rect sleeve();
    // A keeper's long sleeve: the upper arm part, then the forearm part ending in the cuff.
    static platform::Rect upperLongSleeve();
    static platform::Rect lowerLongSleeve();
    static platform::Rect sock();
    static BoxUvs boot();
    static BoxUvs glove();
};

}  // namespace content
