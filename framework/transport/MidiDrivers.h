#pragma once

#include "framework/transport/MidiDriver.h"
#include "transport_export.h"

#include <memory>

namespace Transport_vst_kelta_keltb {

// Which MIDI service new clients use, chosen at run time: the one installed
// with use(); otherwise the one a person chose (chosenMidiService: the
// environment, the editor's setting, else JACK when a JACK server's socket
// is there and ALSA when not).
// Each call makes a new service (one JACK client each).
class TRANSPORT_EXPORT MidiDrivers {
public:
    static std::shared_ptr<MidiDriver> current();
    // Installs a service for the whole process; null returns to the choice
    // above.
    static void use(std::shared_ptr<MidiDriver> driver);
};

} // namespace Transport_vst_kelta_keltb
