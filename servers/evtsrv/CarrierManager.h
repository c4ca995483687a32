#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/CarrierKind.h"

#include <cstdint>
#include <string>

namespace EvtSrv_vst_kelta_keltb {

class Carrier;
class EventPort;
class MemoryHolder;
class PollSet;

// One kind of transport: creates its carriers and, when it reads from
// descriptors, takes part in the port manager's loop: preSelect adds its
// descriptors to the poll set (and returns the highest, 0 for none),
// postSelect names one the wait found readable (Fd_Void for none).
class ORV_SYSSRV_EXPORT CarrierManager {
public:
    static constexpr unsigned int EvtTyp_Void = 0;
    static constexpr int Fd_Void = 0;
    // The largest payload an event read from a descriptor may announce.
    static constexpr unsigned int Payload_Max = 0x01000000;

    virtual ~CarrierManager();

    // How long (milliseconds) a descriptor transport waits for the rest of
    // an event whose start has arrived; 5000 unless set (process-wide).
    static int getRestOfEventWait();
    static void setRestOfEventWait(int milliseconds);

    virtual _CarrierKind getCarrierKind() const;
    virtual Carrier* createCarrier(EventPort* port, const char* name) = 0;
    virtual bool canConnectCarrier(const char* serverName, unsigned int behave) = 0;
    virtual bool addAddress(const char* name, char* address, unsigned short port);
    virtual int preSelect(PollSet& set);
    virtual int postSelect(const PollSet& set);
    virtual unsigned int readData(int fd, void* buffer, long size);
    virtual unsigned int readEvent(int fd, MemoryHolder& holder);
    virtual bool canReadMultipleEvent();
    virtual unsigned int execEvent(MemoryHolder& holder);
    virtual unsigned int execEventInSync(unsigned short command, MemoryHolder& holder);
    virtual void flush(int mode);

protected:
    // The carrier of `carriers` (a map from id to carrier) named `name`,
    // or null.
    template <typename Carriers>
    static typename Carriers::mapped_type findNamed(const Carriers& carriers, const std::string& name)
    {
        for (const auto& [id, carrier] : carriers) {
            if (carrier->getName() == name)
                return carrier;
        }
        return nullptr;
    }
    // The carrier of `carriers` with id `id`, or null.
    template <typename Carriers>
    static typename Carriers::mapped_type findById(const Carriers& carriers, uint64_t id)
    {
        auto it = carriers.find(id);
        return it == carriers.end() ? nullptr : it->second;
    }
};

} // namespace EvtSrv_vst_kelta_keltb
