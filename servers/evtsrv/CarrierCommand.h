#pragma once

#include <cstdint>

namespace EvtSrv_vst_kelta_keltb {

// The commands that the thread, FIFO and socket transports put in an event's
// header (offset 2) to tell connection traffic from events and returns.
enum CarrierCommand : uint16_t {
    CarrierCommand_Connect = 0,           // register the sending client (answered)
    CarrierCommand_Disconnect = 1,        // unregister the sending client
    CarrierCommand_DelayedConnect = 2,    // a registration answered, its hook still due
    CarrierCommand_DelayedDisconnect = 3, // a disconnection whose handling is still due
    CarrierCommand_Dropped = 4,           // the server dropped this client
    CarrierCommand_Sync = 5,              // an event whose reply is awaited
    CarrierCommand_Return = 6,            // the reply; the header's type is the result
    CarrierCommand_Async = 7,             // an event without reply
    CarrierCommand_StreamEnded = 8,       // kept by a socket carrier manager: connections of its own ended
};

} // namespace EvtSrv_vst_kelta_keltb
