#include "servers/modelsrv/ModelPart.h"

#include "servers/modelsrv/ModelRoot.h"
#include "servers/modelsrv/ScratchValue.h"

#include "servers/evtsrv/MemoryHolder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <ostream>

namespace ModelSrv_vst_kelta_keltb {

namespace {

// The root that serves no tree: a client, local client or stopped root.
ModelRoot* asClientRoot(ModelRoot* root)
{
    return root != nullptr && !root->isServer() ? root : nullptr;
}
} // namespace

ModelPart::ModelPart(ModelPart* parentPart, char const* partName)
    : id(ModelPartId_Void), status(ModelPartStatus_Void), pendingCompleteCount(0), parent(nullptr),
      memory(nullptr), name(partName), subscribers(nullptr)
{
    if (parentPart != nullptr)
        parentPart->add(this);
}

ModelPart::~ModelPart()
{
    if (parent != nullptr)
        parent->remove(this);
    delete subscribers;
}

uint8_t ModelPart::getClass() const
{
    return ModelPartClass_Part;
}

uint32_t ModelPart::init(void* mem)
{
    memory = mem;
    return mem == nullptr ? 0 : getMemorySize(ModelPartIndex_All);
}

void ModelPart::fin()
{
    memory = nullptr;
}

void ModelPart::connect(ModelRoot*) {}

void ModelPart::disconnect(ModelRoot*) {}

uint16_t ModelPart::getId() const
{
    return id;
}

uint32_t ModelPart::getChildIds(std::vector<uint16_t>&)
{
    return ModelRes_DoNothing;
}

uint32_t ModelPart::getChildNames(std::vector<std::string>&)
{
    return ModelRes_DoNothing;
}

void* ModelPart::getMemory(uint16_t)
{
    return memory;
}

uint32_t ModelPart::getMemorySize(uint16_t)
{
    return 0;
}

ModelPart* ModelPart::getChildPart(uint16_t)
{
    return nullptr;
}

ModelPart* ModelPart::getParentNode()
{
    return parent;
}

ModelRoot* ModelPart::getRoot()
{
    ModelPart* top = this;
    while (top->parent != nullptr)
        top = top->parent;
    return top->getClass() == ModelPartClass_Root ? static_cast<ModelRoot*>(top) : nullptr;
}

uint32_t ModelPart::getUpdaterSum()
{
    return 0;
}

uint16_t ModelPart::getElementSum()
{
    return 0;
}

uint32_t ModelPart::getElementNames(std::vector<std::string>&)
{
    return ModelRes_DoNothing;
}

uint32_t ModelPart::add(ModelPart*)
{
    return ModelRes_DoNothing;
}

uint32_t ModelPart::remove(ModelPart*)
{
    return ModelRes_DoNothing;
}

uint32_t ModelPart::addSubscriber(uint16_t subscriber)
{
    if (subscribers == nullptr)
        subscribers = new std::vector<uint16_t>();
    subscribers->push_back(subscriber);
    return ModelRes_Success;
}

uint32_t ModelPart::removeSubscriber(uint16_t subscriber)
{
    if (subscribers == nullptr)
        return ModelRes_DoNothing;
    auto found = std::find(subscribers->begin(), subscribers->end(), subscriber);
    if (found == subscribers->end())
        return ModelRes_DoNothing;
    subscribers->erase(found);
    return ModelRes_Success;
}

bool ModelPart::hasSubscriber(uint16_t subscriber) const
{
    return subscribers != nullptr &&
           std::find(subscribers->begin(), subscribers->end(), subscriber) != subscribers->end();
}

bool ModelPart::isEqualMemory(void const* a, void const* b, uint16_t idx)
{
    return std::memcmp(a, b, getMemorySize(idx)) == 0;
}

bool ModelPart::correctMemory(void*, uint16_t)
{
    return true;
}

uint32_t ModelPart::copyMemory(void* dst, void const* src, uint16_t idx)
{
    uint32_t const size = getMemorySize(idx);
    std::memmove(dst, src, size);
    return size;
}

uint32_t ModelPart::encode(MemoryHolder&, void const*, uint16_t)
{
    return ModelRes_Success;
}

uint32_t ModelPart::decode(MemoryHolder&, void*, uint16_t)
{
    return ModelRes_Success;
}

uint32_t ModelPart::toString(std::ostream&, void*, uint16_t)
{
    return ModelRes_Success;
}

uint32_t ModelPart::fromString(std::istream&, void*, uint16_t)
{
    return ModelRes_Success;
}

uint32_t ModelPart::invert(void* image, uint16_t idx)
{
    uint32_t const size = getMemorySize(idx);
    auto* bytes = static_cast<unsigned char*>(image);
    std::reverse(bytes, bytes + size);
    return size;
}

uint32_t ModelPart::serialize(void* dst, uint16_t idx)
{
    void* source = getMemory(idx);
    return source == nullptr ? 0 : copyMemory(dst, source, idx);
}

template <typename Reader>
uint32_t ModelPart::takeValueIn(uint16_t idx, ModelRoot* root, bool force, Reader&& read)
{
    uint32_t const size = getMemorySize(idx);
    ScratchValue scratch(size);
    uint32_t const result = read(scratch.get());
    if (result != ModelRes_Success)
        return result;
    void* target = getMemory(idx);
    if (target == nullptr)
        return ModelRes_StructureFailed;
    if (!correctMemory(scratch.get(), idx))
        return ModelRes_Success;
    if (!force && isEqualMemory(target, scratch.get(), idx))
        return ModelRes_Success;
    copyMemory(target, scratch.get(), idx);
    if (root != nullptr)
        root->noteChange();
    // The check pass of a load fills a copy of the image and tells nobody.
    if (root == nullptr || root->getLoadPass() != ModelRoot::LoadPass_Check)
        sendUpdate(scratch.get(), idx, root, SubscriberId_Void);
    return ModelRes_Success;
}

uint32_t ModelPart::deserialize(void const* src, uint16_t idx, ModelRoot* root, bool force)
{
    uint32_t const size = getMemorySize(idx);
    if (size == 0)
        return 0;
    uint32_t const result = takeValueIn(idx, root, force, [&](void* scratch) {
        std::memcpy(scratch, src, size);
        return ModelRes_Success;
    });
    return result == ModelRes_Success ? size : 0;
}

uint32_t ModelPart::serialize(MemoryHolder& holder, uint16_t idx)
{
    void* source = getMemory(idx);
    return source == nullptr ? ModelRes_DoNothing : encode(holder, source, idx);
}

uint32_t ModelPart::deserialize(MemoryHolder& holder, uint16_t idx, ModelRoot* root, bool force)
{
    if (getMemorySize(idx) == 0)
        return ModelRes_DoNothing;
    return takeValueIn(idx, root, force, [&](void* scratch) { return decode(holder, scratch, idx); });
}

uint32_t ModelPart::serialize(std::ostream& stream, uint16_t idx)
{
    void* source = getMemory(idx);
    return source == nullptr ? ModelRes_DoNothing : toString(stream, source, idx);
}

uint32_t ModelPart::deserialize(std::istream& stream, uint16_t idx, ModelRoot* root, bool force)
{
    if (getMemorySize(idx) == 0)
        return ModelRes_DoNothing;
    return takeValueIn(idx, root, force, [&](void* scratch) {
        uint32_t const result = fromString(stream, scratch, idx);
        // Text that could not be read is refused rather than taken as zero.
        return result == ModelRes_Success && stream.fail() ? ModelRes_StructureFailed : result;
    });
}

uint32_t ModelPart::sendUpdate(void* value, uint16_t idx, ModelRoot* root, uint16_t target)
{
    if (target == SubscriberId_Void) {
        uint32_t const updated = update(value, idx);
        if (subscribers == nullptr || subscribers->empty() ||
            (subscribers->size() == 1 && subscribers->front() == SubscriberId_Server))
            return updated;
        if (root == nullptr)
            return ModelRes_StructureFailed;
        return root->sendUpdateToClient(this, value, idx, SubscriberId_Void);
    }
    if (target == SubscriberId_Server)
        return hasSubscriber(SubscriberId_Server) ? update(value, idx) : ModelRes_DoNothing;
    if (root == nullptr)
        return ModelRes_StructureFailed;
    return root->sendUpdateToClient(this, value, idx, target);
}

uint32_t ModelPart::handleEvent(uint32_t)
{
    return ModelRes_DoNothing;
}

uint32_t ModelPart::update(void*, uint16_t)
{
    return ModelRes_DoNothing;
}

void ModelPart::notifyConnectionFromClient(uint16_t) {}

void ModelPart::notifyDisconnectionFromClient(uint16_t) {}

uint32_t ModelPart::notifyIncreaseFromServer(uint16_t, unsigned long)
{
    return ModelRes_DoNothing;
}

uint32_t ModelPart::notifyIncreaseFromClient(uint16_t, uint16_t&, unsigned long&)
{
    return ModelRes_DoNothing;
}

uint32_t ModelPart::notifyDecreaseFromServer(uint16_t)
{
    return ModelRes_DoNothing;
}

uint32_t ModelPart::notifyDecreaseFromClient(uint16_t)
{
    return ModelRes_DoNothing;
}

bool ModelPart::isServer()
{
    ModelRoot* root = getRoot();
    return root != nullptr && root->isServer();
}

MemoryPool* ModelPart::getMemoryPool()
{
    ModelRoot* root = getRoot();
    return root == nullptr ? nullptr : root->getMemoryPool();
}

bool ModelPart::setInProcessUnsubscribe(const ModelRoot* root)
{
    bool const serving = root != nullptr && root->isServer();
    if (!serving)
        status |= ModelPartStatus_InProcessUnsubscribe;
    return serving;
}

uint32_t ModelPart::setToServer(const void* value, uint16_t idx, ModelRoot* root, bool force)
{
    if (root == nullptr)
        return ModelRes_StructureFailed;
    if (!root->isServer())
        return root->setToServer(this, value, idx, force);
    return deserialize(value, idx, root, force) != 0 ? ModelRes_Success : ModelRes_StructureFailed;
}

uint32_t ModelPart::getFromServer(void* value, uint16_t idx, ModelRoot* root, bool force)
{
    if (root == nullptr)
        return ModelRes_StructureFailed;
    if (!root->isServer()) {
        if (!force && serialize(value, idx) != 0)
            return ModelRes_Success;
        return root->getFromServer(this, value, idx);
    }
    return serialize(value, idx) != 0 ? ModelRes_Success : ModelRes_StructureFailed;
}

uint32_t ModelPart::sendEvent(ModelRoot* root, uint32_t eventType)
{
    if (root == nullptr || subscribers == nullptr)
        return ModelRes_DoNothing;
    if (hasSubscriber(SubscriberId_Server)) {
        handleEvent(eventType);
        if (subscribers->size() == 1)
            return ModelRes_Success;
    }
    return root->sendEventToClient(this, eventType);
}

uint32_t ModelPart::subscribeToServer(ModelRoot* root, uint8_t behave, void* value, uint16_t idx)
{
    if (root == nullptr)
        return ModelRes_StructureFailed;
    if (root->isServer())
        return addSubscriber(SubscriberId_Server);
    // Counted before sending: a direct carrier delivers the confirmation
    // within the send.
    bool const confirmed = (behave & SubscribeBehave_NotifyComplete) != 0;
    if (confirmed)
        ++pendingCompleteCount;
    uint32_t const result = root->subscribeToServer(this, behave, value, idx);
    if (confirmed && result != ModelRes_Success && pendingCompleteCount > 0)
        --pendingCompleteCount;
    return result;
}

uint32_t ModelPart::unsubscribeToServer(ModelRoot* root)
{
    if (root == nullptr)
        return ModelRes_StructureFailed;
    if (root->isServer())
        return removeSubscriber(SubscriberId_Server);
    return root->unsubscribeToServer(this);
}

uint32_t ModelPart::requestUpdateToServer(ModelRoot* root, uint16_t idx, bool toAll, void* value)
{
    if (root == nullptr)
        return ModelRes_StructureFailed;
    if (!root->isServer())
        return root->requestUpdateToServer(this, idx, toAll, value);
    void* current = getMemory(idx);
    if (current == nullptr)
        return ModelRes_StructureFailed;
    if (value != nullptr && isEqualMemory(value, current, idx))
        return ModelRes_Success;
    return sendUpdate(current, idx, root, toAll ? SubscriberId_Void : SubscriberId_Server);
}

void* ModelPart::createMemoryImage(uint32_t& size, void* buffer, uint16_t idx)
{
    if (ModelRoot* client = asClientRoot(getRoot())) {
        client->serializeFromServer(this, buffer, size, idx);
        return buffer;
    }
    size = getMemorySize(idx);
    void* image = std::realloc(buffer, size == 0 ? 1 : size);
    if (image == nullptr)
        return buffer;
    serialize(image, idx);
    return image;
}

void ModelPart::setMemoryImage(void* buffer, uint32_t size, bool force, uint16_t idx)
{
    if (buffer == nullptr)
        return;
    ModelRoot* root = getRoot();
    if (ModelRoot* client = asClientRoot(root)) {
        client->deserializeToServer(this, buffer, size, idx, force);
        return;
    }
    // The image must hold the whole value.
    if (size >= getMemorySize(idx))
        deserialize(static_cast<void const*>(buffer), idx, root, force);
}

void ModelPart::destroyMemoryImage(void* buffer)
{
    std::free(buffer);
}

uint32_t ModelPart::invertMemoryImageEndian(void* buffer, uint16_t idx)
{
    return invert(buffer, idx);
}

uint32_t ModelPart::save(MemoryHolder& holder, uint16_t idx)
{
    if (ModelRoot* client = asClientRoot(getRoot()))
        return client->serializeFromServer(this, holder, idx);
    return serialize(holder, idx);
}

uint32_t ModelPart::load(MemoryHolder& holder, bool force, uint16_t idx)
{
    ModelRoot* root = getRoot();
    if (ModelRoot* client = asClientRoot(root))
        return client->deserializeToServer(this, holder, idx, force);
    holder.rewind();
    return deserialize(holder, idx, root, force);
}

uint32_t ModelPart::save(std::ostream& stream, uint16_t idx)
{
    if (ModelRoot* client = asClientRoot(getRoot()))
        return client->serializeFromServer(this, stream, idx);
    return serialize(stream, idx);
}

uint32_t ModelPart::load(std::istream& stream, bool force, uint16_t idx)
{
    ModelRoot* root = getRoot();
    if (ModelRoot* client = asClientRoot(root))
        return client->deserializeToServer(this, stream, idx, force);
    return deserialize(stream, idx, root, force);
}

uint32_t ModelPart::upload(bool force, uint16_t idx)
{
    ModelRoot* client = asClientRoot(getRoot());
    if (client == nullptr)
        return ModelRes_DoNothing;
    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    serialize(holder, idx);
    return client->deserializeToServer(this, holder, idx, force);
}

uint32_t ModelPart::download(bool request, bool force, uint16_t idx)
{
    ModelRoot* client = asClientRoot(getRoot());
    if (client == nullptr)
        return ModelRes_DoNothing;
    if (request)
        return client->requestDeserializeFromServer(this, idx, force);
    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    uint32_t const result = client->serializeFromServer(this, holder, idx);
    if (result != ModelRes_Success)
        return result;
    return deserialize(holder, idx, client, force);
}

} // namespace ModelSrv_vst_kelta_keltb
