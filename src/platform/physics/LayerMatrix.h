#pragma once

#include <array>
#include <cstdint>

namespace platform {

// Which of the 32 layers meet: a symmetric matrix, all layers meeting at first.
class LayerMatrix {
public:
    static constexpr int layerCount = 32;

    static bool isLayer(int layer) { return layer >= 0 && layer < layerCount; }
    // A layer as a broadphase group: its own bit.
    static int groupOf(int layer) { return static_cast<int>(1u << layer); }

    // Both layers must be valid; returns whether the matrix changed.
    bool set(int a, int b, bool meet);
    bool meet(int a, int b) const { return (masks_[a] >> b) & 1u; }
    // The layers that meet this one, as broadphase bits.
    int maskOf(int layer) const { return static_cast<int>(masks_[layer]); }

private:
    std::array<std::uint32_t, layerCount> masks_ = filled();
    static constexpr std::array<std::uint32_t, layerCount> filled() {
        std::array<std::uint32_t, layerCount> all{};
        all.fill(~0u);
        return all;
    }
};

}  // namespace platform
