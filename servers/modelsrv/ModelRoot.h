#pragma once

#include "servers/modelsrv/ModelNode.h"

#include "servers/evtsrv/EventPort.h"

#include <atomic>
#include <iosfwd>
#include <map>

namespace EvtSrv_vst_kelta_keltb {
class MemoryAdapter;
} // namespace EvtSrv_vst_kelta_keltb

namespace ModelSrv_vst_kelta_keltb {

using EvtSrv_vst_kelta_keltb::_CarrierKind;
using EvtSrv_vst_kelta_keltb::EventPort;
using EvtSrv_vst_kelta_keltb::EventPortManager;
using EvtSrv_vst_kelta_keltb::MemoryAdapter;

// The top of a model tree and its event port: owns the tree's memory image,
// serves the tree (locally or publicly) or mirrors a tree served elsewhere,
// and carries the model events between server and clients.
class ORV_SYSSRV_EXPORT ModelRoot : public ModelNode, public EventPort {
public:
    static constexpr uint32_t EvtTyp_Model_Void = 0;
    static constexpr uint32_t EvtTyp_Model_Set = 10;
    static constexpr uint32_t EvtTyp_Model_Get = 11;
    static constexpr uint32_t EvtTyp_Model_Subscribe = 12;
    static constexpr uint32_t EvtTyp_Model_CompleteSubscribe = 13;
    static constexpr uint32_t EvtTyp_Model_Unsubscribe = 14;
    static constexpr uint32_t EvtTyp_Model_RequestUpdate = 15;
    static constexpr uint32_t EvtTyp_Model_Update = 16;
    static constexpr uint32_t EvtTyp_Model_Initialize = 17;
    static constexpr uint32_t EvtTyp_Model_IncreaseToServer = 20;
    static constexpr uint32_t EvtTyp_Model_IncreaseToClient = 21;
    static constexpr uint32_t EvtTyp_Model_DecreaseToServer = 22;
    static constexpr uint32_t EvtTyp_Model_DecreaseToClient = 23;
    static constexpr uint32_t EvtTyp_Model_SerializeToMemory = 30;
    static constexpr uint32_t EvtTyp_Model_SerializeToHolder = 31;
    static constexpr uint32_t EvtTyp_Model_SerializeToString = 32;
    static constexpr uint32_t EvtTyp_Model_DeserializeFromMemory = 33;
    static constexpr uint32_t EvtTyp_Model_DeserializeFromHolder = 34;
    static constexpr uint32_t EvtTyp_Model_DeserializeFromString = 35;
    static constexpr uint32_t EvtTyp_Model_RequestDeserializeFromHolder = 36;
    static constexpr uint32_t EvtTyp_Model_ChildIds = 40;
    static constexpr uint32_t EvtTyp_Model_ChildNames = 41;
    static constexpr uint32_t EvtTyp_Model_MemorySize = 42;
    static constexpr uint32_t EvtTyp_Model_ElementSum = 43;
    static constexpr uint32_t EvtTyp_Model_ElementNames = 44;

    static constexpr uint32_t CachePeriod_Stop = 0xFFFFFFFF;

    static constexpr uint32_t ModeFlag_Serving = 1;
    static constexpr uint32_t ModeFlag_Client = 2;
    static constexpr uint32_t ModeFlag_Local = 4;
    static constexpr uint32_t ModeFlag_PrivateImage = 8;

    struct PortInfo {
        uint32_t portIndex;
        uint32_t cachePeriod;
        uint32_t elapsed;
    };

    explicit ModelRoot(EventPortManager* manager);
    ~ModelRoot() override;

    using EventPort::connect;
    using EventPort::disconnect;
    using ModelNode::connect;
    using ModelNode::disconnect;

    uint8_t getClass() const final;
    uint32_t getMemorySize(uint16_t idx) override;

    unsigned int receiveConnection(const char* client, MemoryHolder* in, MemoryHolder* out) override;
    void receiveDisconnection(const char* client, MemoryHolder* holder) override;
    void notifyConnectCarrierKind(_CarrierKind kind) override;
    void finishActiveTerm(int milliseconds) override;
    unsigned int receiveMain(const char* sender, unsigned int type, MemoryHolder* in,
                             MemoryHolder* out) override;

    uint32_t startAsLocalServer(const char* name, bool dynamic);
    uint32_t startAsServer(const char* name, bool dynamic, MemoryAdapter* adapter);
    uint32_t startAsLocalClient(bool dynamic);
    uint32_t startAsClient(const char* serverName, uint32_t cachePeriod, uint32_t connectBehave);
    uint32_t stop(bool freeImage);

    // The root served or mirrored under name in this process, with its
    // reference count raised; null when no model root carries that name.
    static ModelRoot* getModelClientProxy(EventPortManager* manager, const char* name);
    static void releaseModel(ModelRoot* root);

    bool isServer() const { return (modeFlags & ModeFlag_Serving) != 0; }
    bool hasPrivateImage() const { return (modeFlags & ModeFlag_PrivateImage) != 0; }
    bool isCompletedUnsubscribe() const;
    PortInfo* getPortInfo(uint16_t clientId);
    MemoryPool* getMemoryPool() const { return memoryPool; }

    uint32_t sendEventToClient(uint32_t portIndex, uint32_t type, MemoryHolder* in, MemoryHolder* out,
                               uint32_t behave);
    uint32_t sendEventToServer(uint32_t type, MemoryHolder* in, MemoryHolder* out, uint32_t behave);

    // Part paths: the ids from this root's child down to the part, then 0xFFFF.
    void setChildPart(ModelPart* part, MemoryHolder& holder);
    ModelPart* getChildPart(MemoryHolder& holder);
    using ModelNode::getChildPart;
    bool isEqualMemory(ModelPart* part, uint16_t idx, MemoryHolder* holder, void* unused);
    using ModelNode::isEqualMemory;

    // Client side: each sends one model event to the server.
    uint32_t setToServer(ModelPart* part, const void* value, uint16_t idx, bool force);
    uint32_t getFromServer(ModelPart* part, void* value, uint16_t idx);
    uint32_t subscribeToServer(ModelPart* part, uint8_t behave, void* value, uint16_t idx);
    uint32_t unsubscribeToServer(ModelPart* part);
    uint32_t requestUpdateToServer(ModelPart* part, uint16_t idx, bool toAll, void* value);
    uint32_t serializeFromServer(ModelPart* part, void*& buffer, uint32_t& size, uint16_t idx);
    uint32_t serializeFromServer(ModelPart* part, MemoryHolder& holder, uint16_t idx);
    uint32_t serializeFromServer(ModelPart* part, std::ostream& stream, uint16_t idx);
    uint32_t deserializeToServer(ModelPart* part, void* buffer, uint32_t size, uint16_t idx, bool force);
    uint32_t deserializeToServer(ModelPart* part, const MemoryHolder& holder, uint16_t idx, bool force);
    uint32_t deserializeToServer(ModelPart* part, std::istream& stream, uint16_t idx, bool force);
    uint32_t requestDeserializeFromServer(ModelPart* part, uint16_t idx, bool force);
    uint32_t increaseToServer(ModelPart* part, uint16_t& newId, unsigned long& value);
    uint32_t decreaseToServer(ModelPart* part, uint16_t id);
    uint32_t getChildIdsFromServer(ModelPart* part, std::vector<uint16_t>& ids);
    uint32_t getChildNamesFromServer(ModelPart* part, std::vector<std::string>& names);
    uint32_t getElementNamesFromServer(ModelPart* part, std::vector<std::string>& names);
    uint32_t getMemorySizeFromServer(ModelPart* part, uint16_t idx);
    uint16_t getElementSumFromServer(ModelPart* part);

    // Server side: each sends one model event to subscribed clients.
    uint32_t sendUpdateToClient(ModelPart* part, void* value, uint16_t idx, uint16_t target);
    uint32_t sendEventToClient(ModelPart* part, uint32_t type);
    uint32_t increaseToClient(ModelPart* part, uint16_t newId, unsigned long value, uint16_t target,
                              uint16_t exclude);
    uint32_t decreaseToClient(ModelPart* part, uint16_t id);

    // The pass of the checked load (ModelNode) that runs on this root's tree:
    // during LoadPass_Check the values go into a copy of the image and are
    // not announced; LoadPass_Apply takes them in for real.
    enum LoadPass : uint8_t { LoadPass_None, LoadPass_Check, LoadPass_Apply };
    LoadPass getLoadPass() const { return m_loadPass; }
    void setLoadPass(LoadPass pass) { m_loadPass = pass; }

    // How many times the tree's values or children have changed through this
    // root: every value taken into its image (sets, loads, updates mirrored
    // into a private image, forced sets of an equal value too) and every
    // child added or dropped counts once. A reader that finds the same count
    // twice knows that nothing changed in between; writes from any thread
    // count (atomic), and a count taken while another thread writes may
    // already include that write or not.
    uint64_t changeCount() const { return m_changeCount.load(std::memory_order_acquire); }
    void noteChange() { m_changeCount.fetch_add(1, std::memory_order_acq_rel); }

    uint32_t getModeFlags() const { return modeFlags; }
    uint16_t getClientId() const { return clientId; }
    std::map<uint16_t, PortInfo> const& getPortInfos() const { return portInfos; }

    bool sendToClientsEnabled;
    bool sendToServerEnabled;

private:
    void createImagePool(MemoryAdapter* adapter, bool master);
    void attachServerImage(MemoryHolder& reply);
    uint16_t chooseClientId(uint16_t requested);
    // The client id of the sender of an event; false when it is not a connected client.
    bool findSender(const char* sender, uint16_t& id);
    uint32_t sendToClientId(uint16_t target, uint32_t type, MemoryHolder& holder, uint32_t behave);
    // Sends holder to every subscriber of part that keep(id) accepts; the result of the last send.
    template <typename Keep>
    uint32_t sendToSubscribers(ModelPart* part, uint32_t type, MemoryHolder& holder, uint32_t behave,
                               Keep&& keep);
    uint32_t dispatch(ModelPart* part, const char* sender, uint32_t type, MemoryHolder& in,
                      MemoryHolder* out);
    uint32_t receiveSubscribe(ModelPart* part, const char* sender, MemoryHolder& in);
    uint32_t receiveUpdate(ModelPart* part, MemoryHolder& in);
    uint32_t receiveRequestDeserialize(ModelPart* part, const char* sender, MemoryHolder& in);
    uint32_t getNamesFromServer(ModelPart* part, uint32_t type, std::vector<std::string>& names);
    // Sends a waiting event about part (with an index when one is given) and
    // rewinds the reply for reading.
    uint32_t askServer(ModelPart* part, uint32_t type, uint16_t const* idx, MemoryHolder& reply);

    std::atomic<int32_t> refCount;
    MemoryPool* memoryPool;
    uint32_t modeFlags;
    uint32_t carrierKind;
    bool dynamicPool;
    uint16_t clientId;
    bool clientIdWrapped;
    uint32_t cachedClientCount;
    std::map<uint16_t, PortInfo> portInfos;
    uint32_t unsubscribeElapsed;
    LoadPass m_loadPass = LoadPass_None;
    std::atomic<uint64_t> m_changeCount{0};
};

} // namespace ModelSrv_vst_kelta_keltb
