#pragma once

#include "servers/evtsrv/Carrier.h"
#include "servers/evtsrv/CarrierCommand.h"
#include "servers/evtsrv/EventHeader.h"
#include "servers/evtsrv/EventPort.h"
#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/evtsrv/MemoryHolder.h"
#include "servers/evtsrv/WireValues.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace EvtSrv_vst_kelta_keltb {

// What the carriers between processes (FIFO, socket) share: the peers a
// carrier knows (the server it connected to, its registered and debug
// clients, registrations whose hook is still due), how events go to them and
// how a received event reaches the port. Info is the transport's record of
// one peer, with at least its name.
//
// A subclass sends (sendTo), gives up what it holds of a peer it no longer
// serves (releasePeer), tells two peers apart (isSamePeer) and whether it is
// connected to a server, finds the peer an event came from (getCarrierInfo),
// drops its server when that one went away (dropConnectedServer) and ends a
// deferred disconnection.
template <typename Info> class StreamCarrier : public Carrier {
public:
    unsigned int disconnectRegisteredCarrier(unsigned int index, MemoryHolder* holder) override
    {
        if (index >= m_clients.size())
            return EvtRes_OutOfIndex;
        const Info client = m_clients[index];
        m_clients.erase(m_clients.begin() + index);
        const unsigned int result = sendTo(client, CarrierCommand_Dropped, 0, holder, nullptr, EvtBehave_Void);
        releasePeer(client);
        return result;
    }

    unsigned int getRegisteredCarriersSum() const override { return static_cast<unsigned int>(m_clients.size()); }
    unsigned int getDebugCarriersSum() const override { return static_cast<unsigned int>(m_debugClients.size()); }

    const char* getRegisteredCarrierName(unsigned int index) const override
    {
        return index < m_clients.size() ? m_clients[index].name.c_str() : "";
    }

    const char* getConnectedCarrierName() const override { return m_server.name.c_str(); }

    unsigned int sendRegisteredCarrier(unsigned int index, unsigned int type, MemoryHolder* in, MemoryHolder* out,
                                       unsigned int behave) override
    {
        if (index >= m_clients.size())
            return EvtRes_OutOfIndex;
        return sendTo(m_clients[index], out ? CarrierCommand_Sync : CarrierCommand_Async, type, in, out, behave);
    }

    unsigned int sendRegisteredCarrierReturn(unsigned int index, unsigned int type, MemoryHolder* holder) override
    {
        if (index >= m_clients.size())
            return EvtRes_OutOfIndex;
        return sendTo(m_clients[index], CarrierCommand_Return, type, holder, nullptr, EvtBehave_Void);
    }

    unsigned int sendConnectedCarrier(unsigned int type, MemoryHolder* in, MemoryHolder* out,
                                      unsigned int behave) override
    {
        return sendTo(m_server, out ? CarrierCommand_Sync : CarrierCommand_Async, type, in, out, behave);
    }

    void sendDebugCarrier(unsigned int type, MemoryHolder* holder) override
    {
        for (const Info& debugger : m_debugClients)
            sendTo(debugger, CarrierCommand_Async, type, holder, nullptr, EvtBehave_Void);
    }

    // The peer that sent an event from sourceId: a registered client, or else
    // the server.
    virtual const Info* getCarrierInfo(uint64_t sourceId) const = 0;

    // Hands an event that reached this carrier to its port; commands of the
    // carriers themselves (deferred connections, a dropped server) are
    // handled here.
    unsigned int receive(MemoryHolder* holder)
    {
        const uint16_t command = EventHeader::getCommand(*holder);
        const unsigned int type = EventHeader::getType(*holder);
        const unsigned int behave = EventHeader::getBehave(*holder);
        const uint64_t sourceId = EventHeader::getSender(*holder);
        holder->rewind();
        switch (command) {
        case CarrierCommand_DelayedConnect: {
            uint64_t token = 0;
            auto it = WireValues::readU64(*holder, token) ? m_deferred.find(token) : m_deferred.end();
            if (it == m_deferred.end())
                return EvtRes_Success;
            m_clients.push_back(it->second);
            m_deferred.erase(it);
            MemoryHolder reply(MemoryHolder::PayloadSize_Default);
            m_port->receiveConnection(m_clients.back().name.c_str(), holder, &reply);
            return EvtRes_Success;
        }
        case CarrierCommand_DelayedDisconnect:
            receiveDelayedDisconnect(holder, sourceId);
            return EvtRes_Success;
        case CarrierCommand_Dropped:
            if (isConnected())
                dropConnectedServer(holder);
            return EvtRes_Success;
        case CarrierCommand_Sync: {
            const Info to = *getCarrierInfo(sourceId);
            MemoryHolder reply(MemoryHolder::PayloadSize_Default);
            const unsigned int result = m_port->receive(to.name.c_str(), type, holder, &reply, behave);
            if (result != EvtRes_DiscardReturn)
                sendTo(to, CarrierCommand_Return, result, &reply, nullptr, EvtBehave_Void);
            return EvtRes_Success;
        }
        case CarrierCommand_Async: {
            const std::string name = getCarrierInfo(sourceId)->name;
            return m_port->receive(name.c_str(), type, holder, nullptr, behave);
        }
        default:
            return EvtRes_Success;
        }
    }

    EventPort* getPort() const { return m_port; }
    const std::string& getName() const { return m_name; }

protected:
    StreamCarrier(EventPort* port, const char* name) : m_port(port), m_name(name ? name : "") {}

    virtual unsigned int sendTo(const Info& to, uint16_t command, unsigned int type, MemoryHolder* in,
                                MemoryHolder* out, unsigned int behave) = 0;
    virtual void releasePeer(const Info& peer) = 0;
    virtual bool isSamePeer(const Info& a, const Info& b) const = 0;
    virtual bool isConnected() const = 0;
    // The server went away: this carrier forgets it, tells the port and may
    // then be gone.
    virtual void dropConnectedServer(MemoryHolder* holder) = 0;
    // A disconnection deferred by the port's hook is due; holder is rewound.
    virtual void receiveDelayedDisconnect(MemoryHolder* holder, uint64_t sourceId) = 0;

    // Tells every registered and debug client that this carrier is going and
    // forgets them.
    void dropClients(MemoryHolder* holder)
    {
        for (std::vector<Info>* clients : {&m_clients, &m_debugClients}) {
            for (const Info& client : *clients) {
                sendTo(client, CarrierCommand_Dropped, 0, holder, nullptr, EvtBehave_Void);
                releasePeer(client);
            }
            clients->clear();
        }
    }

    // Takes in a client that asked to register and answers it with reply: a
    // debug port becomes a debug client; with a deferHolder the registration
    // waits under token for the event written into deferHolder (to this
    // carrier's receiverId, in byteOrder); otherwise the port's connection
    // hook decides, and a refused client is given up again. Returns the
    // result of sending the answer.
    unsigned int admitClient(const Info& client, MemoryHolder* in, MemoryHolder& reply, MemoryHolder* deferHolder,
                             uint64_t token, uint64_t receiverId, unsigned char byteOrder)
    {
        unsigned int result = EvtRes_Success;
        if (client.name == debugPortName) {
            m_debugClients.push_back(client);
            m_port->receiveDebugConnection();
        } else if (deferHolder) {
            // The record stays here; the kept event names it by a token, so
            // an event from outside can never make up a client record.
            m_deferred[token] = client;
            MemoryHolder deferred(MemoryHolder::PayloadSize_Default);
            WireValues::writeU64(deferred, token);
            WireValues::appendRest(deferred, *in, in->getPosition());
            deferHolder->clear();
            deferHolder->writeBytes(deferred.getBuffer() + MemoryHolder::Header_Size,
                                    deferred.getUsedSize() - MemoryHolder::Header_Size);
            deferHolder->setByteOrder(byteOrder);
            EventHeader::setCommand(*deferHolder, CarrierCommand_DelayedConnect);
            EventHeader::setReceiver(*deferHolder, receiverId);
            EventHeader::setPayloadLength(*deferHolder, deferHolder->getUsedSize() - MemoryHolder::Header_Size);
            deferHolder->rewind();
        } else {
            m_clients.push_back(client);
            result = m_port->receiveConnection(client.name.c_str(), in, &reply);
        }
        const unsigned int sent = sendTo(client, CarrierCommand_Return, result, &reply, nullptr, EvtBehave_Void);
        if (result == EvtRes_DenyConnect && !m_clients.empty() && isSamePeer(m_clients.back(), client)) {
            m_clients.pop_back();
            releasePeer(client);
        }
        return sent;
    }

    static constexpr const char* debugPortName = "DebugPort";

    EventPort* m_port;
    std::string m_name;
    Info m_server;
    std::vector<Info> m_clients;
    std::vector<Info> m_debugClients;
    std::map<uint64_t, Info> m_deferred; // registrations whose hook is still due
};

} // namespace EvtSrv_vst_kelta_keltb
