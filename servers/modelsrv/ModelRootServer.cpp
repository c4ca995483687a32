#include "servers/modelsrv/ModelRoot.h"

#include "servers/modelsrv/EventFields.h"
#include "servers/modelsrv/ScratchValue.h"

#include "foundation/wstd/WDebug.h"
#include "servers/evtsrv/Convertor.h"
#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/MemoryHolder.h"

#include <sstream>

namespace ModelSrv_vst_kelta_keltb {

using namespace EvtSrv_vst_kelta_keltb;

namespace {

void writeNames(MemoryHolder& out, std::vector<std::string> const& names)
{
    out.write<uint32_t>(static_cast<uint32_t>(names.size()));
    for (std::string const& text : names)
        out.writeString(text, false);
}
} // namespace

uint32_t ModelRoot::sendToClientId(uint16_t target, uint32_t type, MemoryHolder& holder, uint32_t behave)
{
    PortInfo const* info = getPortInfo(target);
    if (info == nullptr)
        return ModelRes_UnknownError;
    return sendEventToClient(info->portIndex, type, &holder, nullptr, behave);
}

template <typename Keep>
uint32_t ModelRoot::sendToSubscribers(ModelPart* part, uint32_t type, MemoryHolder& holder, uint32_t behave,
                                      Keep&& keep)
{
    uint32_t result = ModelRes_Success;
    std::vector<uint16_t> const* subscribers = part->getSubscribers();
    if (subscribers == nullptr)
        return result;
    // A send may change the list (a client that unsubscribes in reply).
    std::vector<uint16_t> const targets = *subscribers;
    for (uint16_t target : targets)
        if (keep(target))
            result = sendToClientId(target, type, holder, behave);
    return result;
}

uint32_t ModelRoot::sendUpdateToClient(ModelPart* part, void* value, uint16_t idx, uint16_t target)
{
    if (part->getSubscribers() == nullptr)
        return ModelRes_Success;
    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    setChildPart(part, holder);
    holder.write<uint16_t>(idx);
    part->encode(holder, value, idx);
    if (target != SubscriberId_Void)
        return sendToClientId(target, EvtTyp_Model_Update, holder, EvtBehave_CanDelay);
    return sendToSubscribers(part, EvtTyp_Model_Update, holder, EvtBehave_CanDelay,
                             [](uint16_t id) { return id != SubscriberId_Server; });
}

uint32_t ModelRoot::sendEventToClient(ModelPart* part, uint32_t type)
{
    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    setChildPart(part, holder);
    return sendToSubscribers(part, type, holder, EvtBehave_CanDelay,
                             [](uint16_t id) { return id != SubscriberId_Server; });
}

uint32_t ModelRoot::increaseToClient(ModelPart* part, uint16_t newId, unsigned long value, uint16_t target,
                                     uint16_t exclude)
{
    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    setChildPart(part, holder);
    holder.write<uint16_t>(newId);
    holder.write<uint32_t>(static_cast<uint32_t>(value));
    if (target != SubscriberId_Void)
        return sendToClientId(target, EvtTyp_Model_IncreaseToClient, holder, EvtBehave_Void);
    return sendToSubscribers(part, EvtTyp_Model_IncreaseToClient, holder, EvtBehave_Void,
                             [exclude](uint16_t id) { return id != exclude; });
}

uint32_t ModelRoot::decreaseToClient(ModelPart* part, uint16_t id)
{
    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    setChildPart(part, holder);
    holder.write<uint16_t>(id);
    return sendToSubscribers(part, EvtTyp_Model_DecreaseToClient, holder, EvtBehave_Void,
                             [](uint16_t) { return true; });
}

bool ModelRoot::findSender(const char* sender, uint16_t& id)
{
    uint32_t const index = getClientPortIndex(sender);
    if (index == EvtPortIndex_Max)
        return false;
    for (auto const& entry : portInfos) {
        if (entry.second.portIndex == index) {
            id = entry.first;
            return true;
        }
    }
    return false;
}

unsigned int ModelRoot::receiveMain(const char* sender, unsigned int type, MemoryHolder* in,
                                    MemoryHolder* out)
{
    if (in == nullptr)
        return ModelRes_StructureFailed;
    ModelPart* part = getChildPart(*in);
    if (part == nullptr) {
        WSTD_vst_kelta_keltb::WDebug::dumpError(
            "ModelRoot::receiveMain:: can't get child part! / event[%d]:[%s]->[%s]\n", type,
            sender != nullptr ? sender : "", getServerPortName());
        return ModelRes_StructureFailed;
    }
    bool const unknown = type < 10 || type > 44 || type == 18 || type == 19 || (type >= 24 && type <= 29) ||
                         (type >= 37 && type <= 39);
    if (unknown)
        return EvtRes_UnknownError;
    return dispatch(part, sender, type, *in, out);
}

uint32_t ModelRoot::receiveSubscribe(ModelPart* part, const char* sender, MemoryHolder& in)
{
    uint16_t id = 0;
    if (!findSender(sender, id))
        return ModelRes_Success;
    part->addSubscriber(id);
    EventFields fields(in);
    uint8_t const behave = fields.take<uint8_t>();
    uint32_t result = ModelRes_Success;
    if ((behave & SubscribeBehave_NotifyComplete) != 0) {
        MemoryHolder holder(MemoryHolder::PayloadSize_Default);
        setChildPart(part, holder);
        result = sendToClientId(id, EvtTyp_Model_CompleteSubscribe, holder, EvtBehave_CanDelay);
    }
    if ((behave & SubscribeBehave_CheckUpdate) != 0) {
        uint16_t const idx = fields.take<uint16_t>();
        void* current = part->getMemory(idx);
        if (fields.complete() && current != nullptr && !isEqualMemory(part, idx, &in, nullptr))
            part->sendUpdate(current, idx, this, id);
    }
    return result;
}

uint32_t ModelRoot::receiveUpdate(ModelPart* part, MemoryHolder& in)
{
    EventFields fields(in);
    uint16_t const idx = fields.take<uint16_t>();
    uint32_t const size = part->getMemorySize(idx);
    if (!fields.complete() || size == 0)
        return ModelRes_Success;
    ScratchValue scratch(size);
    if (part->decode(in, scratch.get(), idx) != ModelRes_Success)
        return ModelRes_StructureFailed;
    if (hasPrivateImage())
        if (void* local = part->getMemory(idx)) {
            part->copyMemory(local, scratch.get(), idx);
            noteChange();
        }
    part->update(scratch.get(), idx);
    return ModelRes_Success;
}

uint32_t ModelRoot::receiveRequestDeserialize(ModelPart* part, const char* sender, MemoryHolder& in)
{
    EventFields fields(in);
    uint16_t const idx = fields.take<uint16_t>();
    uint8_t const force = fields.take<uint8_t>();
    uint32_t const index = getClientPortIndex(sender);
    if (!fields.complete() || index == EvtPortIndex_Max)
        return ModelRes_Success;
    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    setChildPart(part, holder);
    holder.write<uint16_t>(idx);
    holder.write<uint8_t>(force);
    part->serialize(holder, idx);
    return sendEventToClient(index, EvtTyp_Model_DeserializeFromHolder, &holder, nullptr, EvtBehave_Void);
}

uint32_t ModelRoot::dispatch(ModelPart* part, const char* sender, uint32_t type, MemoryHolder& in,
                             MemoryHolder* out)
{
    MemoryHolder spare(0);
    MemoryHolder& reply = out != nullptr ? *out : spare;
    EventFields fields(in);
    switch (type) {
    case EvtTyp_Model_Set:
    case EvtTyp_Model_DeserializeFromHolder: {
        uint16_t const idx = fields.take<uint16_t>();
        bool const force = fields.take<uint8_t>() != 0;
        if (!fields.complete())
            return ModelRes_StructureFailed;
        return part->deserialize(in, idx, this, force);
    }
    case EvtTyp_Model_Get:
    case EvtTyp_Model_SerializeToHolder: {
        uint16_t const idx = fields.take<uint16_t>();
        return fields.complete() ? part->serialize(reply, idx) : ModelRes_StructureFailed;
    }
    case EvtTyp_Model_Subscribe:
        return receiveSubscribe(part, sender, in);
    case EvtTyp_Model_CompleteSubscribe:
        if (part->pendingCompleteCount >= 2) {
            --part->pendingCompleteCount;
        } else {
            part->pendingCompleteCount = 0;
            if (part->getUpdaterSum() != 0)
                part->status &= ~ModelPartStatus_InProcessUnsubscribe;
        }
        return ModelRes_Success;
    case EvtTyp_Model_Unsubscribe: {
        uint16_t id = 0;
        if (findSender(sender, id))
            part->removeSubscriber(id);
        return ModelRes_Success;
    }
    case EvtTyp_Model_RequestUpdate: {
        uint16_t const idx = fields.take<uint16_t>();
        bool const toAll = fields.take<uint8_t>() != 0;
        bool const hasValue = fields.take<uint8_t>() != 0;
        void* current = part->getMemory(idx);
        if (!fields.complete() || current == nullptr)
            return ModelRes_Success;
        uint16_t target = SubscriberId_Void;
        if (!toAll && !findSender(sender, target))
            target = SubscriberId_Void;
        if (hasValue && isEqualMemory(part, idx, &in, nullptr))
            return ModelRes_Success;
        part->sendUpdate(current, idx, this, target);
        return ModelRes_Success;
    }
    case EvtTyp_Model_Update:
        return receiveUpdate(part, in);
    case EvtTyp_Model_Initialize:
        part->handleEvent(EvtTyp_Model_Initialize);
        return ModelRes_Success;
    case EvtTyp_Model_IncreaseToServer: {
        uint16_t id = 0;
        if (findSender(sender, id)) {
            uint16_t newId = ModelPartId_Void;
            unsigned long value = 0;
            part->notifyIncreaseFromClient(id, newId, value);
            reply.write<uint16_t>(newId);
            reply.write<uint32_t>(static_cast<uint32_t>(value));
        }
        return ModelRes_Success;
    }
    case EvtTyp_Model_IncreaseToClient: {
        uint16_t const newId = fields.take<uint16_t>();
        uint32_t const value = fields.take<uint32_t>();
        if (fields.complete())
            part->notifyIncreaseFromServer(newId, value);
        return ModelRes_Success;
    }
    case EvtTyp_Model_DecreaseToServer:
    case EvtTyp_Model_DecreaseToClient: {
        uint16_t const id = fields.take<uint16_t>();
        if (!fields.complete())
            return ModelRes_Success;
        if (type == EvtTyp_Model_DecreaseToServer)
            part->notifyDecreaseFromClient(id);
        else
            part->notifyDecreaseFromServer(id);
        return ModelRes_Success;
    }
    case EvtTyp_Model_SerializeToMemory: {
        uint16_t const idx = fields.take<uint16_t>();
        if (!fields.complete())
            return ModelRes_StructureFailed;
        // An index that addresses nothing of the part has no image to send.
        uint32_t const size = part->getMemorySize(idx);
        if (size == 0)
            return ModelRes_OutOfRange;
        reply.write<uint32_t>(size);
        unsigned int const at = reply.getCurrentOffset(size);
        part->serialize(static_cast<void*>(reply.getBuffer() + at), idx);
        return ModelRes_Success;
    }
    case EvtTyp_Model_SerializeToString: {
        uint16_t const idx = fields.take<uint16_t>();
        if (!fields.complete())
            return ModelRes_StructureFailed;
        std::ostringstream stream;
        uint32_t const result = part->serialize(stream, idx);
        if (result == ModelRes_Success)
            reply.writeString(stream.str(), false);
        return result;
    }
    case EvtTyp_Model_DeserializeFromMemory: {
        uint32_t const size = fields.take<uint32_t>();
        uint16_t const idx = fields.take<uint16_t>();
        bool const force = fields.take<uint8_t>() != 0;
        if (!fields.complete())
            return ModelRes_StructureFailed;
        // The bytes must be present and hold the whole value of an index
        // that addresses something.
        uint32_t const needed = part->getMemorySize(idx);
        unsigned int const at = in.getReadOffset(size);
        if (at == MemoryHolder::Offset_Invalid || needed == 0 || size < needed)
            return ModelRes_OutOfRange;
        part->deserialize(static_cast<void const*>(in.getBuffer() + at), idx, this, force);
        return ModelRes_Success;
    }
    case EvtTyp_Model_DeserializeFromString: {
        uint16_t const idx = fields.take<uint16_t>();
        bool const force = fields.take<uint8_t>() != 0;
        std::string text;
        if (!fields.complete() || !Convertor::decode(in, text))
            return ModelRes_StructureFailed;
        std::istringstream stream(text);
        return part->deserialize(stream, idx, this, force);
    }
    case EvtTyp_Model_RequestDeserializeFromHolder:
        return receiveRequestDeserialize(part, sender, in);
    case EvtTyp_Model_ChildIds: {
        std::vector<uint16_t> ids;
        part->getChildIds(ids);
        for (uint16_t id : ids)
            reply.write<uint16_t>(id);
        reply.write<uint16_t>(ModelPartId_Void);
        return ModelRes_Success;
    }
    case EvtTyp_Model_ChildNames:
    case EvtTyp_Model_ElementNames: {
        std::vector<std::string> names;
        if (type == EvtTyp_Model_ChildNames)
            part->getChildNames(names);
        else
            part->getElementNames(names);
        writeNames(reply, names);
        return ModelRes_Success;
    }
    case EvtTyp_Model_MemorySize: {
        uint16_t const idx = fields.take<uint16_t>();
        reply.write<uint32_t>(fields.complete() ? part->getMemorySize(idx) : 0);
        return ModelRes_Success;
    }
    case EvtTyp_Model_ElementSum:
        reply.write<uint16_t>(part->getElementSum());
        return ModelRes_Success;
    default:
        return EvtRes_UnknownError;
    }
}

} // namespace ModelSrv_vst_kelta_keltb
