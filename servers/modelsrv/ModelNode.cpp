#include "servers/modelsrv/ModelNode.h"

#include "servers/modelsrv/ModelRoot.h"
#include "servers/modelsrv/ScratchValue.h"

#include "foundation/wstd/WDebug.h"
#include "servers/evtsrv/MemoryHolder.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <ostream>

using WSTD_vst_kelta_keltb::WDebug;

namespace ModelSrv_vst_kelta_keltb {

ModelNode::ModelNode(ModelPart* parentPart, char const* partName)
    : ModelPart(parentPart, partName), nextChildId(0)
{
}

ModelNode::~ModelNode()
{
    for (ModelPart* child : children) {
        child->parent = nullptr;
        child->id = ModelPartId_Void;
    }
}

uint8_t ModelNode::getClass() const
{
    return ModelPartClass_Node;
}

template <typename Op> uint32_t ModelNode::forEachSlice(Op&& op)
{
    uint32_t offset = 0;
    for (ModelPart* child : children)
        offset += roundUpTo4(op(child, offset));
    return offset;
}

template <typename Op> uint32_t ModelNode::forEachElementSlice(uint16_t idx, Op&& op)
{
    uint32_t covered = 0;
    uint32_t offset = 0;
    for (ModelPart* child : children) {
        covered += roundUpTo4(op(child, offset));
        offset += roundUpTo4(child->getMemorySize(idx));
    }
    return covered;
}

uint32_t ModelNode::init(void* mem)
{
    memory = mem;
    auto* base = static_cast<unsigned char*>(mem);
    return forEachSlice([&](ModelPart* child, uint32_t offset) {
        return child->init(base == nullptr ? nullptr : base + offset);
    });
}

void ModelNode::fin()
{
    memory = nullptr;
    for (ModelPart* child : children)
        child->fin();
}

void ModelNode::connect(ModelRoot* root)
{
    for (ModelPart* child : children)
        child->connect(root);
}

void ModelNode::disconnect(ModelRoot* root)
{
    for (ModelPart* child : children)
        child->disconnect(root);
}

uint32_t ModelNode::getChildIds(std::vector<uint16_t>& ids)
{
    for (ModelPart* child : children)
        ids.push_back(child->getId());
    return ModelRes_Success;
}

uint32_t ModelNode::getChildNames(std::vector<std::string>& names)
{
    for (ModelPart* child : children)
        names.emplace_back(child->getName() == nullptr ? "" : child->getName());
    return ModelRes_Success;
}

uint32_t ModelNode::getMemorySize(uint16_t idx)
{
    uint32_t total = 0;
    for (ModelPart* child : children)
        total += roundUpTo4(child->getMemorySize(idx));
    return total;
}

ModelPart* ModelNode::getChildPart(uint16_t childId)
{
    for (ModelPart* child : children)
        if (child->getId() == childId)
            return child;
    return nullptr;
}

uint32_t ModelNode::add(ModelPart* child)
{
    child->id = nextChildId++;
    child->parent = this;
    children.push_back(child);
    return ModelRes_Success;
}

uint32_t ModelNode::remove(ModelPart* child)
{
    auto found = std::find(children.begin(), children.end(), child);
    if (found == children.end())
        return ModelRes_StructureFailed;
    child->id = ModelPartId_Void;
    child->parent = nullptr;
    children.erase(found);
    return ModelRes_Success;
}

uint32_t ModelNode::invert(void* image, uint16_t idx)
{
    auto* base = static_cast<unsigned char*>(image);
    return forEachElementSlice(idx,
                               [&](ModelPart* child, uint32_t offset) { return child->invert(base + offset, idx); });
}

uint32_t ModelNode::serialize(void* dst, uint16_t idx)
{
    auto* base = static_cast<unsigned char*>(dst);
    return forEachElementSlice(idx, [&](ModelPart* child, uint32_t offset) {
        uint32_t const written = child->serialize(base + offset, idx);
        // The bytes that round a slice up to four hold no value: zero,
        // whatever the buffer held before, so that images are reproducible.
        std::memset(base + offset + written, 0, roundUpTo4(written) - written);
        return written;
    });
}

uint32_t ModelNode::deserialize(void const* src, uint16_t idx, ModelRoot* root, bool force)
{
    auto const* base = static_cast<unsigned char const*>(src);
    return forEachElementSlice(idx, [&](ModelPart* child, uint32_t offset) {
        return child->deserialize(static_cast<void const*>(base + offset), idx, root, force);
    });
}

uint32_t ModelNode::serialize(MemoryHolder& holder, uint16_t)
{
    for (ModelPart* child : children) {
        holder.write<uint16_t>(child->getId());
        uint32_t const result = child->serialize(holder, ModelPartIndex_All);
        if (result != ModelRes_Success) {
            holder.write<uint16_t>(ModelPartId_Void);
            return result;
        }
    }
    holder.write<uint16_t>(ModelPartId_Void);
    return ModelRes_Success;
}

ModelPart* ModelNode::takeById(std::vector<ModelPart*>& pending, uint16_t childId)
{
    for (ModelPart* part : pending)
        if (part->getId() == childId)
            return part;
    return nullptr;
}

ModelPart* ModelNode::takeByName(std::vector<ModelPart*>& pending, std::string const& childName)
{
    for (ModelPart* part : pending)
        if (part->getName() != nullptr && childName == part->getName())
            return part;
    return nullptr;
}

void ModelNode::settle(std::vector<ModelPart*>& pending, ModelPart* part)
{
    pending.erase(std::find(pending.begin(), pending.end(), part));
}

bool ModelNode::readChildName(std::istream& stream, std::string& name)
{
    if (stream.peek() == delmtr)
        stream.get();
    return static_cast<bool>(std::getline(stream, name, delmtr));
}

bool ModelNode::isStageable()
{
    return std::all_of(children.begin(), children.end(), [](ModelPart* child) {
        return child->getClass() == ModelPartClass_Part || static_cast<ModelNode*>(child)->isStageable();
    });
}

template <typename Rewind, typename Load>
uint32_t ModelNode::checkedLoad(ModelRoot* root, bool rewindable, Rewind&& rewind, Load&& load)
{
    if (root == nullptr || root->getLoadPass() != ModelRoot::LoadPass_None || memory == nullptr ||
        !rewindable || !isStageable())
        return load();
    // Puts the slice back and ends the load whatever way the passes leave.
    struct Restore {
        ModelNode& node;
        ModelRoot& root;
        void* image;
        ~Restore()
        {
            if (node.memory != image)
                node.init(image);
            root.setLoadPass(ModelRoot::LoadPass_None);
        }
    } restore{*this, *root, memory};
    uint32_t const size = getMemorySize(ModelPartIndex_All);
    ScratchValue staging(size);
    std::memcpy(staging.get(), restore.image, size);
    init(staging.get());
    root->setLoadPass(ModelRoot::LoadPass_Check);
    uint32_t const checked = load();
    init(restore.image);
    if (checked != ModelRes_Success)
        return checked;
    // Taking values in runs the updaters, which may change what later lines
    // of the input mean; should the real pass fail after all, the values it
    // took in are put back the same way, announced.
    MemoryHolder previous(MemoryHolder::PayloadSize_Default);
    uint32_t const kept = ModelNode::serialize(previous, ModelPartIndex_All);
    rewind();
    root->setLoadPass(ModelRoot::LoadPass_Apply);
    uint32_t const applied = load();
    if (applied != ModelRes_Success && kept == ModelRes_Success) {
        previous.rewind();
        readChildren(previous, root, false);
    }
    return applied;
}

uint32_t ModelNode::deserialize(MemoryHolder& holder, uint16_t, ModelRoot* root, bool force)
{
    unsigned int const start = holder.getPosition();
    return checkedLoad(
        root, true, [&] { holder.seek(start, 0); }, [&] { return readChildren(holder, root, force); });
}

uint32_t ModelNode::readChildren(MemoryHolder& holder, ModelRoot* root, bool force)
{
    std::vector<ModelPart*> pending = children;
    uint16_t childId = 0;
    while (holder.getRemainingSize() > 0 && holder.read(childId) && childId != ModelPartId_Void) {
        ModelPart* child = takeById(pending, childId);
        if (child == nullptr) {
            WDebug::dumpError("ModelNode::deserialize :: don't have a child part. / id [%d]\n", childId);
            return ModelRes_NoId;
        }
        uint32_t const result = child->deserialize(holder, ModelPartIndex_All, root, force);
        if (result != ModelRes_Success)
            return result;
        settle(pending, child);
    }
    if (!pending.empty()) {
        WDebug::dumpError("ModelNode::deserialize :: couldn't decode some child parts / remain [%d].\n",
                          static_cast<int>(pending.size()));
        return ModelRes_StructureFailed;
    }
    return ModelRes_Success;
}

uint32_t ModelNode::serialize(std::ostream& stream, uint16_t)
{
    uint32_t result = ModelRes_Success;
    for (ModelPart* child : children) {
        if (child->getName() != nullptr)
            stream << static_cast<char>(PartTagTyp_Name) << delmtr << child->getName() << delmtr;
        else
            stream << static_cast<char>(PartTagTyp_Id) << delmtr << child->getId() << delmtr;
        result = child->serialize(stream, ModelPartIndex_All);
        if (result != ModelRes_Success)
            break;
    }
    stream << static_cast<char>(PartTagTyp_Void) << delmtr;
    return result;
}

uint32_t ModelNode::deserialize(std::istream& stream, uint16_t, ModelRoot* root, bool force)
{
    std::istream::pos_type const start = stream.tellg();
    auto rewind = [&] {
        stream.clear();
        stream.seekg(start);
    };
    return checkedLoad(root, start != std::istream::pos_type(-1), rewind,
                       [&] { return readChildren(stream, root, force); });
}

uint32_t ModelNode::readChildren(std::istream& stream, ModelRoot* root, bool force)
{
    std::vector<ModelPart*> pending = children;
    char tag = 0;
    while (stream >> std::ws, !stream.eof() && stream.get(tag)) {
        ModelPart* child = nullptr;
        if (tag == static_cast<char>(PartTagTyp_Void))
            break;
        if (tag == static_cast<char>(PartTagTyp_Name)) {
            std::string childName;
            if (!readChildName(stream, childName))
                return ModelRes_StructureFailed;
            child = takeByName(pending, childName);
            if (child == nullptr) {
                WDebug::dumpError("ModelNode::deserialize :: don't have a child part. / name [%s]\n",
                                  childName.c_str());
                return ModelRes_NoId;
            }
        } else if (tag == static_cast<char>(PartTagTyp_Id)) {
            unsigned int number = 0;
            if (!(stream >> number))
                return ModelRes_StructureFailed;
            child = number < ModelPartId_Void ? takeById(pending, static_cast<uint16_t>(number)) : nullptr;
            if (child == nullptr) {
                WDebug::dumpError("ModelNode::deserialize :: don't have a child part. / id [%d]\n", number);
                return ModelRes_NoId;
            }
        } else {
            WDebug::dumpError("ModelNode::deserialize :: can't understand a part tag. / type [%d]\n", tag);
            return ModelRes_UnknownError;
        }
        uint32_t const result = child->deserialize(stream, ModelPartIndex_All, root, force);
        if (result != ModelRes_Success)
            return result;
        settle(pending, child);
    }
    if (!pending.empty()) {
        WDebug::dumpError("ModelNode::deserialize :: couldn't decode some child parts. / remain [%d]\n",
                          static_cast<int>(pending.size()));
        return ModelRes_StructureFailed;
    }
    return ModelRes_Success;
}

void ModelNode::notifyConnectionFromClient(uint16_t clientId)
{
    for (ModelPart* child : children)
        child->notifyConnectionFromClient(clientId);
}

void ModelNode::notifyDisconnectionFromClient(uint16_t clientId)
{
    for (ModelPart* child : children)
        child->notifyDisconnectionFromClient(clientId);
}

} // namespace ModelSrv_vst_kelta_keltb
