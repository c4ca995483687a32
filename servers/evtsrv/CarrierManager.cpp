/*
 * Holds the defaults for transports that do not read from descriptors, plus readEvent, which
 * builds a whole event out of two readData calls for those that do.
 */
#include "servers/evtsrv/CarrierManager.h"

#include "foundation/wstd/WDebug.h"
#include "servers/evtsrv/EventHeader.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/evtsrv/MemoryHolder.h"

#include <atomic>

using WSTD_vst_kelta_keltb::WDebug;

namespace EvtSrv_vst_kelta_keltb {

namespace {

// Atomic because the one value is shared by every manager in the process, whichever thread sets or
// reads it.
std::atomic<int> restOfEventWait{5000};

} // namespace

CarrierManager::~CarrierManager() = default;

int CarrierManager::getRestOfEventWait()
{
    return restOfEventWait;
}

void CarrierManager::setRestOfEventWait(int milliseconds)
{
    restOfEventWait = milliseconds;
}

_CarrierKind CarrierManager::getCarrierKind() const
{
    return CarrierKind_None;
}

bool CarrierManager::addAddress(const char*, char*, unsigned short)
{
    return false;
}

int CarrierManager::preSelect(PollSet&)
{
    return 0;
}

int CarrierManager::postSelect(const PollSet&)
{
    return Fd_Void;
}

unsigned int CarrierManager::readData(int, void*, long)
{
    return EvtRes_DoNothing;
}

// Reads the fixed-size header first, since only it tells how long the payload is. A failed read
// returns its code at once, and an event without payload ends there.
unsigned int CarrierManager::readEvent(int fd, MemoryHolder& holder)
{
    holder.clear();
    unsigned int result = readData(fd, holder.getBuffer(), MemoryHolder::Header_Size);
    if (result != EvtRes_Success)
        return result;
    const uint32_t length = EventHeader::getPayloadLength(holder);
    if (length == 0)
        return result;
    // Checked before any room is requested for the payload; exactly Payload_Max, 16 MiB, still
    // passes.
    if (length > Payload_Max) {
        WDebug::dumpError("CarrierManager::readEvent:: payload of %u bytes on fd %d exceeds %u.\n", length,
                          fd, Payload_Max);
        return EvtRes_UnknownError;
    }
    // Taken in a statement of its own so that it surely runs before getBuffer; within one
    // expression C++ would leave that order open.
    const unsigned int at = holder.getCurrentOffset(length);
    result = readData(fd, holder.getBuffer() + at, length);
    holder.rewind();
    return result;
}

bool CarrierManager::canReadMultipleEvent()
{
    return true;
}

unsigned int CarrierManager::execEvent(MemoryHolder&)
{
    return EvtRes_DoNothing;
}

unsigned int CarrierManager::execEventInSync(unsigned short, MemoryHolder&)
{
    return EvtRes_DoNothing;
}

void CarrierManager::flush(int) {}

} // namespace EvtSrv_vst_kelta_keltb
