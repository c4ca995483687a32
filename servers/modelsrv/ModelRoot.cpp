/*
 * Runs a model tree as an event port: it creates or attaches the tree's memory image, switches
 * between serving and client modes, and keeps a table of connected clients. The start methods
 * begin with stop and reuse a pool that it left in place. On a public connection, startAsClient
 * and receiveConnection exchange a request and a reply whose fields must match in order, and
 * attachServerImage turns the reply into a pool. finishActiveTerm is the clock: it advances the
 * timers and pushes the serialized tree to clients that cache it.
 */
#include "servers/modelsrv/ModelRoot.h"

#include "servers/modelsrv/EventFields.h"

#include "servers/evtsrv/EventPortManager.h"
#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/MemoryHolder.h"
#include "servers/evtsrv/MemoryPool.h"

namespace ModelSrv_vst_kelta_keltb {

using namespace EvtSrv_vst_kelta_keltb;

ModelRoot::ModelRoot(EventPortManager* manager)
    : ModelNode(nullptr, nullptr), EventPort(manager), sendToClientsEnabled(true), sendToServerEnabled(true),
      refCount(1), memoryPool(nullptr), modeFlags(0), carrierKind(CarrierKind_None), dynamicPool(false),
      clientId(0), clientIdWrapped(false), cachedClientCount(0), unsubscribeElapsed(0)
{
}

ModelRoot::~ModelRoot()
{
    stop(true);
    portInfos.clear();
    // After an earlier stop(false) no mode flag is left, so the stop above returns early and the
    // kept image has to be freed here.
    if (memoryPool != nullptr) {
        fin();
        delete memoryPool;
    }
}

uint8_t ModelRoot::getClass() const
{
    return ModelPartClass_Root;
}

uint32_t ModelRoot::getMemorySize(uint16_t idx)
{
    return ModelNode::getMemorySize(idx);
}

// dynamicPool must be set before this call, because it picks the class of the pool. master is true
// where this root creates the image and false where it attaches to the server's.
void ModelRoot::createImagePool(MemoryAdapter* adapter, bool master)
{
    uint32_t const size = getMemorySize(ModelPartIndex_All);
    if (dynamicPool)
        memoryPool = new DynamicMemoryPool(adapter, size, master, true, 0);
    else
        memoryPool = new StaticMemoryPool(adapter, size, master, false, 0);
    init(memoryPool->allocMemory(size, 0));
}

uint32_t ModelRoot::startAsLocalServer(const char* name, bool dynamic)
{
    stop(true);
    if (EventPortManager* manager = getManager())
        manager->addPort(this, name != nullptr ? name : getServerPortName());
    dynamicPool = dynamic;
    if (memoryPool == nullptr)
        createImagePool(MemoryPool::HeapMemory(), true);
    modeFlags |= ModeFlag_Serving | ModeFlag_Local;
    return ModelRes_Success;
}

uint32_t ModelRoot::startAsServer(const char* name, bool dynamic, MemoryAdapter* adapter)
{
    stop(true);
    uint32_t const result = makePublic(name, nullptr);
    dynamicPool = dynamic;
    if (memoryPool == nullptr)
        createImagePool(adapter != nullptr ? adapter : MemoryPool::SharedMemory(), true);
    else
        delete adapter;
    // No pool takes the adapter when a kept pool is reused, so the line above deletes it; a null
    // adapter makes that a no-op. The caller must not use its adapter after this call.
    modeFlags |= ModeFlag_Serving;
    return result;
}

uint32_t ModelRoot::startAsLocalClient(bool dynamic)
{
    // A private image outlives the restart, so its values are still there in the next client mode.
    // Other images are freed.
    stop(!hasPrivateImage());
    dynamicPool = dynamic;
    if (memoryPool == nullptr)
        createImagePool(MemoryPool::HeapMemory(), true);
    modeFlags |= ModeFlag_Client | ModeFlag_Local | ModeFlag_PrivateImage;
    return ModelRes_Success;
}

uint32_t ModelRoot::startAsClient(const char* serverName, uint32_t cachePeriod, uint32_t connectBehave)
{
    stop(!hasPrivateImage());
    MemoryHolder request(MemoryHolder::PayloadSize_Default);
    // receiveConnection takes these two fields in this order. An id of 0 asks for a new one.
    // Without a private image the period is CachePeriod_Stop, which makes the server describe its
    // pool in the reply.
    request.write<uint16_t>(clientId);
    request.write<uint32_t>(hasPrivateImage() ? cachePeriod : CachePeriod_Stop);
    MemoryHolder reply(MemoryHolder::PayloadSize_Default);
    uint32_t const result = connect(serverName, nullptr, &request, &reply, connectBehave);
    if (result != ModelRes_Success)
        return result;

    // The server has no client port here, so its entry carries EvtPortIndex_Max, and
    // CachePeriod_Stop keeps finishActiveTerm from counting time for it.
    portInfos[SubscriberId_Server] = PortInfo{EvtPortIndex_Max, CachePeriod_Stop, 0};
    if (!hasPrivateImage()) {
        if (carrierKind > CarrierKind_Fifo)
            init(nullptr);
        else if (memoryPool == nullptr)
            attachServerImage(reply);
    }
    modeFlags |= ModeFlag_Client;
    connect(static_cast<ModelRoot*>(this));
    return result;
}

// Builds the pool over the server's memory as the connection reply describes
// it. Heap memory cannot be shared through a description: such a client keeps
// no local image and reads through the server.
void ModelRoot::attachServerImage(MemoryHolder& reply)
{
    reply.rewind();
    EventFields fields(reply);
    // The order is the one receiveConnection writes: the dynamic flag, the id, then the
    // description of the pool. The id is stored only once both fields are known to have arrived.
    dynamicPool = fields.take<uint32_t>() != 0;
    uint16_t const givenId = fields.take<uint16_t>();
    if (!fields.complete()) {
        init(nullptr);
        return;
    }
    clientId = givenId;
    MemoryAdapter* adapter = MemoryPool::DeserializeMemory(reply);
    if (adapter->getKind() == MemoryAdapter::Kind_Heap) {
        delete adapter;
        init(nullptr);
        return;
    }
    createImagePool(adapter, false);
}

// Leaves the current mode and forgets the connected ports. A root that is neither serving nor a
// client gets ModelRes_DoNothing, and its image stays even when freeImage is true.
uint32_t ModelRoot::stop(bool freeImage)
{
    uint32_t result = ModelRes_Success;
    if ((modeFlags & ModeFlag_Serving) != 0) {
        if ((modeFlags & ModeFlag_Local) != 0) {
            if (EventPortManager* manager = getManager())
                manager->removePort(this);
            modeFlags &= ~ModeFlag_Local;
        } else {
            result = makeLocal(nullptr);
        }
        modeFlags &= ~ModeFlag_Serving;
    } else if ((modeFlags & ModeFlag_Client) != 0) {
        if ((modeFlags & ModeFlag_Local) != 0) {
            modeFlags &= ~ModeFlag_Local;
        } else {
            disconnect(static_cast<ModelRoot*>(this));
            result = disconnect(nullptr, nullptr);
        }
        modeFlags &= ~ModeFlag_Client;
    } else {
        return ModelRes_DoNothing;
    }
    portInfos.clear();
    if (freeImage && memoryPool != nullptr) {
        // The tree must let go of the image before the pool under it is deleted.
        fin();
        delete memoryPool;
        memoryPool = nullptr;
        modeFlags &= ~ModeFlag_PrivateImage;
    }
    return result;
}

ModelRoot* ModelRoot::getModelClientProxy(EventPortManager* manager, const char* name)
{
    if (manager == nullptr)
        return nullptr;
    // The cast also gives null when the port found is not a model root, so the count is raised on
    // real roots alone.
    auto* root = dynamic_cast<ModelRoot*>(manager->getServerOrClientPort(name));
    if (root != nullptr)
        ++root->refCount;
    return root;
}

void ModelRoot::releaseModel(ModelRoot* root)
{
    if (root == nullptr)
        return;
    // The count starts at 1 for the creator, and getModelClientProxy adds one per caller. With a
    // count of 2, fetch_sub returns 2 and the root lives on; the next release gets 1 and deletes
    // it.
    if (root->refCount.fetch_sub(1) <= 1) {
        root->stop(true);
        delete root;
    }
}

bool ModelRoot::isCompletedUnsubscribe() const
{
    // unsubscribeToServer sets the elapsed time to 0 and finishActiveTerm adds to it. The wait
    // must be exceeded: at exactly 1000 ms a carrier below CarrierKind_Socket is not done yet.
    return unsubscribeElapsed > (carrierKind < CarrierKind_Socket ? 1000u : 3000u);
}

// The pointer stays valid while the entry remains in the map, so it must not be kept across a
// disconnection or a stop.
ModelRoot::PortInfo* ModelRoot::getPortInfo(uint16_t id)
{
    auto found = portInfos.find(id);
    return found == portInfos.end() ? nullptr : &found->second;
}

uint32_t ModelRoot::sendEventToClient(uint32_t portIndex, uint32_t type, MemoryHolder* in, MemoryHolder* out,
                                      uint32_t behave)
{
    if (!sendToClientsEnabled)
        return ModelRes_DoNothing;
    return sendClientPort(portIndex, type, in, out, behave);
}

uint32_t ModelRoot::sendEventToServer(uint32_t type, MemoryHolder* in, MemoryHolder* out, uint32_t behave)
{
    if (!sendToServerEnabled)
        return ModelRes_DoNothing;
    return sendServerPort(type, in, out, behave);
}

void ModelRoot::notifyConnectCarrierKind(_CarrierKind kind)
{
    carrierKind = kind;
}

namespace {
// The ids that stand for the serving process and for every subscriber.
bool isReservedId(uint16_t id)
{
    return id == SubscriberId_Server || id == SubscriberId_Void;
}
} // namespace

// A reconnecting client keeps its id; a new one gets the next id, after the
// counter has wrapped the next one that no client holds.
uint16_t ModelRoot::chooseClientId(uint16_t requested)
{
    if (requested != 0 && !isReservedId(requested))
        return clientId = requested;
    uint16_t candidate = static_cast<uint16_t>(clientId + 1);
    if (candidate == 0 || isReservedId(candidate)) {
        clientIdWrapped = true;
        candidate = 0;
    }
    // Once set, clientIdWrapped stays set, so later new ids are searched for as well. The 16-bit
    // candidate runs from 65535 on to 0; the loop ends only if some id is free.
    if (clientIdWrapped)
        while (portInfos.count(candidate) != 0 || isReservedId(candidate))
            ++candidate;
    return clientId = candidate;
}

unsigned int ModelRoot::receiveConnection(const char* client, MemoryHolder* in, MemoryHolder* out)
{
    unsigned int const result = EventPort::receiveConnection(client, in, out);
    uint32_t const index = getClientPortIndex(client);
    if (index == EvtPortIndex_Max)
        return result;
    // The new client takes its place in the port order, so entries at or above its index move up.
    // With entries at 0 and 1 and a new client at 1, the old 1 becomes 2. This must precede the
    // new entry, or that would move too.
    for (auto& entry : portInfos)
        if (entry.second.portIndex >= index)
            ++entry.second.portIndex;

    uint16_t requested = 0;
    uint32_t period = CachePeriod_Stop;
    if (in != nullptr) {
        EventFields fields(*in);
        requested = fields.take<uint16_t>();
        period = fields.take<uint32_t>();
        // A request too short for both fields is handled as one from a client without a cache.
        if (!fields.complete())
            period = CachePeriod_Stop;
    }
    uint16_t const id = chooseClientId(requested);
    if (period != CachePeriod_Stop) {
        ++cachedClientCount;
        // Restarting the timers puts clients with equal periods in step, so they fall due in the
        // same term and share one serialization.
        for (auto& entry : portInfos)
            entry.second.elapsed = 0;
    } else if (out != nullptr) {
        // attachServerImage reads these fields back in the same order, so both sides must change
        // together.
        out->write<uint32_t>(dynamicPool ? 1 : 0);
        out->write<uint16_t>(id);
        MemoryPool::SerializeMemory(memoryPool, *out);
    }
    portInfos.emplace(id, PortInfo{index, period, 0});
    notifyConnectionFromClient(id);
    return result;
}

void ModelRoot::receiveDisconnection(const char* client, MemoryHolder* holder)
{
    EventPort::receiveDisconnection(client, holder);
    uint32_t const index = getClientPortIndex(client);
    if (index == EvtPortIndex_Max)
        return;
    uint16_t id = SubscriberId_Void;
    for (auto entry = portInfos.begin(); entry != portInfos.end(); ++entry) {
        if (entry->second.portIndex == index) {
            if (entry->second.cachePeriod != CachePeriod_Stop)
                --cachedClientCount;
            id = entry->first;
            portInfos.erase(entry);
            // erase has invalidated the iterator, so the loop must end here.
            break;
        }
    }
    // This closes the gap left by the client: with 1 gone from 0, 1, 2, the old 2 becomes 1.
    // EvtPortIndex_Max is no position and must not be counted down.
    for (auto& entry : portInfos)
        if (entry.second.portIndex > index && entry.second.portIndex != EvtPortIndex_Max)
            --entry.second.portIndex;
    notifyDisconnectionFromClient(id);
}

void ModelRoot::finishActiveTerm(int milliseconds)
{
    unsubscribeElapsed += static_cast<uint32_t>(milliseconds);
    if (cachedClientCount == 0)
        return;
    // Due clients are gathered first so that the tree is serialized once for them, and not at all
    // when none is due. With a period of 500 and terms of 200 ms, the elapsed time goes 200, 400,
    // 600: the third term sends and starts again from 0.
    std::vector<uint32_t> due;
    for (auto& entry : portInfos) {
        PortInfo& info = entry.second;
        if (info.cachePeriod == CachePeriod_Stop)
            continue;
        info.elapsed += static_cast<uint32_t>(milliseconds);
        if (info.elapsed >= info.cachePeriod)
            due.push_back(entry.first);
    }
    if (due.empty())
        return;
    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    // The path of the root itself is just the end mark. Index, force byte 0 and values follow, the
    // layout that deserializeToServer uses for a holder.
    setChildPart(this, holder);
    holder.write<uint16_t>(ModelPartIndex_All);
    holder.write<uint8_t>(0);
    serialize(holder, ModelPartIndex_All);
    for (uint16_t id : due) {
        PortInfo& info = portInfos[id];
        info.elapsed = 0;
        if (sendToClientsEnabled)
            sendClientPort(info.portIndex, EvtTyp_Model_DeserializeFromHolder, &holder, nullptr,
                           EvtBehave_Void);
    }
}

} // namespace ModelSrv_vst_kelta_keltb
