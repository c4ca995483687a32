#pragma once

#include "EvtSrvTestSupport.h"

#include <unistd.h>

namespace EvtSrvTest {

// What an echo server does with an event, by event type.
enum EchoType : unsigned int {
    Echo_Reply = 1,    // answers value + 1 (synchronous)
    Echo_Back = 2,     // sends value + 100 back to the sender as type 20
    Echo_GoLocal = 3,  // goes local, dropping its clients, and ends its loop
    Echo_Die = 4,      // ends its process at once, cleaning nothing up
    Echo_Silent = 5,   // gives no reply
    Echo_CallBack = 6, // sends type 21 to the sender while it waits: value = flags,
                       // plus Echo_CallBackAsync; replies with that send's result
    Echo_Stop = 7,     // ends its loop
    Echo_Count = 8,    // answers how many events of type 9 reached it
    Echo_Counted = 9,  // counted, nothing else
};
inline constexpr uint32_t Echo_CallBackAsync = 0x100;

class EchoPort : public RecordingPort {
public:
    using RecordingPort::RecordingPort;

    unsigned int receiveMain(const char* sender, unsigned int type, MemoryHolder* in, MemoryHolder* out) override
    {
        if (type == Echo_Counted) {
            ++counted;
            return EvtRes_Success;
        }
        uint32_t value = 0;
        in->read(value);
        MemoryHolder event(8);
        switch (type) {
        case Echo_Back:
            event.write(value + 100);
            return sendClientPort(getClientPortIndex(sender), 20, &event, nullptr, 0);
        case Echo_GoLocal:
            makeLocal(nullptr);
            stop = true;
            return EvtRes_Success;
        case Echo_Die:
            _exit(3);
        case Echo_Silent:
            return EvtRes_DiscardReturn;
        case Echo_CallBack: {
            event.write(value);
            MemoryHolder reply(0);
            const bool async = value & Echo_CallBackAsync;
            const unsigned int result = sendClientPort(getClientPortIndex(sender), 21, &event,
                                                       async ? nullptr : &reply, value & 0xFF);
            if (out) {
                out->clear();
                out->write<uint32_t>(result);
            }
            return EvtRes_Success;
        }
        case Echo_Stop:
            stop = true;
            return EvtRes_Success;
        case Echo_Count:
            if (out) {
                out->clear();
                out->write<uint32_t>(counted);
            }
            return EvtRes_Success;
        default:
            if (out) {
                out->clear();
                out->write<uint32_t>(value + 1);
            }
            return EvtRes_Success;
        }
    }
    unsigned int receiveConnection(const char* client, MemoryHolder* in, MemoryHolder* out) override
    {
        if (std::string(client) == "Denied")
            return EvtRes_DenyConnect;
        return EventPort::receiveConnection(client, in, out);
    }

    bool stop = false;
    uint32_t counted = 0;
};

// The body of a forked echo server: serves under `name` until Echo_Stop.
inline int runEchoServer(unsigned int conBehave, const char* name,
                         const std::function<void(EventPortManager&)>& setUp = {})
{
    EventPortManager manager(conBehave);
    if (setUp)
        setUp(manager);
    EchoPort port(&manager);
    if (port.makePublic(name, nullptr) != EvtRes_Success)
        return 10;
    std::unique_lock lock(manager.getMutex());
    while (!port.stop)
        manager.receiveEvent(50);
    return 0;
}

} // namespace EvtSrvTest
