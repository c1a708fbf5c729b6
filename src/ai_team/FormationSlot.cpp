/*
 * Hands out formation slots in table order, first free one first, recording each claim in the flag
 * the slot points to.
 */
#include "ai_team/FormationSlot.h"

namespace game {

FormationSlot::Offsets FormationSlot::takeFirstFree(std::span<const FormationSlot> slots) {
    for (const FormationSlot& slot : slots) {
        if (!*slot.available) continue;
        *slot.available = false;
        return {slot.zOffset, slot.xOffset};
    }
    // No slot left, as for a fifth taker of four: default offsets.
    return {};
}

void FormationSlot::freeAll(std::span<const FormationSlot> slots) {
    for (const FormationSlot& slot : slots) *slot.available = true;
}

}  // namespace game
