#pragma once

#include "framework/transport/MidiDrivers.h"
#include "framework/transport/UniIMIDIPortAccessor.h"

#include <memory>

namespace Transport_vst_kelta_keltb {

// The port accessor over a MIDI service: its sources (inputs) and
// destinations (outputs), each identified by the device name, a blank and
// the port name ("Unknown Device" and "Port #<n>" stand in for missing names).
class TRANSPORT_EXPORT MacIMIDIPortAccessor : public UniIMIDIPortAccessor {
public:
    MacIMIDIPortAccessor(const QString& organisation, const QString& application,
                         std::shared_ptr<MidiDriver> driver = MidiDrivers::current());

    QString identifierForIndex(int index, bool output) const override;
    // The identifier of the port at `index` (from 0) of the service's list
    // of that direction, with the stand-ins; empty when there is none.
    static QString identifierAt(const MidiDriver& driver, int index, bool output);
    int getNumberOfPlugs(bool output) const override;

private:
    std::shared_ptr<MidiDriver> m_driver;
};

} // namespace Transport_vst_kelta_keltb

extern "C" {
// A ready accessor over the current MIDI service, ended with Release().
TRANSPORT_EXPORT Transport_vst_kelta_keltb::IMIDIPortAccessor* MIDIPortAccessor(const QString& organisation,
                                                                                const QString& application);
}
