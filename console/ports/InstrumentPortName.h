#pragma once

#include "console_export.h"

#include <QString>

namespace Console_vst_kelta_keltb {

// The instrument's own name of a MIDI port in the name the MIDI service
// lists it under. ALSA lists a port under the name its driver gives it
// ("Orvane KELTA/KELTB Port4"); JACK puts the name of the client that owns
// the port first ("synth:out Orvane KELTA/KELTB Port4", listed as
// "synth out Orvane KELTA/KELTB Port4"), and a bridge between the two
// services may add words of its own. The instrument's name is the listed
// name from its first word (at its start, or after a blank or a colon) from
// which one of the naming schemes (usbPortNameStrategies(),
// networkPortNameStrategies()) recognises the rest as one of the
// instrument's ports; the name as listed when there is none. Pure: any
// thread.
//
// This is the one test of which ports are the instrument's: the port-name
// manager merges and sorts by it, and whatever chooses the instrument's
// ports for an editor (the ports an editor instance keeps for the next
// start among them, `TInputOutput`) asks isInstrumentPortName.
CONSOLE_EXPORT QString instrumentPortName(const QString& listedName);

// Whether a port listed under this name is one of the instrument's: among
// the ports an editor writes to (`output`) or among those it reads from.
CONSOLE_EXPORT bool isInstrumentPortName(const QString& listedName, bool output);

} // namespace Console_vst_kelta_keltb
