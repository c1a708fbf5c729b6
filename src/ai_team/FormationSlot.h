#pragma once

#include <cstdint>
#include <span>

namespace game {

// One of a role's formation slots: the offsets of a support position from the ball, and the
// role's static flag that says whether a player has taken it yet. The flags live for the whole
// run and are never freed, so only the players started in the first match scene of a run take
// slots; everyone after them supports from the ball's own spot.
struct FormationSlot {
    bool* available;
    std::int32_t zOffset;
    std::int32_t xOffset;

    struct Offsets {
        std::int32_t zOffset = 0;
        std::int32_t xOffset = 0;
    };

    // Takes the first free slot of the table, in table order, and returns its offsets; 0 and 0
    // when every slot is taken.
    static Offsets takeFirstFree(std::span<const FormationSlot> slots);
    // Every slot of the table free again: the start of a run.
    static void freeAll(std::span<const FormationSlot> slots);
};

}  // namespace game
