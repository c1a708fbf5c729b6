#include "content/models/KitUvMap.h"

#include "content/pictures/KitLayout.h"

namespace content {

using platform::Rect;
using L = KitLayout;

namespace {

// Half a texel of the normal kit texture, 128 pixels square; the high-detail one is finer.
constexpr float halfTexel = 1.0f / 256.0f;

// The part of `region` between the fractions (u0, v0) and (u1, v1) of its width and height,
// half a texel in from every side.
constexpr Rect part(Rect region, float u0, float v0, float u1, float v1) {
    return {region.x + region.width * u0 + halfTexel, region.y + region.height * v0 + halfTexel,
            region.width * (u1 - u0) - 2 * halfTexel, region.height * (v1 - v0) - 2 * halfTexel};
}

constexpr Rect whole(Rect region) { return part(region, 0, 0, 1, 1); }

BoxUvs allFaces(Rect r) { return {r, r, r, r, r, r}; }

// Shorts panels: the seat above this share of the height, the legs below it.
constexpr float legShare = 0.45f;

}  // namespace

BoxUvs KitUvMap::shirt() {
    const float belowCollar = 1 - L::collarShare;
    const float sideStrip = 0.06f;
    return {
        .right = part(L::shirtFront, 0, 0, sideStrip, belowCollar),
        .left = part(L::shirtFront, 1 - sideStrip, 0, 1, belowCollar),
        .front = whole(L::shirtFront),
        .back = whole(L::shirtBack),
        .top = part(L::shirtFront, 0.1f, belowCollar - 0.1f, 0.9f, belowCollar),
        .bottom = part(L::shirtFront, 0.1f, 0, 0.9f, 0.1f),
    };
}

BoxUvs KitUvMap::shorts() {
    return {
        .right = part(L::shortsFront, 0, legShare, L::sideStripeShare, 1),
        .left = part(L::shortsFront, 1 - L::sideStripeShare, legShare, 1, 1),
        .front = part(L::shortsFront, 0, legShare, 1, 1),
        .back = part(L::shortsBack, 0, legShare, 1, 1),
        .top = part(L::shortsFront, 0.2f, 1 - L::waistbandShare, 0.8f, 1),
        .bottom = part(L::shortsFront, 0.3f, legShare, 0.7f, legShare + 0.1f),
    };
}

BoxUvs KitUvMap::shortsLeg(bool leftLeg) {
    // The front panel's left half is the wearer's right; the back panel is seen from behind.
    const Rect stripeAtLeftEdge = part(L::shortsFront, 0, 0, L::sideStripeShare, legShare);
    const Rect stripeAtRightEdge = part(L::shortsFront, 1 - L::sideStripeShare, 0, 1, legShare);
    const Rect middle = part(L::shortsFront, 0.4f, 0, 0.6f, legShare);
    const Rect frontLeftHalf = part(L::shortsFront, 0, 0, 0.5f, legShare);
    const Rect frontRightHalf = part(L::shortsFront, 0.5f, 0, 1, legShare);
    const Rect backLeftHalf = part(L::shortsBack, 0, 0, 0.5f, legShare);
    const Rect backRightHalf = part(L::shortsBack, 0.5f, 0, 1, legShare);
    if (leftLeg) return {middle, stripeAtRightEdge, frontRightHalf, backLeftHalf, middle, middle};
    return {stripeAtLeftEdge, middle, frontLeftHalf, backRightHalf, middle, middle};
}

Rect KitUvMap::sleeve() { return whole(L::sleeve); }

Rect KitUvMap::upperLongSleeve() { return part(L::sleeve, 0, L::cuffShare, 1, 1); }

Rect KitUvMap::lowerLongSleeve() { return whole(L::sleeve); }

Rect KitUvMap::sock() { return whole(L::sock); }

BoxUvs KitUvMap::boot() {
    const Rect sides = whole(L::boot);
    return {sides,
            sides,
            sides,
            sides,
            part(L::boot, 0, L::bootSoleShare + 0.05f, 1, 1),
            part(L::boot, 0, 0, 1, L::bootSoleShare)};
}

BoxUvs KitUvMap::glove() { return allFaces(whole(L::gloves)); }

}  // namespace content
