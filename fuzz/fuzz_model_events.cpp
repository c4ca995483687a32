#include "fuzz/ModelTreeFuzz.h"
#include "fuzz/QuietErrors.h"
#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/MemoryHolder.h"

using namespace ModelTreeFuzz;

namespace {

constexpr uint32_t ModelEventTypes[] = {
    ModelRoot::EvtTyp_Model_Set,
    ModelRoot::EvtTyp_Model_Get,
    ModelRoot::EvtTyp_Model_Subscribe,
    ModelRoot::EvtTyp_Model_CompleteSubscribe,
    ModelRoot::EvtTyp_Model_Unsubscribe,
    ModelRoot::EvtTyp_Model_RequestUpdate,
    ModelRoot::EvtTyp_Model_Update,
    ModelRoot::EvtTyp_Model_Initialize,
    ModelRoot::EvtTyp_Model_IncreaseToServer,
    ModelRoot::EvtTyp_Model_IncreaseToClient,
    ModelRoot::EvtTyp_Model_DecreaseToServer,
    ModelRoot::EvtTyp_Model_DecreaseToClient,
    ModelRoot::EvtTyp_Model_SerializeToMemory,
    ModelRoot::EvtTyp_Model_SerializeToHolder,
    ModelRoot::EvtTyp_Model_SerializeToString,
    ModelRoot::EvtTyp_Model_DeserializeFromMemory,
    ModelRoot::EvtTyp_Model_DeserializeFromHolder,
    ModelRoot::EvtTyp_Model_DeserializeFromString,
    ModelRoot::EvtTyp_Model_RequestDeserializeFromHolder,
    ModelRoot::EvtTyp_Model_ChildIds,
    ModelRoot::EvtTyp_Model_ChildNames,
    ModelRoot::EvtTyp_Model_MemorySize,
    ModelRoot::EvtTyp_Model_ElementSum,
    ModelRoot::EvtTyp_Model_ElementNames,
};
constexpr uint8_t RawTypes = 200;

// An index into the model event types; from 200 on the type is the byte less 200.
uint32_t eventType(uint8_t choice)
{
    constexpr size_t known = sizeof ModelEventTypes / sizeof ModelEventTypes[0];
    return choice >= RawTypes ? choice - RawTypes : ModelEventTypes[choice % known];
}

} // namespace

// A served tree and a client of it exchange model events whose bodies come
// from the input: sent to the server as the client sends them, and back to
// the client as the server sends them, through the direct carrier.
//
// Input: the tree byte, then per event a flags byte (bit 0: to the client;
// bit 1: the body holds its own part path, else the path is walked from the
// input), a type byte, the walked path, a 16-bit body length and the body.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using EvtSrv_vst_kelta_keltb::MemoryHolder;
    FuzzBytes input(data, size);
    const uint8_t kind = input.byte();
    ServedTree served(kind);
    ModelRoot& server = served.root();
    ModelRoot& client = served.client(kind);
    if (server.getPortInfos().empty())
        __builtin_trap();
    const uint32_t clientPort = server.getPortInfos().begin()->second.portIndex;

    for (int events = 0; !input.empty() && events < 64; ++events) {
        const uint8_t flags = input.byte();
        const uint32_t type = eventType(input.byte());
        const bool toClient = (flags & 1) != 0;
        ModelRoot& receiver = toClient ? client : server;
        MemoryHolder in(MemoryHolder::PayloadSize_Default);
        MemoryHolder out(MemoryHolder::PayloadSize_Default);
        if ((flags & 2) == 0)
            receiver.setChildPart(pickPart(receiver, input), in);
        const std::string body = input.take(input.word());
        in.writeBytes(body.data(), static_cast<unsigned int>(body.size()));
        if (toClient)
            server.sendEventToClient(clientPort, type, &in, &out, EvtSrv_vst_kelta_keltb::EvtBehave_Void);
        else
            client.sendEventToServer(type, &in, &out, EvtSrv_vst_kelta_keltb::EvtBehave_Void);
    }
    return 0;
}
