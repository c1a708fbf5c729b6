#pragma once

#include "platform/core/Color.h"

#include <cstdint>

namespace content {

// A colour written as web designers and flag sheets give it, 0xRRGGBB.
constexpr platform::Color hexColor(std::uint32_t rgb) {
    return platform::Color::fromBytes(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                      static_cast<std::uint8_t>(rgb));
}

}  // namespace content
