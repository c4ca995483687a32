#pragma once

#include "console_export.h"

#include <span>
#include <string>

// The instrument's memory-API address vocabulary: which (element,
// parameter, channel) addresses name a model leaf or an inside value, and
// which of them carry the index-used and force-update marks and serve as
// host parameters.
namespace ConsoleAddresses_vst_kelta_keltb {

// Parameters first to last of a block.
struct ParameterRange {
    short first;
    short last;
};

// A block of parameters registered at element, element + 1, … for its
// numbered copies (blocks), each on channels 0 to channels - 1.
struct AddressSet {
    short element;
    short blocks;
    const char* name;
    std::span<const ParameterRange> parameters;
    short channels;

    // The (element, parameter) pairs of every copy; count() adds the channels.
    int parameterCount() const;
    int count() const;
    bool holds(int element, int parameter, int channel) const;
};

// An editor-side value with no model leaf; its current value starts at def.
struct InsideValue {
    short element;
    short parameter;
    const char* name;
    short channels;
    int minimum;
    int maximum;
    int def;
};

// The blocks whose addresses name model leaves.
CONSOLE_EXPORT std::span<const AddressSet> leafAddressSets();
// The addresses exchanged with editors as positions in their value lists.
CONSOLE_EXPORT std::span<const AddressSet> indexUsedSets();
// The addresses set into the model even when their value is unchanged.
CONSOLE_EXPORT std::span<const AddressSet> forceUpdateSets();
// The addresses that the host sees as automatable parameters.
CONSOLE_EXPORT std::span<const AddressSet> hostParameterSets();
CONSOLE_EXPORT std::span<const InsideValue> insideValues();

// Runs fn(element, parameter, channel) on every address of the sets.
template <typename Fn> void forEachAddress(std::span<const AddressSet> sets, Fn&& fn)
{
    for (const AddressSet& set : sets)
        for (int b = 0; b < set.blocks; ++b)
            for (int channel = 0; channel < set.channels; ++channel)
                for (const ParameterRange& range : set.parameters)
                    for (int param = range.first; param <= range.last; ++param)
                        fn(static_cast<short>(set.element + b), static_cast<short>(param),
                           static_cast<short>(channel));
}

// The number of addresses the sets hold.
CONSOLE_EXPORT int addressCount(std::span<const AddressSet> sets);
// The number of (element, parameter) pairs the sets hold, each channel counted once.
CONSOLE_EXPORT int parameterCount(std::span<const AddressSet> sets);
CONSOLE_EXPORT int insideValueCount();
// Whether an address names a model leaf.
CONSOLE_EXPORT bool isLeafAddress(int element, int parameter, int channel);

// The host's id of an address: element × 1,000,000 + (parameter mod 1000)
// × 1000 + (channel mod 1000), the three numbers taken as unsigned.
CONSOLE_EXPORT unsigned hostParameterId(int element, int parameter, int channel);

// A drum key's note and octave, "C  0" to "C  6"; empty outside 0 to 72.
CONSOLE_EXPORT std::string getDrumKeyName(int key);

} // namespace ConsoleAddresses_vst_kelta_keltb
