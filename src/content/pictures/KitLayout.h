#pragma once

#include "platform/core/Rect.h"

namespace content {

// Where each garment sits on a kit texture, in mesh uv coordinates: u from the left edge,
// v from the bottom row (platform::Texture's row 0), both 0..1. Every kit texture, outfield
// or keeper, normal or high detail, is square and uses the same layout, so a player model
// maps its uvs once and wears any team's kit by swapping the material's texture.
//
//   v 1.0 +---------------------------+---------------------------+
//         | shirtFront                | shirtBack                 |
//         |  collar band along the top|  collar band along the top|
//         |  (badge, small number)    |  (large number)           |
//   v 0.5 +---------------------------+-------------+-------------+
//         | sleeve                    | shortsFront | shortsBack  |
//         |  cuff band along the foot |  waistband on top, side   |
//         |                           |  stripes at left and right|
//   v 0.25+-------------+-------------+-------------+-------------+
//         | sock        | boot        | gloves      | spare       |
//         |  turn-over  |  sole along |  keepers    |  shirt      |
//         |  band on top|  the foot   |  only       |  colour     |
//   v 0.0 +-------------+-------------+-------------+-------------+
//        u 0.0         0.25          0.5           0.75          1.0
//
// Orientation, for the mapping of each part:
// - Every region has "up" (toward the head) at its top edge, larger v.
// - shirtFront / shirtBack: the torso's front and back faces; the left edge of each panel is
//   the wearer's right side as seen by someone facing that panel. The collar band is the top
//   collarShare of the panel. Side faces of the torso may take a thin strip at either edge.
// - sleeve: both upper arms share it; u runs once around the arm, the cuff band is the bottom
//   cuffShare of the region. Forearms, hands of outfield players and heads wear the skin
//   material, not the kit.
// - shortsFront / shortsBack: hips and thighs; the trim-coloured side stripes are the outer
//   sideStripeShare of the panel on each side, so side faces of the thighs map to a panel edge.
// - sock: both shins; u once around the leg, the turn-over band is the top sockBandShare.
// - boot: both feet; the bottom bootSoleShare is the sole.
// - gloves: a keeper's hands. Outfield kits leave it in the shirt colour.
// Keep mapped uvs at least half a texel inside their region (1/256 on the normal texture),
// so filtering never bleeds a neighbour's colour into the part.
struct KitLayout {
    static constexpr platform::Rect shirtFront{0.0f, 0.5f, 0.5f, 0.5f};
    static constexpr platform::Rect shirtBack{0.5f, 0.5f, 0.5f, 0.5f};
    static constexpr platform::Rect sleeve{0.0f, 0.25f, 0.5f, 0.25f};
    static constexpr platform::Rect shortsFront{0.5f, 0.25f, 0.25f, 0.25f};
    static constexpr platform::Rect shortsBack{0.75f, 0.25f, 0.25f, 0.25f};
    static constexpr platform::Rect sock{0.0f, 0.0f, 0.25f, 0.25f};
    static constexpr platform::Rect boot{0.25f, 0.0f, 0.25f, 0.25f};
    static constexpr platform::Rect gloves{0.5f, 0.0f, 0.25f, 0.25f};

    // Shares of a region's height (collar, cuff, sock band, sole) or width (side stripes).
    static constexpr float collarShare = 0.08f;
    static constexpr float cuffShare = 0.16f;
    static constexpr float sideStripeShare = 0.12f;
    static constexpr float waistbandShare = 0.12f;
    static constexpr float sockBandShare = 0.2f;
    static constexpr float bootSoleShare = 0.25f;
};

}  // namespace content
