#pragma once

#include "transport_export.h"

#include <QString>

namespace Transport_vst_kelta_keltb {

enum class MidiDirection { Source, Destination };

// A port of the MIDI service, known by its names: the device (the ALSA or
// JACK client) and the port. Ports are found again by these names, never by
// their position in a list.
struct TRANSPORT_EXPORT MidiEndpoint {
    QString device;
    QString port;

    bool operator==(const MidiEndpoint&) const = default;

    // The device name, a blank and the port name, with the device name and
    // its blank removed from the port name first.
    QString identifier() const;
};

} // namespace Transport_vst_kelta_keltb
