/*
 * Declares the two ends of the carrier relay protocol: the port in each process that speaks for
 * its carriers, and the station port that links those processes. A carrier's request leaves
 * through a send method of the broker, arrives in a receive hook of the station, and the station
 * passes it on with its own send methods to the hooks of the broker at the other end. Both classes
 * share one list of event numbers, whose names give the direction of travel. Synchronous events
 * and carrier registrations have a separate return event that carries the result back.
 */
#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/EventPort.h"

#include <cstdint>

namespace EvtSrv_vst_kelta_keltb {

// The event port through which a process's CGCP carriers reach the station
// "Port_Cgcps": every carrier operation becomes an event to the station,
// and the station's events become calls of the hooks. Payload values are
// u32 slots, strings a u32 count and the characters without NUL; every
// field is read with the holder's checked reads.
class ORV_SYSSRV_EXPORT CgcpBroker : public EventPort {
public:
    // Stands for both "no id granted yet" and "not connected". A station must not grant 0, since a
    // carrier holding it would count as having no id.
    static constexpr uint32_t CarrierId_Void = 0;
    // CgcpCarrierManager connects to this name and also refuses to relay a connection to it, so
    // both uses depend on the same constant.
    static constexpr const char* CgcpStationName = "Port_Cgcps";

    // These numbers travel between processes as the event type, so changing one breaks
    // communication with a peer that was built with the old value.
    static constexpr uint32_t EvtTyp_ToStation_MakePublic = 0;
    static constexpr uint32_t EvtTyp_ToStation_MakeLocal = 1;
    static constexpr uint32_t EvtTyp_ToStation_DisconnectRegisteredCarrier = 2;
    static constexpr uint32_t EvtTyp_ToManager_DisconnectRegisteredCarrier = 3;
    static constexpr uint32_t EvtTyp_ToStation_Connect = 10;
    static constexpr uint32_t EvtTyp_ToStation_Disconnect = 11;
    static constexpr uint32_t EvtTyp_ToManager_RegisterCarrier = 20;
    // Answers type 20: it carries the result of receiveCgcpRegisterCarrier, so the station learns
    // whether the server's port denied the client.
    static constexpr uint32_t EvtTyp_ToStation_RegisterCarrierReturn = 21;
    static constexpr uint32_t EvtTyp_ToManager_UnregisterCarrier = 22;
    static constexpr uint32_t EvtTyp_ToStation_Event = 30;
    static constexpr uint32_t EvtTyp_ToManager_EventAsync = 31;
    static constexpr uint32_t EvtTyp_ToManager_EventSync = 32;
    // Answers type 32. The asynchronous type 31 has no counterpart, because its hook returns
    // nothing.
    static constexpr uint32_t EvtTyp_ToStation_EventSyncReturn = 33;

    explicit CgcpBroker(EventPortManager* manager);

    unsigned int receiveMain(const char* sender, unsigned int type, MemoryHolder* in, MemoryHolder* out) override;
    // The local carrier is the client here: its server has dropped it. In the two registration
    // hooks below, the local carrier is the server.
    virtual void receiveCgcpDisconnectRegisteredCarrier(uint32_t clientId, uint32_t serverId, MemoryHolder* holder);
    // The result and the contents of out form the answer to the station, so an override should
    // fill out before it returns.
    virtual unsigned int receiveCgcpRegisterCarrier(const char* clientName, uint32_t clientId, uint32_t serverId,
                                                    MemoryHolder* in, MemoryHolder* out);
    virtual void receiveCgcpUnregisterCarrier(uint32_t clientId, uint32_t serverId, MemoryHolder* holder);
    virtual void receiveCgcpEventAsync(uint32_t senderId, uint32_t receiverId, uint32_t type, MemoryHolder* in,
                                       uint32_t flags);
    virtual unsigned int receiveCgcpEventSync(uint32_t senderId, uint32_t receiverId, uint32_t type,
                                              MemoryHolder* in, MemoryHolder* out, uint32_t flags);

    // newId is separate from currentId because the station may grant a different id. CgcpCarrier
    // presets it to its current id and adopts it only on success.
    unsigned int sendCgcpMakePublic(const char* name, MemoryHolder* holder, uint32_t currentId, uint32_t& newId);
    unsigned int sendCgcpMakeLocal(uint32_t id);
    // The server id comes first here, but second in sendCgcpDisconnect. Both are plain uint32_t,
    // so the compiler does not notice swapped arguments.
    unsigned int sendCgcpDisconnectRegisteredCarrier(uint32_t serverId, uint32_t clientId, MemoryHolder* holder);
    // Fills in two ids: newId for the connecting carrier itself and serverId for the peer it
    // reached. CgcpCarrier passes its connected-id field as serverId and resets it when the result
    // is not success.
    unsigned int sendCgcpConnect(const char* clientName, const char* serverName, MemoryHolder* in,
                                 MemoryHolder* out, uint32_t currentId, uint32_t& newId, uint32_t& serverId);
    unsigned int sendCgcpDisconnect(uint32_t clientId, uint32_t serverId, MemoryHolder* holder);
    // CgcpCarrier passes its behave argument as flags, and either end of a connection may be the
    // sender.
    unsigned int sendCgcpEvent(uint32_t senderId, uint32_t receiverId, uint32_t type, MemoryHolder* in,
                               MemoryHolder* out, uint32_t flags);

private:
    // Two ids, the hook's result, then what the hook answered.
    unsigned int returnToStation(uint32_t type, uint32_t firstId, uint32_t secondId, uint32_t result,
                                 const MemoryHolder& answer);
};

// The station's side: decodes the brokers' events into hooks (which do
// nothing here) and sends the events the brokers expect.
class ORV_SYSSRV_EXPORT CgcpBrokerServer : public EventPort {
public:
    explicit CgcpBrokerServer(EventPortManager* manager);

    unsigned int receiveMain(const char* sender, unsigned int type, MemoryHolder* in, MemoryHolder* out) override;
    // newId is how an override hands the granted id back; currentId is the id the carrier already
    // holds, or CarrierId_Void if it has none.
    virtual unsigned int receiveCgcpMakePublic(const char* broker, const char* name, MemoryHolder* in,
                                               uint32_t currentId, uint32_t& newId);
    virtual void receiveCgcpMakeLocal(uint32_t id);
    virtual void receiveCgcpDisconnectRegisteredCarrier(uint32_t serverId, uint32_t clientId, MemoryHolder* holder);
    // Returns nothing because the server's verdict arrives separately, as result in
    // receiveCgcpRegisterCarrierReturn.
    virtual void receiveCgcpConnection(const char* broker, const char* clientName, const char* serverName,
                                       MemoryHolder* in, uint32_t clientId);
    virtual void receiveCgcpDisconnection(uint32_t clientId, uint32_t serverId, MemoryHolder* holder);
    virtual void receiveCgcpRegisterCarrierReturn(const char* broker, uint32_t serverId, uint32_t clientId,
                                                  uint32_t result, MemoryHolder* holder);
    // One hook serves both kinds of event, with sync telling them apart, whereas the broker has a
    // hook for each.
    virtual void receiveCgcpEvent(uint32_t senderId, uint32_t receiverId, uint32_t type, MemoryHolder* in,
                                  uint32_t flags, bool sync);
    // The ids are those of the original event, receiver first, because the receiver is the one
    // answering.
    virtual void receiveCgcpEventSyncReturn(uint32_t receiverId, uint32_t senderId, uint32_t result,
                                            MemoryHolder* holder);

    // Takes the client id before the server id, the reverse of the broker's method of the same
    // name.
    unsigned int sendCgcpDisconnectRegisteredCarrier(unsigned int index, MemoryHolder* holder, uint32_t clientId,
                                                     uint32_t serverId);
    unsigned int sendCgcpRegisterCarrier(unsigned int index, const char* clientName, MemoryHolder* holder,
                                         uint32_t clientId, uint32_t serverId);
    unsigned int sendCgcpUnregisterCarrier(unsigned int index, MemoryHolder* holder, uint32_t clientId,
                                           uint32_t serverId);
    unsigned int sendCgcpEvent(unsigned int index, uint32_t senderId, uint32_t receiverId, uint32_t type,
                               MemoryHolder* holder, uint32_t flags, bool sync);
    // Takes no carrier ids, unlike the other send methods of this class.
    unsigned int sendCgcpReturnEvent(unsigned int index, uint32_t result, MemoryHolder* holder);
};

} // namespace EvtSrv_vst_kelta_keltb
