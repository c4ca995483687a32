// The work client: construction, the voice maps, content-id resolution,
// the server's events and the registered callbacks.
#include "servers/contsrv/clients/Work.h"

#include "servers/contsrv/clients/ContentEvents.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/evtsrv/Convertor.h"
#include "servers/evtsrv/EvtResult.h"

namespace ContSrv_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPartId_Void;

namespace {

// Bits 8 to 23 mark a click voice and the low byte is its table index: 0xFF0005 masked gives
// 0xFF0000, so it is click voice 5.
constexpr uint32_t ClickVoiceMask = 0xFFFF00;
constexpr uint32_t ClickVoiceBits = 0xFF0000;

uint32_t readU32(MemoryHolder& in)
{
    uint32_t value = 0;
    in.read(value);
    return value;
}

std::string readText(MemoryHolder& in)
{
    std::string value;
    EvtSrv_vst_kelta_keltb::Convertor::decode(in, value);
    return value;
}

// The preset types form two separate ranges of values, so both must be tested.
bool isPresetType(uint32_t type)
{
    return (type >= ContType_PresetWaveform && type <= ContType_PresetPattern) ||
           (type >= ContType_PresetSongMulti && type <= ContType_InitialMultiTemplate);
}

// The preset table of a preset content type, or nullptr.
PresetContentsTable* presetTableOf(ContentsServiceModel& model, uint32_t type)
{
    switch (type) {
    case ContType_PresetWaveform:
        return &model.presetWaveforms;
    case ContType_PresetArpeggio:
        return &model.presetArpeggios;
    case ContType_PresetSong:
    case ContType_PresetSongMulti:
        return &model.presetSongs;
    case ContType_PresetPattern:
        return &model.presetPatterns;
    case ContType_PresetMultiTemplate:
        return &model.presetMultiTemplates;
    case ContType_InitialMultiTemplate:
        return &model.initialMultiTemplates;
    default:
        return nullptr;
    }
}

} // namespace

// Without a model the constructor returns early: the directories are set, but the voice map stays
// empty and voice numbers are not subscribed.
Work::Work(EventPortManager* manager, const char* clientName) : Interface(manager, clientName)
{
    getWorkDirectory(mWorkDirectory);
    getPresetDirectory(mPresetDirectory);
    getStorageDirectory(mStorageDirectory);
    ContentsServiceModel* contents = model();
    if (!contents)
        return;
    PresetContentsTable& presets = contents->presetVoices;
    for (uint16_t i = 0; i < presets.getElementSum(); ++i) {
        _PresetContentInfo entry;
        presets.get(entry, i, false);
        // The index must stay below 0x8000 to leave the flag bit free; index 5 is stored as
        // 0x8005. Since emplace keeps the first entry, a voice reported later under a preset's
        // number does not replace it.
        mVoiceIdMap.emplace(entry.number, static_cast<uint16_t>(PresetVoiceFlag | i));
    }
    subscribeVoiceNumbers();
}

Work::~Work() = default;

void Work::registerCallbackFunction(void (*fn)(uint32_t, void*), void* data)
{
    mCallbacks.emplace_back(fn, data);
}

void Work::deregisterCallbackFunction(void* data)
{
    std::erase_if(mCallbacks, [data](const _callback_func_t& entry) { return entry.second == data; });
}

unsigned int Work::receiveMain(const char*, unsigned int type, MemoryHolder* in, MemoryHolder*)
{
    // Stands in for an absent payload, so the cases below can read without a null check.
    MemoryHolder empty(MemoryHolder::Header_Size);
    MemoryHolder& payload = in ? *in : empty;
    switch (type) {
    case EvtTyp_PostLoadSystem:
        // The joined path is a temporary, so a hook that needs the text after it returns must copy
        // it. The same holds for the two chain hooks.
        postLoadSystem((mWorkDirectory + "system.sys").c_str(), readU32(payload));
        break;
    case EvtTyp_PostLoadSongChain:
        postLoadSongChain((mWorkDirectory + "songchain.sch").c_str());
        break;
    case EvtTyp_PostLoadSeqChain:
        postLoadSeqChain((mWorkDirectory + "seqchain.sqc").c_str());
        break;
    case EvtTyp_PostLoadSongPattern:
        postLoadSongPattern(readU32(payload));
        break;
    case EvtTyp_PostLoadWaveform:
        postLoadWaveform();
        break;
    case EvtTyp_PostLoadArpeggio:
        postLoadArpeggio();
        break;
    case EvtTyp_LoadSongFromSmf:
    case EvtTyp_LoadPatternFromSmf:
    case EvtTyp_SaveSongToSmf:
    case EvtTyp_SavePatternToSmf: {
        // The four events share one layout and each read moves on through the payload, so the
        // fields must be taken in this order. The last one is read for songs too, though only the
        // pattern hooks receive it.
        const uint32_t port = readU32(payload);
        const uint32_t request = readU32(payload);
        const std::string path = readText(payload);
        const uint32_t number = readU32(payload);
        const uint32_t further = readU32(payload);
        if (type == EvtTyp_LoadSongFromSmf)
            loadSongFromSmf(port, request, path.c_str(), number);
        else if (type == EvtTyp_LoadPatternFromSmf)
            loadPatternFromSmf(port, request, path.c_str(), number, further);
        else if (type == EvtTyp_SaveSongToSmf)
            saveSongToSmf(port, request, path.c_str(), number);
        else
            savePatternToSmf(port, request, path.c_str(), number, further);
        break;
    }
    case EvtTyp_UpdateContents: {
        const uint32_t contentType = readU32(payload);
        // A callback may register or deregister others: walk a copy.
        const std::vector<_callback_func_t> callbacks = mCallbacks;
        // An entry that an earlier callback deregisters is still called from the copy, so its data
        // must stay valid until this loop ends.
        for (const auto& [fn, data] : callbacks)
            fn(contentType, data);
        break;
    }
    case EvtTyp_CheckCopyVoiceInMultiStore:
        postCopyVoiceInMultiStore();
        break;
    default:
        break;
    }
    // Events without a case are answered with success as well.
    return EvtSrv_vst_kelta_keltb::EvtRes_Success;
}

uint32_t Work::updateVoiceIncrease(uint16_t id, uint32_t number)
{
    Interface::updateVoiceIncrease(id, number);
    // The pair is added only if the map took the number. If the number already belongs to slot 3
    // and is reported for slot 4, the map keeps slot 3 and no pair for slot 4 may appear, or the
    // two containers would disagree.
    if (mVoiceIdMap.emplace(number, id).second && id < PresetVoiceFlag)
        mUserVoiceNumbers.emplace(id, number);
    return ContRes_Success;
}

uint32_t Work::updateVoiceDecrease(uint16_t id)
{
    const _ContentsSizeTable& sizes = sizeTable();
    // Slots are laid out as normal, drum, mixing, then sample voices. With capacities 100, 20, 50
    // and 30, first is 120 and end is 200, so only slots 120 to 199 are released and other ids
    // change nothing.
    const auto first = static_cast<uint16_t>(sizes.normalVoiceCapacity + sizes.drumVoiceCapacity);
    const auto end = static_cast<uint16_t>(first + sizes.mixingVoiceCapacity + sizes.sampleVoiceCapacity);
    if (id < first || id >= end)
        return ContRes_Success;
    Interface::updateVoiceDecrease(id);
    // The slot's lowest number goes, as the walk of the map in number order met it first.
    const auto lowest = mUserVoiceNumbers.lower_bound({id, 0});
    // lower_bound may land on a later slot when this one has no number, hence the slot check. With
    // pairs (130, 70) and (130, 90), number 70 goes and 90 stays.
    if (lowest != mUserVoiceNumbers.end() && lowest->first == id)
        eraseVoiceId(mVoiceIdMap.find(lowest->second));
    return ContRes_Success;
}

void Work::eraseVoiceId(std::map<uint32_t, uint16_t>::iterator entry)
{
    if (entry == mVoiceIdMap.end())
        return;
    // The pair is built from the map entry, so it must go before the entry is erased. For a preset
    // voice there is no pair and this erases nothing.
    mUserVoiceNumbers.erase({entry->second, entry->first});
    mVoiceIdMap.erase(entry);
}

bool Work::removeUserVoiceId(uint32_t number)
{
    // The lookup uses the base's map, not mVoiceIdMap, which the caller must clean up itself.
    const auto found = voiceNumberMap().find(number);
    if (found == voiceNumberMap().end())
        return false;
    const _ContentsSizeTable& sizes = sizeTable();
    const uint16_t first = static_cast<uint16_t>(sizes.normalVoiceCapacity + sizes.drumVoiceCapacity);
    const uint16_t end = static_cast<uint16_t>(first + sizes.mixingVoiceCapacity + sizes.sampleVoiceCapacity);
    if (found->second < first || found->second >= end)
        return false;
    // The base version is named explicitly because the override would also drop the slot's lowest
    // number from mVoiceIdMap, which need not be the number asked for.
    Interface::updateVoiceDecrease(found->second);
    return true;
}

// The table pointer is written only when a preset or click voice resolves, so a caller that uses
// it to tell presets from user slots must set it to null first.
uint16_t Work::getContentId(uint32_t type, uint32_t& number, PresetContentsTable** table)
{
    if (number == ContentNumber_Void)
        return ModelPartId_Void;
    ContentsServiceModel* contents = model();
    if (type == ContType_Voice) {
        number = getVoiceContentNumber(number);
        if (const auto found = mVoiceIdMap.find(number); found != mVoiceIdMap.end()) {
            if (found->second < PresetVoiceFlag)
                return found->second;
            // Without a table to hand back, preset index 5 would look the same as user slot 5, so
            // the lookup is refused.
            if (!table || !contents)
                return ModelPartId_Void;
            *table = &contents->presetVoices;
            return static_cast<uint16_t>(found->second & ~PresetVoiceFlag);
        }
        // A click voice index beyond its table names no voice.
        if ((number & ClickVoiceMask) != ClickVoiceBits || !table || !contents ||
            (number & 0xFF) >= contents->clickVoices.getElementSum())
            return ModelPartId_Void;
        *table = &contents->clickVoices;
        return static_cast<uint16_t>(number & 0xFF);
    }
    if (isPresetType(type)) {
        PresetContentsTable* preset = presetTable(type);
        if (!table || !preset)
            return ModelPartId_Void;
        // Arpeggio 1 is table index 0. Zero is refused before the decrement could wrap it, and as
        // the caller's own number is lowered, it must not be resolved a second time.
        if (type == ContType_PresetArpeggio) {
            if (number == 0)
                return ModelPartId_Void;
            --number;
        }
        if (number >= preset->getElementSum())
            return ModelPartId_Void;
        *table = preset;
        return static_cast<uint16_t>(number);
    }
    return Interface::getContentId(type, number);
}

PresetContentsTable* Work::presetTable(uint32_t type) const
{
    return model() ? presetTableOf(*model(), type) : nullptr;
}

uint16_t Work::userVoiceId(uint32_t& number)
{
    if (number == ContentNumber_Void)
        return ModelPartId_Void;
    number = getVoiceContentNumber(number);
    const auto found = mVoiceIdMap.find(number);
    // A preset voice gives ModelPartId_Void here, unlike in getContentId, because its flagged id
    // is not a user slot.
    return found != mVoiceIdMap.end() && found->second < PresetVoiceFlag ? found->second : ModelPartId_Void;
}

uint16_t Work::ownerId(uint32_t type, uint32_t& number)
{
    // These types answer ModelPartId_Void at once, without asking the base.
    if (number == ContentNumber_Void || type == ContType_System || type == ContType_PresetSongMulti ||
        type == ContType_PresetMultiTemplate || type == ContType_InitialMultiTemplate)
        return ModelPartId_Void;
    if (type == ContType_Voice)
        return userVoiceId(number);
    return Interface::getContentId(type, number);
}

void Work::forgetRemovedVoice(uint32_t number)
{
    if (number != ContentNumber_All) {
        // The base's map decides first: normal, drum and unknown voices return false and keep
        // their entry in mVoiceIdMap.
        if (removeUserVoiceId(number))
            eraseVoiceId(mVoiceIdMap.find(number));
        return;
    }
    // The numbers are collected before anything is removed, because erasing an entry would
    // invalidate the iterator of a loop over the map. Preset voices are left out.
    std::vector<uint32_t> users;
    for (const auto& [voice, id] : mVoiceIdMap)
        if (id < PresetVoiceFlag)
            users.push_back(voice);
    for (uint32_t voice : users)
        forgetRemovedVoice(voice);
}

} // namespace ContSrv_vst_kelta_keltb
