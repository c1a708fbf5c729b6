#pragma once

#include <atomic>
#include <cstdint>

namespace platform {

// A number no other texture, mesh or material of this run carries. The renderer keys its
// GPU copies by it rather than by address, because a freed asset's address comes back.
inline std::uint64_t nextAssetId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace platform
