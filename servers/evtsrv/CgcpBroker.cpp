/*
 * Carries carrier traffic between a manager (CgcpBroker) and a station (CgcpBrokerServer) by
 * packing ids, names and flags in front of the original payload. On both sides the send methods
 * pack an event, and receiveMain on the other side unpacks it in the same order and calls a
 * virtual hook, so a change to one layout must be made at both ends. The station sends to a
 * manager without a reply holder; the manager answers registrations and sync events with separate
 * return events. The hooks here do nothing and are meant to be overridden.
 */
#include "servers/evtsrv/CgcpBroker.h"

#include "servers/evtsrv/Convertor.h"
#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/evtsrv/MemoryHolder.h"
#include "servers/evtsrv/WireValues.h"

#include <cstring>
#include <string>

namespace EvtSrv_vst_kelta_keltb {

namespace {

// Reads in wire order and stops at the first failure, so false can mean that first is already set
// while second is not.
bool readIds(MemoryHolder& holder, uint32_t& first, uint32_t& second)
{
    return holder.read(first) && holder.read(second);
}

} // namespace

CgcpBroker::CgcpBroker(EventPortManager* manager) : EventPort(manager) {}

void CgcpBroker::receiveCgcpDisconnectRegisteredCarrier(uint32_t, uint32_t, MemoryHolder*) {}

// Unless overridden, each registration is answered with EvtRes_DoNothing and an empty payload.
unsigned int CgcpBroker::receiveCgcpRegisterCarrier(const char*, uint32_t, uint32_t, MemoryHolder*, MemoryHolder*)
{
    return EvtRes_DoNothing;
}

void CgcpBroker::receiveCgcpUnregisterCarrier(uint32_t, uint32_t, MemoryHolder*) {}

void CgcpBroker::receiveCgcpEventAsync(uint32_t, uint32_t, uint32_t, MemoryHolder*, uint32_t) {}

unsigned int CgcpBroker::receiveCgcpEventSync(uint32_t, uint32_t, uint32_t, MemoryHolder*, MemoryHolder*, uint32_t)
{
    return EvtRes_DoNothing;
}

// Unpacks what the station sent. A message too short for its fields is dropped without calling the
// hook, yet still returns EvtRes_Success; only an unknown type gives EvtRes_DoNothing. The
// caller's reply holder is never used, as answers go out through returnToStation.
unsigned int CgcpBroker::receiveMain(const char*, unsigned int type, MemoryHolder* in, MemoryHolder*)
{
    uint32_t first = 0, second = 0, eventType = 0, flags = 0;
    switch (type) {
    case EvtTyp_ToManager_DisconnectRegisteredCarrier:
        if (readIds(*in, first, second))
            receiveCgcpDisconnectRegisteredCarrier(first, second, in);
        return EvtRes_Success;
    case EvtTyp_ToManager_RegisterCarrier: {
        std::string name;
        if (!Convertor::decode(*in, name) || !readIds(*in, first, second))
            return EvtRes_Success;
        MemoryHolder answer(MemoryHolder::PayloadSize_Default);
        const uint32_t result = receiveCgcpRegisterCarrier(name.c_str(), first, second, in, &answer);
        // The ids are swapped for the way back. A registration with client 7 and server 3 arrives
        // as 7, 3 and is answered as 3, 7, so the answering side comes first.
        returnToStation(EvtTyp_ToStation_RegisterCarrierReturn, second, first, result, answer);
        return EvtRes_Success;
    }
    case EvtTyp_ToManager_UnregisterCarrier:
        if (readIds(*in, first, second))
            receiveCgcpUnregisterCarrier(first, second, in);
        return EvtRes_Success;
    case EvtTyp_ToManager_EventAsync:
        if (readIds(*in, first, second) && in->read(eventType) && in->read(flags))
            receiveCgcpEventAsync(first, second, eventType, in, flags);
        return EvtRes_Success;
    case EvtTyp_ToManager_EventSync: {
        if (!readIds(*in, first, second) || !in->read(eventType) || !in->read(flags))
            return EvtRes_Success;
        MemoryHolder answer(MemoryHolder::PayloadSize_Default);
        // The hook's result travels inside the return event; it does not become the result of
        // receiveMain.
        const uint32_t result = receiveCgcpEventSync(first, second, eventType, in, &answer, flags);
        returnToStation(EvtTyp_ToStation_EventSyncReturn, second, first, result, answer);
        return EvtRes_Success;
    }
    default:
        return EvtRes_DoNothing;
    }
}

// Sends both ids, the result and then the hook's answer as an event of its own, without waiting
// for a reply. The station reads the three words in this order.
unsigned int CgcpBroker::returnToStation(uint32_t type, uint32_t firstId, uint32_t secondId, uint32_t result,
                                         const MemoryHolder& answer)
{
    // The hook had a holder of its own, which it may clear or rewind at will.
    MemoryHolder reply(MemoryHolder::PayloadSize_Default);
    reply.write(firstId);
    reply.write(secondId);
    reply.write(result);
    // Copies from the end of the header rather than from the current position, so the whole answer
    // is sent wherever the hook left its position.
    WireValues::appendRest(reply, answer, MemoryHolder::Header_Size);
    return sendServerPort(type, &reply, nullptr, EvtBehave_Void);
}

// Asks the station to publish a carrier. Two codes are involved: if sending fails, that code is
// returned; if it succeeds, the station's own code from the reply replaces it. A reply too short
// for both words gives EvtRes_CgcpPortError, and newId may have been set by then.
unsigned int CgcpBroker::sendCgcpMakePublic(const char* name, MemoryHolder* holder, uint32_t currentId,
                                            uint32_t& newId)
{
    MemoryHolder event(MemoryHolder::PayloadSize_Default);
    event.writeString(name ? name : "", false);
    event.write(currentId);
    if (holder)
        WireValues::appendRest(event, *holder, MemoryHolder::Header_Size);
    MemoryHolder reply(MemoryHolder::PayloadSize_Default);
    const unsigned int sent = sendServerPort(EvtTyp_ToStation_MakePublic, &event, &reply, 0);
    uint32_t result = sent;
    if (sent == EvtRes_Success && !(reply.read(newId) && reply.read(result)))
        result = EvtRes_CgcpPortError;
    return result;
}

unsigned int CgcpBroker::sendCgcpMakeLocal(uint32_t id)
{
    MemoryHolder event(MemoryHolder::PayloadSize_Default);
    event.write(id);
    return sendServerPort(EvtTyp_ToStation_MakeLocal, &event, nullptr, EvtBehave_Void);
}

// The server id goes first here, while sendCgcpDisconnect puts the client id first; the station
// hands both to its hooks in the order received.
unsigned int CgcpBroker::sendCgcpDisconnectRegisteredCarrier(uint32_t serverId, uint32_t clientId,
                                                             MemoryHolder* holder)
{
    MemoryHolder event(MemoryHolder::PayloadSize_Default);
    event.write(serverId);
    event.write(clientId);
    if (holder)
        WireValues::appendRest(event, *holder, MemoryHolder::Header_Size);
    return sendServerPort(EvtTyp_ToStation_DisconnectRegisteredCarrier, &event, nullptr, EvtBehave_Void);
}

// Connects a client to a named server and waits for the answer. out must not be null, as the ids
// are read from it on success. Afterwards it stands just behind the three leading words, at the
// server's own answer.
unsigned int CgcpBroker::sendCgcpConnect(const char* clientName, const char* serverName, MemoryHolder* in,
                                         MemoryHolder* out, uint32_t currentId, uint32_t& newId, uint32_t& serverId)
{
    MemoryHolder event(MemoryHolder::PayloadSize_Default);
    event.writeString(clientName ? clientName : "", false);
    event.writeString(serverName ? serverName : "", false);
    event.write(currentId);
    // Starts at the current position, so what has already been read from the holder is not sent
    // again.
    if (in)
        WireValues::appendRest(event, *in, in->getPosition());
    const unsigned int result = sendServerPort(EvtTyp_ToStation_Connect, &event, out, 0);
    uint32_t skipped = 0;
    // Same order as returnToStation writes for a registration: server id, client id, result. The
    // result word is only stepped over, because the code of the send is what gets returned.
    if (result == EvtRes_Success && !(out->read(serverId) && out->read(newId) && out->read(skipped)))
        return EvtRes_CgcpPortError;
    return result;
}

unsigned int CgcpBroker::sendCgcpDisconnect(uint32_t clientId, uint32_t serverId, MemoryHolder* holder)
{
    MemoryHolder event(MemoryHolder::PayloadSize_Default);
    event.write(clientId);
    event.write(serverId);
    if (holder)
        WireValues::appendRest(event, *holder, MemoryHolder::Header_Size);
    return sendServerPort(EvtTyp_ToStation_Disconnect, &event, nullptr, EvtBehave_Void);
}

// The flags are used twice: in the payload, for the station to pass on, and as the behaviour of
// this send. Whether out is null decides if the station sees a reply as awaited.
unsigned int CgcpBroker::sendCgcpEvent(uint32_t senderId, uint32_t receiverId, uint32_t type, MemoryHolder* in,
                                       MemoryHolder* out, uint32_t flags)
{
    MemoryHolder event(MemoryHolder::PayloadSize_Default);
    event.write(senderId);
    event.write(receiverId);
    event.write(type);
    event.write(flags);
    if (in)
        WireValues::appendRest(event, *in, in->getPosition());
    return sendServerPort(EvtTyp_ToStation_Event, &event, out, flags);
}

// ---- station side --------------------------------------------------------------

CgcpBrokerServer::CgcpBrokerServer(EventPortManager* manager) : EventPort(manager) {}

unsigned int CgcpBrokerServer::receiveCgcpMakePublic(const char*, const char*, MemoryHolder*, uint32_t, uint32_t&)
{
    return EvtRes_DoNothing;
}

void CgcpBrokerServer::receiveCgcpMakeLocal(uint32_t) {}
void CgcpBrokerServer::receiveCgcpDisconnectRegisteredCarrier(uint32_t, uint32_t, MemoryHolder*) {}
void CgcpBrokerServer::receiveCgcpConnection(const char*, const char*, const char*, MemoryHolder*, uint32_t) {}
void CgcpBrokerServer::receiveCgcpDisconnection(uint32_t, uint32_t, MemoryHolder*) {}
void CgcpBrokerServer::receiveCgcpRegisterCarrierReturn(const char*, uint32_t, uint32_t, uint32_t, MemoryHolder*) {}
void CgcpBrokerServer::receiveCgcpEvent(uint32_t, uint32_t, uint32_t, MemoryHolder*, uint32_t, bool) {}
void CgcpBrokerServer::receiveCgcpEventSyncReturn(uint32_t, uint32_t, uint32_t, MemoryHolder*) {}

// Unpacks what a manager sent. Messages whose sender may need an answer give EvtRes_DoNothing when
// they are too short; the plain notices are dropped with EvtRes_Success.
unsigned int CgcpBrokerServer::receiveMain(const char* sender, unsigned int type, MemoryHolder* in,
                                           MemoryHolder* out)
{
    uint32_t first = 0, second = 0, third = 0, flags = 0;
    switch (type) {
    case CgcpBroker::EvtTyp_ToStation_Event:
        if (!readIds(*in, first, second) || !in->read(third) || !in->read(flags))
            return EvtRes_DoNothing;
        receiveCgcpEvent(first, second, third, in, flags, out != nullptr);
        // The hook returns no result, so with a reply awaited there is nothing to hand back yet.
        // sendCgcpReturnEvent is the method that sends such a return with its code and payload.
        return out ? EvtRes_DiscardReturn : EvtRes_Success;
    case CgcpBroker::EvtTyp_ToStation_MakePublic: {
        std::string name;
        if (!Convertor::decode(*in, name) || !in->read(first))
            return EvtRes_DoNothing;
        // Preset so that a hook that assigns no id reports CarrierId_Void instead of a leftover
        // value.
        uint32_t newId = CgcpBroker::CarrierId_Void;
        const uint32_t result = receiveCgcpMakePublic(sender, name.c_str(), in, first, newId);
        if (out) {
            // The id goes before the result, as sendCgcpMakePublic reads them. The event itself
            // succeeds even if publishing was refused; the refusal is in the result word.
            out->write(newId);
            out->write(result);
        }
        return EvtRes_Success;
    }
    case CgcpBroker::EvtTyp_ToStation_MakeLocal:
        if (in->read(first))
            receiveCgcpMakeLocal(first);
        return EvtRes_Success;
    case CgcpBroker::EvtTyp_ToStation_DisconnectRegisteredCarrier:
        if (readIds(*in, first, second))
            receiveCgcpDisconnectRegisteredCarrier(first, second, in);
        return EvtRes_Success;
    case CgcpBroker::EvtTyp_ToStation_Connect: {
        std::string client, server;
        if (!Convertor::decode(*in, client) || !Convertor::decode(*in, server) || !in->read(first))
            return EvtRes_DoNothing;
        receiveCgcpConnection(sender, client.c_str(), server.c_str(), in, first);
        // The outcome depends on the server's side, so no answer is given here, whether or not out
        // is set.
        return EvtRes_DiscardReturn;
    }
    case CgcpBroker::EvtTyp_ToStation_Disconnect:
        if (readIds(*in, first, second))
            receiveCgcpDisconnection(first, second, in);
        return EvtRes_Success;
    case CgcpBroker::EvtTyp_ToStation_RegisterCarrierReturn: {
        const unsigned int start = in->getPosition();
        if (!readIds(*in, first, second) || !in->read(third))
            return EvtRes_DoNothing;
        // The three words are only peeked at. Going back to the start lets the hook pass the
        // holder to sendCgcpReturnEvent with ids and result still in front, which is the layout
        // sendCgcpConnect expects.
        in->seek(start, 0);
        receiveCgcpRegisterCarrierReturn(sender, first, second, third, in);
        return EvtRes_Success;
    }
    case CgcpBroker::EvtTyp_ToStation_EventSyncReturn:
        // No seek back here: the hook gets the holder behind the three words, at the answer to the
        // event itself.
        if (readIds(*in, first, second) && in->read(third))
            receiveCgcpEventSyncReturn(first, second, third, in);
        return EvtRes_Success;
    default:
        return EvtRes_DoNothing;
    }
}

namespace {

// Appends what holder has from start onwards, or nothing if it is null, and sends without a reply
// holder. That holds for sync events too; their answer comes later as
// EvtTyp_ToStation_EventSyncReturn.
unsigned int sendTo(EventPort& station, unsigned int index, uint32_t type, MemoryHolder& event,
                    MemoryHolder* holder, unsigned int start, uint32_t flags)
{
    if (holder)
        WireValues::appendRest(event, *holder, start);
    return station.sendClientPort(index, type, &event, nullptr, flags);
}

// An event to the manager naming a client and a server carrier by id, with
// what `holder` carries after its header.
unsigned int sendIds(EventPort& station, unsigned int index, uint32_t type, MemoryHolder* holder,
                     uint32_t clientId, uint32_t serverId)
{
    MemoryHolder event(MemoryHolder::PayloadSize_Default);
    event.write(clientId);
    event.write(serverId);
    return sendTo(station, index, type, event, holder, MemoryHolder::Header_Size, EvtBehave_Void);
}

} // namespace

unsigned int CgcpBrokerServer::sendCgcpDisconnectRegisteredCarrier(unsigned int index, MemoryHolder* holder,
                                                                   uint32_t clientId, uint32_t serverId)
{
    return sendIds(*this, index, CgcpBroker::EvtTyp_ToManager_DisconnectRegisteredCarrier, holder, clientId,
                   serverId);
}

unsigned int CgcpBrokerServer::sendCgcpRegisterCarrier(unsigned int index, const char* clientName,
                                                       MemoryHolder* holder, uint32_t clientId, uint32_t serverId)
{
    MemoryHolder event(MemoryHolder::PayloadSize_Default);
    event.writeString(clientName ? clientName : "", false);
    event.write(clientId);
    event.write(serverId);
    // The holder goes along from its current position, leaving out the names and id already read
    // from a connect request. Without a holder the 0 is never used.
    return sendTo(*this, index, CgcpBroker::EvtTyp_ToManager_RegisterCarrier, event, holder,
                  holder ? holder->getPosition() : 0, 0);
}

unsigned int CgcpBrokerServer::sendCgcpUnregisterCarrier(unsigned int index, MemoryHolder* holder,
                                                         uint32_t clientId, uint32_t serverId)
{
    return sendIds(*this, index, CgcpBroker::EvtTyp_ToManager_UnregisterCarrier, holder, clientId, serverId);
}

// sync only selects the event type, and with it whether the manager sends a return event; this
// call does not wait in either case.
unsigned int CgcpBrokerServer::sendCgcpEvent(unsigned int index, uint32_t senderId, uint32_t receiverId,
                                             uint32_t type, MemoryHolder* holder, uint32_t flags, bool sync)
{
    MemoryHolder event(MemoryHolder::PayloadSize_Default);
    event.write(senderId);
    event.write(receiverId);
    event.write(type);
    event.write(flags);
    return sendTo(*this, index, sync ? CgcpBroker::EvtTyp_ToManager_EventSync : CgcpBroker::EvtTyp_ToManager_EventAsync,
                  event, holder, holder ? holder->getPosition() : 0, flags);
}

// Answers a request that was left open with EvtRes_DiscardReturn. The code travels as the return's
// result and the payload starts at the holder's current position, so the position decides what the
// waiting side sees. A null holder still sends an answer, with no payload.
unsigned int CgcpBrokerServer::sendCgcpReturnEvent(unsigned int index, uint32_t result, MemoryHolder* holder)
{
    MemoryHolder reply(MemoryHolder::PayloadSize_Default);
    if (holder)
        WireValues::appendRest(reply, *holder, holder->getPosition());
    return sendClientPortReturn(index, result, &reply);
}

} // namespace EvtSrv_vst_kelta_keltb
