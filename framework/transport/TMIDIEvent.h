#pragma once

#include <QByteArray>

namespace Transport_vst_kelta_keltb {

// One MIDI message, held whole (a system-exclusive message from F0 to F7).
struct TMIDIEvent {
    QByteArray bytes;
};

} // namespace Transport_vst_kelta_keltb
