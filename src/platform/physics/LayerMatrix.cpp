/*
 * Keeps the matrix symmetric by writing each pair into both rows.
 */
#include "platform/physics/LayerMatrix.h"

namespace platform {

namespace {
void setBit(std::uint32_t& mask, int bit, bool on) {
    if (on)
        mask |= 1u << bit;
    else
        mask &= ~(1u << bit);
}
}  // namespace

// set(2, 5, false) clears bit 5 of row 2 and bit 2 of row 5.
bool LayerMatrix::set(int a, int b, bool meet) {
    const std::uint32_t oldA = masks_[a], oldB = masks_[b];
    setBit(masks_[a], b, meet);
    setBit(masks_[b], a, meet);
    return masks_[a] != oldA || masks_[b] != oldB;
}

}  // namespace platform
