/*
 * Turns the starting phase into 32-bit fixed point: 0.25 cycles becomes 2^30.
 */
#include "content/sounds/Oscillator.h"

namespace content {

Oscillator::Oscillator(Waveform waveform, double phase)
    : waveform_(waveform),
      phase_(static_cast<std::uint32_t>(static_cast<std::uint64_t>(partOfCycle(phase) * wholeCycle))) {}

}  // namespace content
