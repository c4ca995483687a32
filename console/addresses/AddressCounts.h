#pragma once

// The counts of the memory-API address table: the channels of the per-part
// blocks and the numbered copies of blocks, with the ranges that the code
// tests. The blocks and parameters are in AddressCatalogue.h.
namespace ConsoleAddresses_vst_kelta_keltb {

inline constexpr int kParts = 16;
inline constexpr int kAudioInputParts = 2;
inline constexpr int kQuickSetups = 6;
inline constexpr int kInsertionBlocks = 2;
inline constexpr int kElementBlocks = 73;

// Numbers first to last.
struct NumberRange {
    short first;
    short last;

    constexpr bool holds(int number) const { return number >= first && number <= last; }
    constexpr int count() const { return last - first + 1; }
};

// The channels of the per-part blocks.
inline constexpr NumberRange partChannels{0, kParts - 1};

} // namespace ConsoleAddresses_vst_kelta_keltb
