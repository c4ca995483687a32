#pragma once

#include "console_export.h"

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

} // namespace Console_vst_kelta_keltb
