/*
 * Gives a client access to the parameter models and sends events to the server. A getter returns
 * its cached proxy or creates one: creation first looks for a model already reachable by name, and
 * otherwise starts a client model, for most kinds sized by an answer from the hub. Proxies held in
 * the members belong to this object and are released in its destructor, while those from the
 * create methods belong to the caller.
 */
#include "model/cma/client/ClientInterface.h"

#include "model/cma/client/ClientRequest.h"
#include "model/cma/core/CoreModelServer.h"
#include "model/cma/core/HubJobPort.h"
#include "model/cma/jobs/JobEvents.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MasterParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/RemoteParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "model/cma/trees/WaveParameterModel.h"

#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/modelsrv/ModelConstants.h"
#include "servers/modelsrv/ModelRoot.h"

namespace CMA_vst_kelta_keltb {

using EvtSrv_vst_kelta_keltb::EvtRes_Success;
using ModelSrv_vst_kelta_keltb::ModelRoot;

namespace {

constexpr uint32_t CachePeriod_Stop = 0xFFFFFFFF;
// Valid part numbers are therefore 0 to 15; the voice methods check against this before they index
// the name table.
constexpr uint16_t partSum = 16;
// The sequencer stands when "Sequencer Play/Stop" holds this.
constexpr unsigned char Sequencer_Stop = 252;

} // namespace

// The manager goes to the base port and is also kept here, because proxies are made with it long
// after construction. It has to stay valid for as long as models may still be requested.
ClientInterface::ClientInterface(EventPortManager* manager, const char* name) : EventPort(manager), m_manager(manager)
{
    connect(hubPortName, name, nullptr, nullptr, EvtSrv_vst_kelta_keltb::ConBehave_Void);
}

ClientInterface::~ClientInterface()
{
    // Members never asked for are still null, which destroyClientModel skips. The list names its
    // element type because the pointers are of different classes. The models are released before
    // the port disconnects.
    for (ModelRoot* model : std::initializer_list<ModelRoot*>{m_additional, m_system, m_multi, m_arpeggio, m_remote,
                                                               m_master, m_wave, m_metronome})
        destroyClientModel(model);
    for (auto& [part, voice] : m_voices)
        destroyClientModel(voice);
    disconnect(nullptr, nullptr);
    m_voices.clear();
}

// ---- model proxies ---------------------------------------------------------------------------

void ClientInterface::destroyClientModel(ModelRoot* model)
{
    if (model != nullptr)
        ModelRoot::releaseModel(model);
}

template <typename Model> Model* ClientInterface::served(const char* name)
{
    ModelRoot* root = ModelRoot::getModelClientProxy(m_manager, name);
    if (root == nullptr)
        return nullptr;
    // The name alone does not prove the type. A proxy of another class is given back before null
    // is returned, since the caller never sees it and could not release it.
    if (auto* model = dynamic_cast<Model*>(root))
        return model;
    ModelRoot::releaseModel(root);
    return nullptr;
}

std::vector<uint16_t> ClientInterface::askInfo(uint32_t infoEvent, size_t count)
{
    ClientRequest request(ClientRequest::Command_Run);
    MemoryHolder reply(MemoryHolder::PayloadSize_Default);
    // An empty result means that the request failed, and callers then keep their default sizes.
    // Otherwise there are exactly count entries, so a caller that asks for 3 may index 0 to 2.
    if (request.send(*this, infoEvent, &reply, EvtSrv_vst_kelta_keltb::EvtBehave_BypassSuspend) != EvtRes_Success)
        return {};
    reply.rewind();
    uint32_t result = 0;
    // The reply starts with a 32-bit result; reading it moves the position on to the 16-bit values
    // behind it.
    reply.read(result);
    std::vector<uint16_t> values(count);
    for (uint16_t& value : values)
        reply.read(value);
    return values;
}

template <typename Model, typename... Args> Model* ClientInterface::startClient(const char* name, Args&&... args)
{
    // The caller owns the new model and gives it back through destroyClientModel. Plain new throws
    // rather than returning null, so the result needs no null check.
    auto* model = new Model(m_manager, std::forward<Args>(args)...);
    model->startAsClient(name, CachePeriod_Stop, EvtSrv_vst_kelta_keltb::ConBehave_Void);
    return model;
}

SystemParameterModel* ClientInterface::createClientSystemParameterModel()
{
    constexpr const char* name = "Model_SystemParameter";
    if (auto* model = served<SystemParameterModel>(name))
        return model;
    // These sizes stand if the hub does not answer. An answer replaces three of the five fields by
    // name, and the other two keep their defaults.
    SystemModelSpec spec{1, 1, 2, 1, 1};
    if (std::vector<uint16_t> info = askInfo(EvtTyp_GetInfoFromSystemModel, 3); !info.empty()) {
        spec.audioInputPartSum = info[0];
        spec.microTuningSum = info[1];
        spec.quickSetupSum = info[2];
    }
    return startClient<SystemParameterModel>(name, spec);
}

MasterParameterModel* ClientInterface::createClientMasterParameterModel()
{
    constexpr const char* name = "Model_MasterParameter";
    if (auto* model = served<MasterParameterModel>(name))
        return model;
    MasterModelSpec spec{4};
    if (std::vector<uint16_t> info = askInfo(EvtTyp_GetInfoFromMasterModel, 1); !info.empty())
        spec.zoneSum = info[0];
    return startClient<MasterParameterModel>(name, spec);
}

RemoteParameterModel* ClientInterface::createClientRemoteParameterModel()
{
    constexpr const char* name = "Model_RemoteParameter";
    if (auto* model = served<RemoteParameterModel>(name))
        return model;
    RemoteModelSpec spec{12};
    if (std::vector<uint16_t> info = askInfo(EvtTyp_GetInfoFromRemoteModel, 1); !info.empty())
        spec.controllerSum = info[0];
    return startClient<RemoteParameterModel>(name, spec);
}

MultiParameterModel* ClientInterface::createClientMultiParameterModel()
{
    constexpr const char* name = "Model_MultiParameter";
    if (auto* model = served<MultiParameterModel>(name))
        return model;
    MultiModelSpec spec{1, 1, 2};
    if (std::vector<uint16_t> info = askInfo(EvtTyp_GetInfoFromMultiModel, 3); !info.empty())
        spec = {info[0], info[1], info[2]};
    return startClient<MultiParameterModel>(name, spec);
}

WaveParameterModel* ClientInterface::createClientWaveParameterModel()
{
    constexpr const char* name = "Model_WaveParameter";
    if (auto* model = served<WaveParameterModel>(name))
        return model;
    WaveformModelSpec spec{1, 1, 1};
    if (std::vector<uint16_t> info = askInfo(EvtTyp_GetInfoFromWaveModel, 3); !info.empty())
        spec = {info[0], info[1], info[2]};
    return startClient<WaveParameterModel>(name, spec);
}

VoiceParameterModel* ClientInterface::createClientVoiceParameterModel(uint16_t part)
{
    if (part >= partSum)
        return nullptr;
    if (auto* model = served<VoiceParameterModel>(voiceParameterModelsName[part]))
        return model;
    // The spec wants parts, insertion blocks, elements, so the last two answers change places: an
    // answer of 16, 8, 2 becomes {16, 2, 8}. The default means one part, two insertion blocks and
    // one element.
    VoiceModelSpec spec{1, 2, 1};
    // The hub answers parts, elements, insertion blocks.
    if (std::vector<uint16_t> info = askInfo(EvtTyp_GetInfoFromVoiceModel, 3); !info.empty())
        spec = {info[0], info[2], info[1]};
    return startClient<VoiceParameterModel>(voiceParameterModelsName[part], part, spec);
}

uint16_t ClientInterface::createClientVoiceParameterModel(std::vector<VoiceParameterModel*>& models, uint16_t count)
{
    // Releases whatever the vector still holds, so a reused vector does not leak; it must contain
    // only null pointers or proxies that the caller owns.
    destroyClientVoiceParameterModel(models);
    // The count is capped by the number of parts: asking for 20 yields 16 models, and the return
    // value tells how many there are.
    for (uint16_t part = 0; part < count && part < partSum; ++part)
        models.push_back(createClientVoiceParameterModel(part));
    return static_cast<uint16_t>(models.size());
}

uint16_t ClientInterface::destroyClientVoiceParameterModel(std::vector<VoiceParameterModel*>& models)
{
    for (VoiceParameterModel* model : models)
        destroyClientModel(model);
    // Taken before the clear, which would make it 0; null entries are counted too.
    const auto released = static_cast<uint16_t>(models.size());
    models.clear();
    return released;
}

ArpeggioParameterModel* ClientInterface::createClientArpeggioParameterModel()
{
    constexpr const char* name = "Model_ArpeggioParameter";
    if (auto* model = served<ArpeggioParameterModel>(name))
        return model;
    return startClient<ArpeggioParameterModel>(name);
}

AdditionalParameterModel* ClientInterface::createClientAdditionalParameterModel()
{
    constexpr const char* name = "Model_AdditionalParameter";
    if (auto* model = served<AdditionalParameterModel>(name))
        return model;
    return startClient<AdditionalParameterModel>(name);
}

VoiceParameterModel* ClientInterface::createClientMetronomeParameterModel()
{
    constexpr const char* name = "Model_MetronomeParameter";
    if (auto* model = served<VoiceParameterModel>(name))
        return model;
    // The metronome is a voice model under its own name and part, with a fixed size of one part,
    // two insertion blocks and 8 elements; the hub is not asked.
    return startClient<VoiceParameterModel>(name, MetronomePart, VoiceModelSpec{1, 2, 8});
}

namespace {

template <typename Model, typename Create> Model* cached(Model*& slot, Create&& create)
{
    // The slot is a reference to the member, so the assignment is what fills the cache. If create
    // returns null, the slot stays empty and the next call tries again.
    if (slot == nullptr)
        slot = create();
    return slot;
}

} // namespace

AdditionalParameterModel* ClientInterface::getAddModel()
{
    return cached(m_additional, [this] { return createClientAdditionalParameterModel(); });
}
SystemParameterModel* ClientInterface::getSysModel()
{
    return cached(m_system, [this] { return createClientSystemParameterModel(); });
}
MultiParameterModel* ClientInterface::getMltModel()
{
    return cached(m_multi, [this] { return createClientMultiParameterModel(); });
}
ArpeggioParameterModel* ClientInterface::getArpModel()
{
    return cached(m_arpeggio, [this] { return createClientArpeggioParameterModel(); });
}
MasterParameterModel* ClientInterface::getMstModel()
{
    return cached(m_master, [this] { return createClientMasterParameterModel(); });
}
RemoteParameterModel* ClientInterface::getRmtModel()
{
    return cached(m_remote, [this] { return createClientRemoteParameterModel(); });
}
WaveParameterModel* ClientInterface::getWvfModel()
{
    return cached(m_wave, [this] { return createClientWaveParameterModel(); });
}
VoiceParameterModel* ClientInterface::getMtrModel()
{
    return cached(m_metronome, [this] { return createClientMetronomeParameterModel(); });
}

VoiceParameterModel* ClientInterface::getVceModel(uint16_t part)
{
    // Checked before the lookup, because m_voices[part] adds an entry for a number it does not
    // know yet.
    if (part >= partSum)
        return nullptr;
    VoiceParameterModel*& slot = m_voices[part];
    return cached(slot, [this, part] { return createClientVoiceParameterModel(part); });
}

// ---- sending ---------------------------------------------------------------------------------

uint32_t ClientInterface::sendEvent(bool waitReply, uint32_t eventType, MemoryHolder* args)
{
    // The position may stand at the end after the fields were written; the receiver has to read
    // from the start.
    if (args)
        args->rewind();
    // Without waiting, the return value says only whether the event was sent. With waiting, it is
    // the result from the server's reply, unless the sending itself failed.
    if (!waitReply)
        return sendServerPort(eventType, args, nullptr, EvtSrv_vst_kelta_keltb::EvtBehave_Void);
    // Stands in when the caller passes no arguments, so a waiting event goes out with a bare run
    // command. It stays alive until the call has returned.
    ClientRequest alone(ClientRequest::Command_Run);
    MemoryHolder reply(MemoryHolder::PayloadSize_Default);
    const uint32_t sent = sendServerPort(eventType, args ? args : &alone.record(), &reply,
                                         EvtSrv_vst_kelta_keltb::EvtBehave_Void);
    if (sent != EvtRes_Success)
        return sent;
    reply.rewind();
    uint32_t result = 0;
    reply.read(result);
    return result;
}

uint32_t ClientInterface::reflect(MemoryHolder* message)
{
    // A message no longer than its header has no type to read, so it is refused before the first
    // read.
    if (message == nullptr || message->getUsedSize() <= MemoryHolder::Header_Size)
        return JOB::Result_NoneArgumentBufferError;
    message->rewind();
    uint32_t type = 0;
    message->read(type);
    if (type != EvtTyp_ReflectOfVoice)
        return JOB::Result_Void;
    uint32_t number = 0;
    uint16_t part = 0;
    uint8_t flag = 0;
    // The reads must follow the message's layout: 32-bit type, 32-bit number, 16-bit part, 8-bit
    // flag. The values then go into a fresh request, with the flag reduced to true or false, and
    // no reply is awaited.
    message->read(number);
    message->read(part);
    message->read(flag);
    ClientRequest request(ClientRequest::Command_Run);
    request.field(number).field(part).flag(flag != 0);
    return sendEvent(false, EvtTyp_ReflectOfVoice, &request.record());
}

bool ClientInterface::checkModeCompare()
{
    return getAddModel()->common.param8.value(ADD::CommonParam8::CompareStateFlag) == 1;
}

bool ClientInterface::checkSequencerPlay()
{
    auto& multi = getAddModel()->multi.param8;
    // True means that the sequencer is not running: either its play mode is not enabled, or the
    // play/stop value is 252. With the mode enabled, any other value gives false.
    if (multi.value(ADD::MultiParam8::SequencerPlayModeEnableFlag) == 0)
        return true;
    return multi.value(ADD::MultiParam8::SequencerPlayStop) == Sequencer_Stop;
}

// Defined here out of line, so classes derived from ModelInterface need this unit when they are
// linked.
ModelInterface::~ModelInterface() = default;

} // namespace CMA_vst_kelta_keltb
