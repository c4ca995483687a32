#pragma once

#include <QByteArray>

#include <vector>

namespace InstrumentSim {

// Puts the packets a MIDI input receives back together into whole
// messages: a system-exclusive message may come in pieces, several
// messages in one packet. Channel messages keep running status; real-time
// bytes are dropped; a system-exclusive message cut off by a status byte
// is dropped.
class MessageAssembler {
public:
    std::vector<QByteArray> feed(const unsigned char* data, int length);

private:
    QByteArray m_pending;
    unsigned char m_runningStatus = 0;
    bool m_inSysEx = false;
};

} // namespace InstrumentSim
