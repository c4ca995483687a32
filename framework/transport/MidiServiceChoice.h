#pragma once

#include "transport_export.h"

#include <QString>

namespace Transport_vst_kelta_keltb {

// The MIDI service of the editor's new clients, as a person chose it in the
// editor's settings: automatic (JACK while a JACK server's socket is there,
// else ALSA), JACK or ALSA. The environment's KELTA_MIDI_SERVICE ("jack" or
// "alsa", in any case), where set, chooses for its process instead. A choice
// reaches the services made after it, so an editor started after a change.
// Any thread: each call opens the settings store of its own.
enum class MidiService { Automatic, Jack, Alsa };

struct MidiServiceChoice {
    enum class By { Setting, Environment };
    MidiService asked = MidiService::Automatic;
    By by = By::Setting;
    // Jack or Alsa: what the choice comes to now.
    MidiService used = MidiService::Alsa;
};

TRANSPORT_EXPORT MidiServiceChoice chosenMidiService();

// The setting alone; a stored value it does not know reads as automatic.
TRANSPORT_EXPORT MidiService storedMidiService();
// False when the settings store could not keep it.
TRANSPORT_EXPORT bool storeMidiService(MidiService service);

// "Automatic", "JACK" or "ALSA": the service's name as the window shows it
// (the last two as the services call themselves).
TRANSPORT_EXPORT QString midiServiceName(MidiService service);

} // namespace Transport_vst_kelta_keltb
