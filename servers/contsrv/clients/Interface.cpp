// The content-service interface: construction on either side, the
// connection reply, and the slot helpers the other parts share.
#include "servers/contsrv/clients/Interface.h"

#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/formats/Configuration.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EvtResult.h"

#include <string>

namespace ContSrv_vst_kelta_keltb {

using EvtSrv_vst_kelta_keltb::EvtRes_Success;
using ModelSrv_vst_kelta_keltb::ModelPartId_Void;
using ModelSrv_vst_kelta_keltb::ModelPartIndex_All;

namespace {

// The preset index files whose entry counts fill size-table fields 12-19.
constexpr const char* PresetIndexFiles[] = {"click_voice.cfg", "voice.cfg",    "waveform.cfg", "arpeggio.cfg",
                                            "pattern.cfg",     "song.cfg",     "template.cfg", "inittemplate.cfg"};

} // namespace

// Handles a change of a slot's contentNumber leaf, whose parent is the Content node with the slot
// index as its id. Only the new value is seen: a slot going from one number straight to another is
// reported as an increase with no decrease before it.
void Interface::VoiceContentNumberUpdater::update(ModelPart* part, const unsigned int& value, uint16_t)
{
    ModelPart* content = part->getParentNode();
    if (!content)
        return;
    if (value == ContentNumber_Void)
        m_owner.updateVoiceDecrease(content->getId());
    else
        m_owner.updateVoiceIncrease(content->getId(), value);
}

Interface::Interface(EventPortManager* manager, uint16_t multiTemplateCapacity, uint16_t masterCapacity,
                     uint16_t performanceCapacity, uint16_t normalVoiceCapacity, uint16_t drumVoiceCapacity,
                     uint16_t mixingVoiceCapacity, uint16_t sampleVoiceCapacity, uint16_t waveformCapacity,
                     uint16_t arpeggioCapacity, uint16_t patternCapacity, uint16_t songCapacity,
                     uint16_t remoteCapacity, const char* presetDirectory, bool localServer)
    : EventPort(manager), m_serverSide(1)
{
    // The order must match fields 0 to 11 of _ContentsSizeTable, as the values are copied by
    // position.
    const uint16_t capacities[] = {multiTemplateCapacity, masterCapacity,      performanceCapacity,
                                   normalVoiceCapacity,   drumVoiceCapacity,   mixingVoiceCapacity,
                                   sampleVoiceCapacity,   waveformCapacity,    arpeggioCapacity,
                                   patternCapacity,       songCapacity,        remoteCapacity};
    for (size_t i = 0; i < std::size(capacities); ++i)
        m_sizeTable.field(i) = capacities[i];
    const std::string contents = std::string(presetDirectory ? presetDirectory : "") + "/contents/";
    // Filling continues at field 12: click_voice.cfg gives clickVoiceSum, and the eighth file
    // gives initialMultiTemplateSum at field 19. The count starts at 0 for each file, so one that
    // yields no count can't inherit the previous file's number.
    for (size_t i = 0; i < std::size(PresetIndexFiles); ++i) {
        uint16_t count = 0;
        ConfigurationEntrySum_vst_kelta_keltb((contents + PresetIndexFiles[i]).c_str(), count);
        m_sizeTable.field(std::size(capacities) + i) = count;
    }
    // The size table has to be complete by now, because receiveConnection sends it to connecting
    // clients and the model takes its table lengths from it.
    makePublic(PortName, nullptr);
    m_model = new ContentsServiceModel(manager, m_sizeTable);
    if (localServer)
        m_model->startAsLocalServer(ModelName, true);
    else
        m_model->startAsServer(ModelName, true, nullptr);
}

Interface::Interface(EventPortManager* manager, const char* address) : EventPort(manager)
{
    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    // A failed connection leaves the object without a model, which is why methods such as
    // userTable test m_model first.
    if (connect(PortName, address, &holder, &holder, EvtSrv_vst_kelta_keltb::ConBehave_Void) != EvtRes_Success)
        return;
    holder.rewind();
    // The 20 sizes and then the mode byte are read in exactly the order in which receiveConnection
    // writes them.
    for (size_t i = 0; i < _ContentsSizeTable::FieldSum; ++i)
        holder.read(m_sizeTable.field(i));
    uint8_t mode = 0;
    holder.read(mode);
    m_blockSizeMode = mode != 0 ? 1 : 0;
    // A client model found under this name is shared; a new one is made only when the lookup gives
    // none of this type.
    m_model = dynamic_cast<ContentsServiceModel*>(ModelRoot::getModelClientProxy(manager, ModelName));
    if (!m_model) {
        m_model = new ContentsServiceModel(manager, m_sizeTable);
        m_model->startAsClient(ModelName, ModelRoot::CachePeriod_Stop, EvtSrv_vst_kelta_keltb::ConBehave_Void);
    }
}

Interface::~Interface()
{
    if (m_serverSide)
        makeLocal(nullptr);
    else
        disconnect(PortName, nullptr);
    if (m_model) {
        // This must come before the release: it reaches the leaves through m_model, and they refer
        // to an updater that is a member of this object.
        unsubscribeVoiceNumbers();
        ModelRoot::releaseModel(m_model);
    }
}

unsigned int Interface::receiveConnection(const char* client, MemoryHolder* in, MemoryHolder* out)
{
    const unsigned int result = EventPort::receiveConnection(client, in, out);
    setClientPortIndex(getClientPortIndex(client), client);
    if (out) {
        for (size_t i = 0; i < _ContentsSizeTable::FieldSum; ++i)
            out->write(m_sizeTable.field(i));
        out->write(m_blockSizeMode);
    }
    return result;
}

void Interface::setClientPortIndex(uint32_t, const char*) {}

void Interface::subscribeVoiceNumbers()
{
    // The flag makes a repeated call do nothing. It is set only when there is a model, so
    // unsubscribeVoiceNumbers can use m_model after testing the flag alone.
    if (!m_model || m_voiceNumbersSubscribed)
        return;
    m_voiceNumbersSubscribed = true;
    UserContentsTable& voices = m_model->userVoices;
    for (uint16_t slot = 0; slot < voices.size(); ++slot)
        voices[slot].contentNumber.subscribe(&m_voiceNumberUpdater, true, ModelPartIndex_All);
}

void Interface::unsubscribeVoiceNumbers()
{
    if (!m_voiceNumbersSubscribed)
        return;
    m_voiceNumbersSubscribed = false;
    UserContentsTable& voices = m_model->userVoices;
    // The updater is a member: the leaves must not delete it.
    for (uint16_t slot = 0; slot < voices.size(); ++slot)
        voices[slot].contentNumber.unsubscribe(&m_voiceNumberUpdater, false);
}

// Only the user types 1 to 9 have a table here. A preset type such as ContType_PresetSong (12)
// gives null, just as a missing model does.
UserContentsTable* Interface::userTable(uint32_t type) const
{
    if (!m_model)
        return nullptr;
    switch (type) {
    case ContType_MultiTemplate:
        return &m_model->userMultiTemplates;
    case ContType_Master:
        return &m_model->userMasters;
    case ContType_Performance:
        return &m_model->userPerformances;
    case ContType_Voice:
        return &m_model->userVoices;
    case ContType_Waveform:
        return &m_model->userWaveforms;
    case ContType_Arpeggio:
        return &m_model->userArpeggios;
    case ContType_Pattern:
        return &m_model->userPatterns;
    case ContType_Song:
        return &m_model->userSongs;
    case ContType_Remote:
        return &m_model->userRemotes;
    default:
        return nullptr;
    }
}

Content* Interface::contentAt(uint32_t type, uint16_t index) const
{
    UserContentsTable* table = userTable(type);
    // Waveform slot 0 is refused although the table holds it, so usable waveforms start at index
    // 1. In a table of 64 songs, index 63 is the last and 64 gives null.
    if (!table || index >= table->size() || (type == ContType_Waveform && index == 0))
        return nullptr;
    return &(*table)[index];
}

// Voice slots run normal, drum, mixing, sample. With capacities of 100, 20, 30 and 10 this gives
// 120, firstSampleSlot 150 and voiceSlotEnd 160, which is one past the last slot and equals the
// length of userVoices.
uint16_t Interface::firstMixingSlot() const
{
    return static_cast<uint16_t>(m_sizeTable.normalVoiceCapacity + m_sizeTable.drumVoiceCapacity);
}

uint16_t Interface::firstSampleSlot() const
{
    return static_cast<uint16_t>(firstMixingSlot() + m_sizeTable.mixingVoiceCapacity);
}

uint16_t Interface::voiceSlotEnd() const
{
    return static_cast<uint16_t>(firstSampleSlot() + m_sizeTable.sampleVoiceCapacity);
}

bool Interface::isFixedSlot(uint32_t type, uint16_t index) const
{
    // True for a performance at any index and for normal and drum voices. With 100 normal and 20
    // drum voices, voice slot 119 gives true and 120 false. The index is not compared with the
    // table's length.
    return type == ContType_Performance || (type == ContType_Voice && index < firstMixingSlot());
}

} // namespace ContSrv_vst_kelta_keltb
