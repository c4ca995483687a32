#pragma once

#include "transport_export.h"

#include <functional>

namespace Transport_vst_kelta_keltb {

// Cuts outgoing bytes into what a MIDI service takes as one event: every
// channel or system message on its own (running status expanded), and
// system-exclusive bytes as they come, up to and including their F7 (a
// message that continues in the next call goes on from there). Bytes that
// form no message go out as they are, for the service to judge.
class TRANSPORT_EXPORT OutgoingMessageCutter {
public:
    using Piece = std::function<bool(const unsigned char* data, int length)>;

    // Hands each event to `piece`; false as soon as `piece` fails.
    bool cut(const unsigned char* data, int length, const Piece& piece);

private:
    bool m_inSysEx = false;
};

} // namespace Transport_vst_kelta_keltb
