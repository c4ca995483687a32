#pragma once

#include "servers/modelsrv/ModelPoolOffsets.h"
#include "servers/modelsrv/ModelUpdateManager.h"

#include "foundation/wstd/WDebug.h"
#include "servers/evtsrv/MemoryHolder.h"
#include "servers/evtsrv/MemoryPool.h"

#include <algorithm>
#include <istream>
#include <string>

namespace ModelSrv_vst_kelta_keltb {

// A node whose children (unnamed parts of class T) come and go while the
// model is served. The serving side adds and removes them and tells every
// client; a client asks the server. Children keep their values in blocks of
// the root's memory pool, named between the sides by their pool offsets.
template <typename T> class ModelNodeVector : public ModelUpdateManager<ModelNode, T> {
    using Manager = ModelUpdateManager<ModelNode, T>;

public:
    ModelNodeVector(ModelPart* parent, char const* name) : Manager(parent, name) {}

    ~ModelNodeVector() override
    {
        while (!this->children.empty())
            dropChild(this->children.back());
    }

    void fin() override {}
    // Children come and go while a load reads: no copy of a slice can stand in.
    bool isStageable() override { return false; }
    uint32_t addSubscriber(uint16_t) override { return ModelRes_Success; }
    uint32_t removeSubscriber(uint16_t) override { return ModelRes_Success; }

    ModelPart* operator[](uint16_t id) { return this->getChildPart(id); }

    uint16_t increaseChild()
    {
        ModelRoot* root = this->getRoot();
        uint16_t id = ModelPartId_Void;
        unsigned long offset = PoolOffset_Invalid;
        if (this->isServer()) {
            addChild(&id, &offset);
            if (root != nullptr)
                root->increaseToClient(this, id, offset, SubscriberId_Void, SubscriberId_Void);
            return id;
        }
        if (root == nullptr || root->increaseToServer(this, id, offset) != ModelRes_Success)
            return ModelPartId_Void;
        addChild(id, offset);
        return id;
    }

    uint32_t decreaseChild(uint16_t id)
    {
        ModelRoot* root = this->getRoot();
        if (root == nullptr)
            return ModelRes_StructureFailed;
        if (this->getChildPart(id) == nullptr)
            return ModelRes_DoNothing;
        if (!this->isServer())
            return root->decreaseToServer(this, id);
        removeChild(id);
        return root->decreaseToClient(this, id);
    }

    // Serving side: a new child with its own pool block.
    void addChild(uint16_t* id, unsigned long* offset)
    {
        T* child = new T(this, nullptr);
        MemoryPool* pool = this->getMemoryPool();
        void* block = pool == nullptr ? nullptr : pool->allocMemory(child->getMemorySize(ModelPartIndex_All));
        child->init(block);
        *id = child->getId();
        *offset = block == nullptr ? PoolOffset_Invalid : poolOffsetOf(pool, block);
        noteChange();
        notifyChild(child, [&](ModelUpdater<T>* updater) { updater->postIncrease(child, *id); });
        if (std::vector<uint16_t> const* clients = this->getSubscribers())
            for (uint16_t clientId : std::vector<uint16_t>(*clients))
                if (clientId != SubscriberId_Server)
                    child->notifyConnectionFromClient(clientId);
    }

    // Client side: the local copy of a child that the server created.
    void addChild(uint16_t id, unsigned long offset)
    {
        if (this->getChildPart(id) != nullptr)
            return;
        T* child = new T(nullptr, nullptr);
        child->id = id;
        child->parent = this;
        this->children.push_back(child);
        this->nextChildId = static_cast<uint16_t>(id + 1);
        MemoryPool* pool = this->getMemoryPool();
        child->init(pool == nullptr ? nullptr
                                    : poolBlockAt(pool, offset, child->getMemorySize(ModelPartIndex_All)));
        noteChange();
        notifyChild(child, [&](ModelUpdater<T>* updater) { updater->postIncrease(child, id); });
    }

    bool removeChild(uint16_t id)
    {
        ModelPart* child = this->getChildPart(id);
        if (child == nullptr)
            return false;
        dropChild(child);
        noteChange();
        return true;
    }

    uint32_t deserialize(MemoryHolder& holder, uint16_t, ModelRoot* root, bool force) override
    {
        std::vector<ModelPart*> pending = this->children;
        uint16_t id = 0;
        while (holder.getRemainingSize() > 0 && holder.read(id) && id != ModelPartId_Void) {
            ModelPart* child = ModelNode::takeById(pending, id);
            if (child == nullptr && (child = addChildFromData(id, pending)) == nullptr)
                return ModelRes_StructureFailed;
            uint32_t const result = child->deserialize(holder, ModelPartIndex_All, root, force);
            if (result != ModelRes_Success)
                return result;
            ModelNode::settle(pending, child);
        }
        removeUnlisted(pending);
        return ModelRes_Success;
    }

    uint32_t deserialize(std::istream& stream, uint16_t, ModelRoot* root, bool force) override
    {
        std::vector<ModelPart*> pending = this->children;
        char tag = 0;
        while (stream >> std::ws, !stream.eof() && stream.get(tag)) {
            if (tag == static_cast<char>(PartTagTyp_Void))
                break;
            ModelPart* child = nullptr;
            if (tag == static_cast<char>(PartTagTyp_Name)) {
                std::string childName;
                if (!ModelNode::readChildName(stream, childName))
                    return ModelRes_StructureFailed;
                child = ModelNode::takeByName(pending, childName);
                if (child == nullptr && (child = addChildFromData(ModelPartId_Void, pending)) == nullptr)
                    return ModelRes_StructureFailed;
            } else if (tag == static_cast<char>(PartTagTyp_Id)) {
                unsigned short id = 0;
                if (!(stream >> id))
                    return ModelRes_StructureFailed;
                child = ModelNode::takeById(pending, id);
                if (child == nullptr && (child = addChildFromData(id, pending)) == nullptr)
                    return ModelRes_StructureFailed;
            } else {
                WSTD_vst_kelta_keltb::WDebug::dumpError(
                    "ModelNodeVector::deserialize :: can't understand a part tag. / type [%d]\n", tag);
                return ModelRes_UnknownError;
            }
            uint32_t const result = child->deserialize(stream, ModelPartIndex_All, root, force);
            if (result != ModelRes_Success)
                return result;
            ModelNode::settle(pending, child);
        }
        removeUnlisted(pending);
        return ModelRes_Success;
    }

    void notifyConnectionFromClient(uint16_t clientId) override
    {
        ModelRoot* root = this->getRoot();
        if (root != nullptr) {
            MemoryPool* pool = this->getMemoryPool();
            for (ModelPart* child : std::vector<ModelPart*>(this->children))
                root->increaseToClient(this, child->getId(),
                                       poolOffsetOf(pool, child->getMemory(ModelPartIndex_All)), clientId,
                                       SubscriberId_Void);
            ModelPart::addSubscriber(clientId);
        }
        ModelNode::notifyConnectionFromClient(clientId);
    }

    void notifyDisconnectionFromClient(uint16_t clientId) override
    {
        ModelNode::notifyDisconnectionFromClient(clientId);
        ModelPart::removeSubscriber(clientId);
    }

    uint32_t notifyIncreaseFromServer(uint16_t id, unsigned long offset) override
    {
        addChild(id, offset);
        return ModelRes_Success;
    }

    uint32_t notifyIncreaseFromClient(uint16_t clientId, uint16_t& id, unsigned long& offset) override
    {
        addChild(&id, &offset);
        ModelRoot* root = this->getRoot();
        if (root == nullptr)
            return ModelRes_StructureFailed;
        return root->increaseToClient(this, id, offset, SubscriberId_Void, clientId);
    }

    uint32_t notifyDecreaseFromServer(uint16_t id) override
    {
        return removeChild(id) ? ModelRes_Success : ModelRes_DoNothing;
    }

    uint32_t notifyDecreaseFromClient(uint16_t id) override
    {
        if (!removeChild(id))
            return ModelRes_DoNothing;
        ModelRoot* root = this->getRoot();
        if (root == nullptr)
            return ModelRes_StructureFailed;
        return root->decreaseToClient(this, id);
    }

private:
    template <typename Fn> void notifyChild(ModelPart*, Fn&& fn) { this->forEachUpdater(fn); }

    void dropChild(ModelPart* child)
    {
        uint16_t const id = child->getId();
        notifyChild(child, [&](ModelUpdater<T>* updater) { updater->preDecrease(child, id); });
        MemoryPool* pool = this->getMemoryPool();
        if (pool != nullptr && child->getMemory(ModelPartIndex_All) != nullptr)
            pool->freeMemory(child->getMemory(ModelPartIndex_All));
        child->fin();
        this->remove(child);
        delete child;
    }

    // Counts a child added or dropped on the root's change count.
    void noteChange()
    {
        if (ModelRoot* root = this->getRoot())
            root->noteChange();
    }

    // Adds the child that data name and makes it the one read next; with
    // ModelPartId_Void under the next free id. Null when none could be added.
    ModelPart* addChildFromData(uint16_t id, std::vector<ModelPart*>& pending)
    {
        uint16_t const before = this->nextChildId;
        if (id != ModelPartId_Void)
            this->nextChildId = id;
        uint16_t const added = increaseChild();
        this->nextChildId = std::max(before, this->nextChildId);
        if (added == ModelPartId_Void)
            return nullptr;
        ModelPart* child = this->children.back();
        pending.push_back(child);
        return child;
    }

    void removeUnlisted(std::vector<ModelPart*> const& pending)
    {
        for (ModelPart* child : pending)
            decreaseChild(child->getId());
    }
};

} // namespace ModelSrv_vst_kelta_keltb
