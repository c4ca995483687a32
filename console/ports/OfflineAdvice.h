#pragma once

#include "console_export.h"

#include "framework/transport/MidiServiceChoice.h"

#include <QString>

namespace MemAPI_vst_kelta_keltb {
class IMemAPI;
}

namespace Console_vst_kelta_keltb {

// Why the editor is offline for want of a MIDI service, and what the person
// can do about it: the service's own line (MidiDriver::problem), then what
// brings that service up and that the instrument is then to be connected.
// Empty while the service runs. Pure: any thread.
CONSOLE_EXPORT QString offlineAdvice(const QString& service, const QString& problem);

// The same for the memory API's instrument-side proxy; empty without one.
// GUI thread.
CONSOLE_EXPORT QString offlineAdvice(const MemAPI_vst_kelta_keltb::IMemAPI* memapi);

// Which MIDI service the editor uses, how it came to be chosen and where
// another is chosen: one line, for JACK and ALSA (the services a person
// chooses); empty for another. Pure: any thread.
CONSOLE_EXPORT QString serviceChoiceNote(const QString& service,
                                         Transport_vst_kelta_keltb::MidiServiceChoice::By chosenBy,
                                         Transport_vst_kelta_keltb::MidiService asked);

// The same for the memory API's instrument-side proxy and the choice as it
// stands; empty without a proxy. GUI thread.
CONSOLE_EXPORT QString serviceChoiceNote(const MemAPI_vst_kelta_keltb::IMemAPI* memapi);

} // namespace Console_vst_kelta_keltb
