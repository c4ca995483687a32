#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/CarrierCommand.h"
#include "servers/evtsrv/EventHeader.h"
#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/EvtResult.h"

#include <cstdint>

namespace EvtSrv_vst_kelta_keltb {

class MemoryHolder;

// Pieces of the FIFO and socket carriers' wire form that both use.
class ORV_SYSSRV_EXPORT WireValues {
public:
    // A raw 64-bit value: written in host order, read most significant byte
    // first when the holder's byte 0 says big-endian.
    static void writeU64(MemoryHolder& holder, uint64_t value);
    static bool readU64(MemoryHolder& holder, uint64_t& value);
    // The bytes of `from` between `start` and its used size, appended to `to`.
    static void appendRest(MemoryHolder& to, const MemoryHolder& from, unsigned int start);

    // What becomes of an event (not a connection command) that reaches a
    // process waiting for a synchronous return, by its flags: dropped,
    // delivered at once, answered "retry", or kept until after the wait.
    // `known`: its receiving carrier exists; `answer` replies to a
    // synchronous event, `deliver` hands it to the carrier.
    template <typename Answer, typename Deliver>
    static unsigned int dispatchInSync(bool sync, unsigned int behave, bool known, Answer answer, Deliver deliver)
    {
        if (behave & EvtBehave_DiscardSync) {
            if (sync && known)
                answer(EvtRes_Discard);
            return EvtRes_Discard;
        }
        if (!known)
            return EvtRes_DoNothing;
        if (behave & EvtBehave_BypassSync)
            return deliver();
        if (sync)
            return answer(EvtRes_Retry);
        return EvtRes_Delay;
    }

    // What becomes of a disconnection that reaches a process waiting for a
    // synchronous return, by the receiving port's limit: 0 runs it at once
    // (`disconnect`), 2 keeps it as a delayed disconnection, any other limit
    // drops it.
    template <typename Disconnect>
    static unsigned int disconnectInSync(unsigned int limit, MemoryHolder& holder, Disconnect disconnect)
    {
        switch (limit) {
        case 0:
            return disconnect();
        case 2:
            EventHeader::setCommand(holder, CarrierCommand_DelayedDisconnect);
            return EvtRes_Delay;
        default:
            return EvtRes_Discard;
        }
    }
};

} // namespace EvtSrv_vst_kelta_keltb
