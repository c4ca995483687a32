/*
 * Turns operations on a part into events for the server and reads the replies. An event opens with
 * the part's path from setChildPart, followed by the fields of its type, so the order of the
 * writes is the message format and must match what the receiver reads. Methods that need an answer
 * go through askServer, which leaves the reply rewound; the others send and return the result.
 * Counts and lengths found in a reply are checked before memory is allocated for them.
 */
#include "servers/modelsrv/ModelRoot.h"

#include "servers/modelsrv/EventFields.h"
#include "servers/modelsrv/ScratchValue.h"

#include "foundation/wstd/WDebug.h"

#include "servers/evtsrv/Convertor.h"
#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/MemoryHolder.h"

#include <cstdlib>
#include <cstring>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>

namespace ModelSrv_vst_kelta_keltb {

using namespace EvtSrv_vst_kelta_keltb;

void ModelRoot::setChildPart(ModelPart* part, MemoryHolder& holder)
{
    std::vector<uint16_t> ids;
    ids.reserve(standardMaxNodeDepth);
    // The walk goes from the part up to this root, so the ids are written in reverse. A part with
    // id 3 under a node with id 1 gives 1, 3, end mark.
    for (ModelPart* step = part; step != this; step = step->getParentNode()) {
        if (step == nullptr) {
            WSTD_vst_kelta_keltb::WDebug::dumpError("ModelRoot::setChildPart:: can't get parent part!\n");
            break;
        }
        ids.push_back(step->getId());
    }
    for (auto id = ids.rbegin(); id != ids.rend(); ++id)
        holder.write<uint16_t>(*id);
    holder.write<uint16_t>(ModelPartId_Void);
}

// Follows a path written by setChildPart and stops right after its end mark, so the caller can go
// on reading the event's own fields. An id without a child, or a holder that ends before the mark,
// gives null.
ModelPart* ModelRoot::getChildPart(MemoryHolder& holder)
{
    ModelPart* part = this;
    uint16_t id = 0;
    while (holder.read(id)) {
        if (id == ModelPartId_Void)
            return part;
        part = part->getChildPart(id);
        if (part == nullptr)
            return nullptr;
    }
    return nullptr;
}

// Compares the value at the holder's read position with the one in the image. The value is decoded
// into scratch storage, so the image is not touched. Having nothing to compare, or a failed
// decode, counts as not equal.
bool ModelRoot::isEqualMemory(ModelPart* part, uint16_t idx, MemoryHolder* holder, void*)
{
    uint32_t const size = part->getMemorySize(idx);
    void* current = part->getMemory(idx);
    if (size == 0 || current == nullptr || holder == nullptr)
        return false;
    ScratchValue scratch(size);
    if (part->decode(*holder, scratch.get(), idx) != ModelRes_Success)
        return false;
    return part->isEqualMemory(scratch.get(), current, idx);
}

uint32_t ModelRoot::askServer(ModelPart* part, uint32_t type, uint16_t const* idx, MemoryHolder& reply)
{
    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    setChildPart(part, holder);
    if (idx != nullptr)
        holder.write<uint16_t>(*idx);
    uint32_t const result = sendEventToServer(type, &holder, &reply, EvtBehave_Void);
    // The rewind happens on failure too, so a caller may try to read the reply before it looks at
    // the result.
    reply.rewind();
    return result;
}

uint32_t ModelRoot::setToServer(ModelPart* part, const void* value, uint16_t idx, bool force)
{
    // A local root has no server to send to: the value goes straight into the private image, or
    // nowhere when there is none.
    if ((modeFlags & ModeFlag_Local) != 0) {
        if (!hasPrivateImage())
            return ModelRes_DoNothing;
        part->deserialize(value, idx, this, force);
        return ModelRes_Success;
    }
    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    setChildPart(part, holder);
    holder.write<uint16_t>(idx);
    holder.write<uint8_t>(force ? 1 : 0);
    part->encode(holder, value, idx);
    return sendEventToServer(EvtTyp_Model_Set, &holder, nullptr, EvtBehave_CanDelay);
}

// value must have room for getMemorySize(idx) bytes, since a failure fills that many with zeros.
uint32_t ModelRoot::getFromServer(ModelPart* part, void* value, uint16_t idx)
{
    MemoryHolder reply(MemoryHolder::PayloadSize_Default);
    uint32_t result = askServer(part, EvtTyp_Model_Get, &idx, reply);
    if (result == ModelRes_Success)
        result = part->decode(reply, value, idx);
    if (result != ModelRes_Success) {
        // The caller's value stays defined.
        std::memset(value, 0, part->getMemorySize(idx));
        return result;
    }
    // A private image takes the fetched value as well, and the change is counted so that readers
    // comparing changeCount notice it.
    if (hasPrivateImage())
        if (void* local = part->getMemory(idx)) {
            part->copyMemory(local, value, idx);
            noteChange();
        }
    return result;
}

uint32_t ModelRoot::subscribeToServer(ModelPart* part, uint8_t behave, void* value, uint16_t idx)
{
    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    setChildPart(part, holder);
    holder.write<uint8_t>(behave);
    // The index and value follow the behave byte only when the flag is set and a value is given.
    if ((behave & SubscribeBehave_CheckUpdate) != 0 && value != nullptr) {
        holder.write<uint16_t>(idx);
        part->encode(holder, value, idx);
    }
    return sendEventToServer(EvtTyp_Model_Subscribe, &holder, nullptr, EvtBehave_CanDelay);
}

uint32_t ModelRoot::unsubscribeToServer(ModelPart* part)
{
    // isCompletedUnsubscribe measures from the latest unsubscribe, so the time starts again before
    // the event goes out.
    unsubscribeElapsed = 0;
    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    setChildPart(part, holder);
    return sendEventToServer(EvtTyp_Model_Unsubscribe, &holder, nullptr, EvtBehave_CanDelay);
}

uint32_t ModelRoot::requestUpdateToServer(ModelPart* part, uint16_t idx, bool toAll, void* value)
{
    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    setChildPart(part, holder);
    holder.write<uint16_t>(idx);
    holder.write<uint8_t>(toAll ? 1 : 0);
    // This byte tells the receiver whether an encoded value follows.
    holder.write<uint8_t>(value != nullptr ? 1 : 0);
    if (value != nullptr)
        part->encode(holder, value, idx);
    return sendEventToServer(EvtTyp_Model_RequestUpdate, &holder, nullptr, EvtBehave_CanDelay);
}

// buffer must be null or come from malloc or realloc, and the caller frees it with free. On
// failure size is 0 and buffer still points to the caller's old block.
uint32_t ModelRoot::serializeFromServer(ModelPart* part, void*& buffer, uint32_t& size, uint16_t idx)
{
    size = 0;
    MemoryHolder reply(MemoryHolder::PayloadSize_Default);
    uint32_t const result = askServer(part, EvtTyp_Model_SerializeToMemory, &idx, reply);
    if (result != ModelRes_Success)
        return result;
    uint32_t received = 0;
    // The announced length must be covered by the bytes that arrived: a length of 100 with 60
    // bytes left is refused before anything is allocated.
    if (!reply.read(received) || received > reply.getRemainingSize())
        return ModelRes_StructureFailed;
    // An empty result asks for 1 byte, because realloc with size 0 may free the block and return
    // null, which would look like a failure. The separate pointer keeps the old block reachable if
    // realloc fails.
    void* resized = std::realloc(buffer, received == 0 ? 1 : received);
    if (resized == nullptr)
        return ModelRes_StructureFailed;
    buffer = resized;
    reply.readBytes(buffer, received);
    size = received;
    return result;
}

uint32_t ModelRoot::serializeFromServer(ModelPart* part, MemoryHolder& reply, uint16_t idx)
{
    return askServer(part, EvtTyp_Model_SerializeToHolder, &idx, reply);
}

uint32_t ModelRoot::serializeFromServer(ModelPart* part, std::ostream& stream, uint16_t idx)
{
    MemoryHolder reply(MemoryHolder::PayloadSize_Default);
    uint32_t const result = askServer(part, EvtTyp_Model_SerializeToString, &idx, reply);
    if (result != ModelRes_Success)
        return result;
    std::string text;
    // The text is decoded in full before it is written, so a broken reply leaves the stream as it
    // was.
    if (!Convertor::decode(reply, text))
        return ModelRes_StructureFailed;
    stream << text;
    return result;
}

uint32_t ModelRoot::deserializeToServer(ModelPart* part, void* buffer, uint32_t size, uint16_t idx,
                                        bool force)
{
    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    setChildPart(part, holder);
    // In this event the byte count comes before the index, unlike in the other two loads.
    holder.write<uint32_t>(size);
    holder.write<uint16_t>(idx);
    holder.write<uint8_t>(force ? 1 : 0);
    unsigned int const at = holder.getCurrentOffset(size);
    std::memcpy(holder.getBuffer() + at, buffer, size);
    return sendEventToServer(EvtTyp_Model_DeserializeFromMemory, &holder, nullptr, EvtBehave_Void);
}

uint32_t ModelRoot::deserializeToServer(ModelPart* part, const MemoryHolder& source, uint16_t idx, bool force)
{
    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    setChildPart(part, holder);
    holder.write<uint16_t>(idx);
    holder.write<uint8_t>(force ? 1 : 0);
    // The used size includes the holder's header, so the header is skipped at the start and taken
    // off the length. The content goes out whole, wherever the source's read position stands.
    holder.writeBytes(source.getBuffer() + MemoryHolder::Header_Size,
                      source.getUsedSize() - MemoryHolder::Header_Size);
    return sendEventToServer(EvtTyp_Model_DeserializeFromHolder, &holder, nullptr, EvtBehave_Void);
}

uint32_t ModelRoot::deserializeToServer(ModelPart* part, std::istream& stream, uint16_t idx, bool force)
{
    // Reads the stream to its end, so nothing is left in it for the caller.
    std::string const text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    setChildPart(part, holder);
    holder.write<uint16_t>(idx);
    holder.write<uint8_t>(force ? 1 : 0);
    holder.writeString(text, false);
    return sendEventToServer(EvtTyp_Model_DeserializeFromString, &holder, nullptr, EvtBehave_Void);
}

uint32_t ModelRoot::requestDeserializeFromServer(ModelPart* part, uint16_t idx, bool force)
{
    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    setChildPart(part, holder);
    holder.write<uint16_t>(idx);
    holder.write<uint8_t>(force ? 1 : 0);
    return sendEventToServer(EvtTyp_Model_RequestDeserializeFromHolder, &holder, nullptr, EvtBehave_Void);
}

uint32_t ModelRoot::increaseToServer(ModelPart* part, uint16_t& newId, unsigned long& value)
{
    MemoryHolder reply(MemoryHolder::PayloadSize_Default);
    uint32_t result = askServer(part, EvtTyp_Model_IncreaseToServer, nullptr, reply);
    EventFields fields(reply);
    newId = fields.take<uint16_t>();
    // The value travels as 32 bits and is widened here. Both fields are taken first, and one
    // complete() check then covers them.
    value = fields.take<uint32_t>();
    if (!fields.complete()) {
        // An empty or short reply names no child.
        newId = ModelPartId_Void;
        value = 0;
        // An error that came with the reply is kept; only a success without the expected fields
        // becomes ModelRes_StructureFailed.
        if (result == ModelRes_Success)
            result = ModelRes_StructureFailed;
    }
    return result;
}

uint32_t ModelRoot::decreaseToServer(ModelPart* part, uint16_t id)
{
    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    setChildPart(part, holder);
    holder.write<uint16_t>(id);
    return sendEventToServer(EvtTyp_Model_DecreaseToServer, &holder, nullptr, EvtBehave_Void);
}

uint32_t ModelRoot::getChildIdsFromServer(ModelPart* part, std::vector<uint16_t>& ids)
{
    MemoryHolder reply(MemoryHolder::PayloadSize_Default);
    uint32_t const result = askServer(part, EvtTyp_Model_ChildIds, nullptr, reply);
    if (result != ModelRes_Success)
        return result;
    uint16_t id = 0;
    // Ids are added behind those the caller's vector already holds. The list ends at the mark or
    // where the reply runs out.
    while (reply.read(id) && id != ModelPartId_Void)
        ids.push_back(id);
    return result;
}

uint32_t ModelRoot::getNamesFromServer(ModelPart* part, uint32_t type, std::vector<std::string>& names)
{
    MemoryHolder reply(MemoryHolder::PayloadSize_Default);
    uint32_t const result = askServer(part, type, nullptr, reply);
    if (result != ModelRes_Success)
        return result;
    uint32_t count = 0;
    // Every text takes at least its 4-byte count: a larger count is refused.
    if (!reply.read(count) || count > reply.getRemainingSize() / 4)
        return ModelRes_OutOfRange;
    std::vector<std::string> received(count);
    for (std::string& text : received)
        if (!Convertor::decode(reply, text))
            return ModelRes_StructureFailed;
    // The swap comes after the last text has been decoded, so a failure midway leaves the caller's
    // names unchanged.
    names.swap(received);
    return result;
}

uint32_t ModelRoot::getChildNamesFromServer(ModelPart* part, std::vector<std::string>& names)
{
    return getNamesFromServer(part, EvtTyp_Model_ChildNames, names);
}

uint32_t ModelRoot::getElementNamesFromServer(ModelPart* part, std::vector<std::string>& names)
{
    return getNamesFromServer(part, EvtTyp_Model_ElementNames, names);
}

// A result of 0 can mean a failed request, an empty reply or a real size of 0; the caller cannot
// tell them apart.
uint32_t ModelRoot::getMemorySizeFromServer(ModelPart* part, uint16_t idx)
{
    MemoryHolder reply(MemoryHolder::PayloadSize_Default);
    uint32_t size = 0;
    if (askServer(part, EvtTyp_Model_MemorySize, &idx, reply) != ModelRes_Success || !reply.read(size))
        return 0;
    return size;
}

// As with the memory size, 0 stands for a failure as well as for a part without elements.
uint16_t ModelRoot::getElementSumFromServer(ModelPart* part)
{
    MemoryHolder reply(MemoryHolder::PayloadSize_Default);
    uint16_t sum = 0;
    if (askServer(part, EvtTyp_Model_ElementSum, nullptr, reply) != ModelRes_Success || !reply.read(sum))
        return 0;
    return sum;
}

} // namespace ModelSrv_vst_kelta_keltb
