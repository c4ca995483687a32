#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/CarrierKind.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace EvtSrv_vst_kelta_keltb {

class Carrier;
class EventPortManager;
class MemoryHolder;

// The named endpoint of every service. A port made public under a name is
// the server of the ports that connect to it; a port that connects is their
// client. Each connection is a pair of carriers chosen by the port manager.
// Derived classes serve events by overriding receiveMain and the other hooks.
//
// What subclasses override: receiveMain (every event), receiveConnection (a
// client connects; a result other than success refuses it),
// receiveDisconnection, notifyDisconnectionFromServer, notifyConnectCarrierKind
// and finishActiveTerm. The other virtuals (connect, disconnect, receive, the
// connection limits, getServerPortName) keep this class's behaviour in every
// subclass so far. One event: the sender's sendServerPort or sendClientPort
// -> its carrier (the direct carrier calls on the sender's thread) -> the
// receiver's receive, which answers for a held port itself (suspend, retry or
// discard; see holdReceive) or else calls receiveMain -> the reply, if any,
// in out. A connection: connect -> the client's notifyConnectCarrierKind as
// soon as the manager chose the carrier -> the server's receiveConnection,
// asked again on refusal up to the manager's retry count. Every operation
// answers an EvtRes_ result code, none a byte count.
class ORV_SYSSRV_EXPORT EventPort {
public:
    explicit EventPort(EventPortManager* manager);
    virtual ~EventPort();

    EventPort(const EventPort&) = delete;
    EventPort& operator=(const EventPort&) = delete;

    virtual unsigned int connect(const char* serverName, const char* clientName, MemoryHolder* in,
                                 MemoryHolder* out, unsigned int behave);
    virtual unsigned int disconnect(const char* serverName, MemoryHolder* holder);
    virtual unsigned int getConnectionLimitInSync();
    virtual unsigned int getDisconnectionLimitInSync();
    virtual const char* getServerPortName();
    virtual unsigned int receive(const char* sender, unsigned int type, MemoryHolder* in, MemoryHolder* out,
                                 unsigned int behave);
    virtual unsigned int receiveMain(const char* sender, unsigned int type, MemoryHolder* in,
                                     MemoryHolder* out);
    virtual unsigned int receiveConnection(const char* client, MemoryHolder* in, MemoryHolder* out);
    virtual void receiveDisconnection(const char* client, MemoryHolder* holder);
    virtual void notifyConnectCarrierKind(_CarrierKind kind);
    virtual void notifyDisconnectionFromServer(const char* server, MemoryHolder* holder);
    virtual void finishActiveTerm(int n);

    unsigned int makePublic(const char* name, MemoryHolder* holder);
    unsigned int makeLocal(MemoryHolder* holder);
    unsigned int disconnectClient(const char* client, MemoryHolder* holder);

    unsigned int sendClientPort(unsigned int index, unsigned int type, MemoryHolder* in, MemoryHolder* out,
                                unsigned int behave);
    unsigned int sendClientPort(unsigned int type, MemoryHolder* in, MemoryHolder* out, unsigned int behave);
    unsigned int sendClientPortReturn(unsigned int index, unsigned int type, MemoryHolder* holder);
    unsigned int sendServerPort(unsigned int index, unsigned int type, MemoryHolder* in, MemoryHolder* out,
                                unsigned int behave);
    unsigned int sendServerPort(unsigned int type, MemoryHolder* in, MemoryHolder* out, unsigned int behave);

    unsigned int holdReceive();
    unsigned int releaseReceive();
    void suspendOther();
    unsigned int resume() const;

    unsigned int getClientPortsSum() const;
    unsigned int getServerPortsSum() const;
    const char* getClientPortName(unsigned int index) const;
    const char* getServerPortName(unsigned int index) const;
    unsigned int getClientPortIndex(const char* name) const;
    unsigned int getServerPortIndex(const char* name) const;
    void flush(int mode);

    void finish();

    void receiveDebugConnection();
    void receiveDebugDisconnection();
    void sendDebugPort(unsigned int type, MemoryHolder* holder);

    // Called by a carrier whose server dropped it; a carrier this port no
    // longer lists is left alone.
    void destroyClientCarrier(Carrier* carrier);

    // Guards the client lists of this port's server carriers, which clients
    // join and leave from their own threads. A broadcast holds it across each
    // delivery, so a client whose disconnection returned gets no more events;
    // it is recursive because receivers may drop clients or make this port go
    // local on the sending thread. Carriers release it before calling hooks.
    std::recursive_mutex& getClientsMutex() const { return m_clientsMutex; }

    EventPortManager* getManager() const { return m_manager; }
    bool isSuspendable() const { return m_suspendable != 0; }
    void setSuspendable(bool suspendable) { m_suspendable = suspendable ? 1 : 0; }
    unsigned int getHoldCount() const { return m_holdCount; }
    int getDebugCount() const { return m_debugCount; }

private:
    struct ClientSlot {
        Carrier* carrier;
        unsigned int index;
    };

    unsigned int disconnectCarriers(const char* serverName, MemoryHolder* holder);
    void leaveManager(bool virtualDisconnect);
    Carrier* findClientCarrier(const char* serverName) const;
    Carrier* findServerCarrier() const;
    bool findClientSlot(unsigned int index, ClientSlot& slot) const;
    Carrier* clientCarrierAt(unsigned int index) const;
    std::vector<Carrier*> clientCarriers() const;
    std::vector<Carrier*> serverCarriers() const;
    bool listsCarrier(const Carrier* carrier) const;
    void removeCarrier(Carrier* carrier);
    template <typename Send> unsigned int sendRetryingHeld(Send send) const;
    void reportName(unsigned int type, const char* name, _CarrierKind kind);
    void reportResult(unsigned int type, const char* name, unsigned int eventType, unsigned int behave,
                      unsigned int result, MemoryHolder* out);
    void reportState(unsigned int type);
    _CarrierKind registeredKind(const char* client) const;
    MemoryHolder* spareIn(MemoryHolder* holder) const;
    MemoryHolder* spareOut(MemoryHolder* holder) const;
    void sleepBetweenAttempts() const;

    EventPortManager* m_manager;
    std::vector<Carrier*> m_carriers;
    mutable std::recursive_mutex m_clientsMutex;
    uint8_t m_suspendable;
    uint8_t m_holdCount;
    int8_t m_debugCount;
};

} // namespace EvtSrv_vst_kelta_keltb
