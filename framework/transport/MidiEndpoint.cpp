/*
 * Joins device and port into one name without doubling the device: "Synth" with port "Out" or
 * "Synth Out" gives "Synth Out".
 */
#include "framework/transport/MidiEndpoint.h"

namespace Transport_vst_kelta_keltb {

QString MidiEndpoint::identifier() const
{
    const QString prefix = device + QLatin1Char(' ');
    return prefix + QString(port).remove(prefix);
}

} // namespace Transport_vst_kelta_keltb
