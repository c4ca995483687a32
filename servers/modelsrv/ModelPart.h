#pragma once

#include "servers/modelsrv/ModelConstants.h"
#include "servers/modelsrv/ModelResults.h"

#include "orv_syssrv_export.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace EvtSrv_vst_kelta_keltb {
class MemoryHolder;
class MemoryPool;
} // namespace EvtSrv_vst_kelta_keltb

namespace ModelSrv_vst_kelta_keltb {

using EvtSrv_vst_kelta_keltb::MemoryHolder;
using EvtSrv_vst_kelta_keltb::MemoryPool;

class ModelRoot;

// The base of every element of a model tree: identity, tree links, the slice
// of the root's memory image, the subscriber list and the value operations
// that each element kind implements. Value-changing operations have a server
// form (done on the image) and a client form (sent to the server by the root).
//
// What subclasses override: the value kinds (ModelLeafBase, ModelLeafString,
// ModelLeavesBase) replace getMemorySize, encode and decode, toString and
// fromString, invert and update; arrays (ModelLeavesBase, ModelParameters)
// also getMemory, getElementSum, getElementNames, correctMemory, sendUpdate
// and the three serialize/deserialize pairs, element by element. Nodes
// (ModelNode) replace getClass, init, fin, connect, disconnect, the child
// operations (getChildIds, getChildNames, getChildPart, add, remove),
// getMemorySize, invert, the serialize/deserialize pairs (over their
// children) and the client notifications; ModelNodeVector adds the
// subscriber and increase/decrease notifications; the root (ModelRoot)
// replaces getClass and getMemorySize once more.
//
// How a set runs on the serving root (a client root first sends it there as
// an EvtTyp_Model_Set event, whose values arrive through the MemoryHolder
// form of deserialize, decode instead of a copy):
//   setToServer -> deserialize(value, idx, root, force) -> takeValueIn:
//     correctMemory: false drops the value (the set still succeeds), a
//       corrected value goes on;
//     isEqualMemory: a value equal to the image ends the set unless forced;
//     copyMemory into the image;
//     sendUpdate -> update (the part's own updaters, in registration
//       order), then the root's sendUpdateToClient to each subscribed client.
//
// Byte counts and result codes: init, getMemorySize, copyMemory, invert,
// serialize(void*) and deserialize(const void*) answer a byte count (0 when
// the index addresses nothing or there is no image; a value that
// correctMemory drops still counts); getUpdaterSum answers a count; every
// other uint32_t operation answers a ModelRes_ result code.
class ORV_SYSSRV_EXPORT ModelPart {
public:
    ModelPart(ModelPart* parent, char const* name);
    virtual ~ModelPart();

    ModelPart(const ModelPart&) = delete;
    ModelPart& operator=(const ModelPart&) = delete;

    virtual uint8_t getClass() const;
    virtual uint32_t init(void* mem);
    virtual void fin();
    virtual void connect(ModelRoot* root);
    virtual void disconnect(ModelRoot* root);
    virtual uint16_t getId() const;
    virtual uint32_t getChildIds(std::vector<uint16_t>& ids);
    virtual uint32_t getChildNames(std::vector<std::string>& names);
    virtual void* getMemory(uint16_t idx);
    virtual uint32_t getMemorySize(uint16_t idx);
    virtual ModelPart* getChildPart(uint16_t id);
    virtual ModelPart* getParentNode();
    virtual ModelRoot* getRoot();
    virtual uint32_t getUpdaterSum();
    virtual uint16_t getElementSum();
    virtual uint32_t getElementNames(std::vector<std::string>& names);
    virtual uint32_t add(ModelPart* child);
    virtual uint32_t remove(ModelPart* child);
    virtual uint32_t addSubscriber(uint16_t id);
    virtual uint32_t removeSubscriber(uint16_t id);
    virtual bool isEqualMemory(void const* a, void const* b, uint16_t idx);
    virtual bool correctMemory(void* value, uint16_t idx);
    virtual uint32_t copyMemory(void* dst, void const* src, uint16_t idx);
    virtual uint32_t encode(MemoryHolder& holder, void const* value, uint16_t idx);
    virtual uint32_t decode(MemoryHolder& holder, void* value, uint16_t idx);
    virtual uint32_t toString(std::ostream& stream, void* value, uint16_t idx);
    virtual uint32_t fromString(std::istream& stream, void* value, uint16_t idx);
    virtual uint32_t invert(void* image, uint16_t idx);
    virtual uint32_t serialize(void* dst, uint16_t idx);
    virtual uint32_t deserialize(void const* src, uint16_t idx, ModelRoot* root, bool force);
    virtual uint32_t serialize(MemoryHolder& holder, uint16_t idx);
    virtual uint32_t deserialize(MemoryHolder& holder, uint16_t idx, ModelRoot* root, bool force);
    virtual uint32_t serialize(std::ostream& stream, uint16_t idx);
    virtual uint32_t deserialize(std::istream& stream, uint16_t idx, ModelRoot* root, bool force);
    virtual uint32_t sendUpdate(void* value, uint16_t idx, ModelRoot* root, uint16_t target);
    virtual uint32_t handleEvent(uint32_t eventType);
    virtual uint32_t update(void* value, uint16_t idx);
    virtual void notifyConnectionFromClient(uint16_t clientId);
    virtual void notifyDisconnectionFromClient(uint16_t clientId);
    virtual uint32_t notifyIncreaseFromServer(uint16_t id, unsigned long value);
    virtual uint32_t notifyIncreaseFromClient(uint16_t clientId, uint16_t& newId, unsigned long& value);
    virtual uint32_t notifyDecreaseFromServer(uint16_t id);
    virtual uint32_t notifyDecreaseFromClient(uint16_t id);

    bool isServer();
    MemoryPool* getMemoryPool();
    bool setInProcessUnsubscribe(const ModelRoot* root);
    uint32_t setToServer(const void* value, uint16_t idx, ModelRoot* root, bool force);
    uint32_t getFromServer(void* value, uint16_t idx, ModelRoot* root, bool force);
    uint32_t sendEvent(ModelRoot* root, uint32_t eventType);
    uint32_t subscribeToServer(ModelRoot* root, uint8_t behave, void* value, uint16_t idx);
    uint32_t unsubscribeToServer(ModelRoot* root);
    uint32_t requestUpdateToServer(ModelRoot* root, uint16_t idx, bool toAll, void* value);
    void* createMemoryImage(uint32_t& size, void* buffer, uint16_t idx);
    void setMemoryImage(void* buffer, uint32_t size, bool force, uint16_t idx);
    static void destroyMemoryImage(void* buffer);
    uint32_t invertMemoryImageEndian(void* buffer, uint16_t idx);
    uint32_t save(MemoryHolder& holder, uint16_t idx);
    uint32_t load(MemoryHolder& holder, bool force, uint16_t idx);
    uint32_t save(std::ostream& stream, uint16_t idx);
    uint32_t load(std::istream& stream, bool force, uint16_t idx);
    uint32_t upload(bool force, uint16_t idx);
    uint32_t download(bool request, bool force, uint16_t idx);

    char const* getName() const { return name; }
    bool hasSubscriber(uint16_t id) const;
    std::vector<uint16_t> const* getSubscribers() const { return subscribers; }

    uint16_t id;
    uint8_t status;
    uint8_t pendingCompleteCount;
    ModelPart* parent;
    void* memory;
    char const* name;

private:
    // Takes one value in: read into scratch, correct, compare unless forced,
    // copy into the image and announce.
    template <typename Reader> uint32_t takeValueIn(uint16_t idx, ModelRoot* root, bool force, Reader&& read);

    std::vector<uint16_t>* subscribers;
};

} // namespace ModelSrv_vst_kelta_keltb
