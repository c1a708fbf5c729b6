#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// The keys the game and the desktop shell read. Escape doubles as the phone's back key.
enum class Key : std::uint8_t {
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M,
    N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Count
};

inline constexpr std::size_t keyCount = static_cast<std::size_t>(Key::Count);

}  // namespace platform
