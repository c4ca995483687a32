#pragma once

#include "console/midi/Address.h"

#include <span>

namespace J7REditorMidi_vst_kelta_keltb {

// A parameter change the instrument sent: its address and its first data byte.
struct ReceivedChange {
    Address address;
    int value;

    constexpr bool operator==(const ReceivedChange&) const = default;
};

// A run of received changes in the order they came. It points into the
// dispatcher's storage and is valid only while the signal that carries it
// is delivered: a listener copies what it keeps.
using ReceivedChanges = std::span<const ReceivedChange>;

} // namespace J7REditorMidi_vst_kelta_keltb
