#pragma once

#include <QByteArray>

#include <span>

namespace GenericEditor_vst_kelta_keltb {

// Where a MIDI proxy hands what its input reads: the memory API it is
// connected to. Called on the transport's threads, so neither operation may
// wait for the memory API's lock.
class ProxyReceiver {
public:
    virtual ~ProxyReceiver() = default;

    // MAPI_readMIDIFromPort: 0 when the message was taken.
    virtual int readMIDIFromPort(int port, const void* data, int length, bool prependF0, bool channel) = 0;
    // MAPI_readMIDIPacketFromPort: the system-exclusive messages of one
    // packet, together; 0 when they were taken.
    virtual int readMIDIPacketFromPort(int port, std::span<const QByteArray> messages) = 0;
    // Whether what the proxy reads also leaves through its own output.
    virtual bool wantsThru() const = 0;
    // The MIDI service came (it was not there, or went and came back): its
    // ports are to be chosen again. On the GUI thread.
    virtual void serviceCame() = 0;
    // The MIDI service went (it ran, and stopped or lost the client):
    // nothing reaches the instrument until it comes again. On the GUI
    // thread, before the serviceCame of its return.
    virtual void serviceWent() = 0;
    // The MIDI service came, went or says another problem
    // (TInputOutput::serviceProblem). On the GUI thread.
    virtual void serviceChanged() = 0;
};

} // namespace GenericEditor_vst_kelta_keltb
