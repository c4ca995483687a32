// The read side of the work client: lists, records, names, voice sums,
// free numbers, keybanks, sizes, related files, category prefixes and the
// values the server keeps.
#include "servers/contsrv/clients/Work.h"

#include "servers/contsrv/clients/ContentEvents.h"
#include "servers/contsrv/clients/ContentRequest.h"
#include "servers/contsrv/clients/ModelValues.h"
#include "servers/contsrv/files/ContResult.h"

#include <cstring>

namespace ContSrv_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPartId_Void;
namespace Values = ModelValues;

namespace {

// Copies one preset element into a content record. strnlen stops at the size of each array, so a
// name that fills its field with no terminating zero is still read no further than that field. The
// last member, the related files, stays empty for presets.
_ContentInfo presetRecord(PresetContentsTable& table, uint16_t index)
{
    _PresetContentInfo entry;
    table.get(entry, index, false);
    return {entry.number, std::string(entry.contentName, strnlen(entry.contentName, sizeof entry.contentName)),
            std::string(entry.fileName, strnlen(entry.fileName, sizeof entry.fileName)), entry.favoriteFlag, {}};
}

} // namespace

// Picks the tables by type and appends their records to list, which is not cleared here. An
// unknown type returns ContRes_DoNothing and leaves the list as it was.
uint32_t Work::getContentInfoList(uint32_t type, std::vector<_ContentInfo>& list)
{
    ContentsServiceModel* contents = model();
    if (!contents)
        return ContRes_ModelError;
    struct Source {
        bool withFree;
        uint16_t first;
    };
    // The default, no free slots and a start at slot 0, stands for multi templates, masters,
    // patterns, songs and remotes, whose cases only break. Performances, arpeggios and waveforms
    // replace it.
    Source source{false, 0};
    switch (type) {
    case ContType_Voice:
        // Preset voices go in ahead of the user's. The result returned is that of the user part
        // alone, so after a failure there the list already holds the presets.
        getPresetContentInfoList(contents->presetVoices, list);
        return getVoiceInfoListForWork(contents->userVoices, list);
    case ContType_PresetWaveform:
    case ContType_PresetArpeggio:
    case ContType_PresetSong:
    case ContType_PresetPattern:
    case ContType_PresetMultiTemplate:
    case ContType_InitialMultiTemplate:
        getPresetContentInfoList(*presetTable(type), list);
        return ContRes_Success;
    case ContType_Performance:
    case ContType_Arpeggio:
        source = {true, 0};
        break;
    case ContType_Waveform:
        // The dummy waveform 0 is never listed.
        source = {true, 1};
        break;
    case ContType_MultiTemplate:
    case ContType_Master:
    case ContType_Pattern:
    case ContType_Song:
    case ContType_Remote:
        break;
    default:
        return ContRes_DoNothing;
    }
    return Interface::getContentInfoList(*userTable(type), list, source.withFree, source.first, ModelPartId_Void);
}

void Work::getPresetContentInfoList(PresetContentsTable& table, std::vector<_ContentInfo>& list)
{
    for (uint16_t i = 0; i < table.getElementSum(); ++i)
        list.push_back(presetRecord(table, i));
}

// Resolves a content number to a slot and fills info from the preset table or the user table. An
// empty user slot, or a voice number without a slot, still gets a usable record along with
// ContRes_EmptyContent. Other types whose number has no slot return ContRes_DoNothing with info
// untouched.
uint32_t Work::getContentInformation(uint32_t type, uint32_t number, _ContentInfo& info)
{
    PresetContentsTable* table = nullptr;
    // table decides how id is read: if it is set, id indexes that preset table, and if it stays
    // null, id is a slot of the user table.
    uint16_t id = getContentId(type, number, &table);
    uint32_t result;
    if (id != ModelPartId_Void && table) {
        info = presetRecord(*table, id);
        return ContRes_Success;
    }
    if (id != ModelPartId_Void) {
        // The base method takes the slot id, whereas this one takes a content number. Without the
        // qualifier the call would come back here and resolve the slot as if it were a number.
        result = Interface::getContentInformation(type, id, info);
    } else if (type == ContType_Voice) {
        // A voice number that has no slot counts as empty, not as an error. It borrows the first
        // mixing slot, because getEmptyContnetName needs a slot id to choose the placeholder name.
        result = ContRes_EmptyContent;
        id = firstMixingSlot();
    } else {
        return ContRes_DoNothing;
    }
    // Both kinds of empty content meet here. The record carries the number the caller asked for,
    // not the slot, and no favourite flag or related files from earlier use of info remain.
    if (result == ContRes_EmptyContent) {
        info.name = getEmptyContnetName(type, id);
        info.number = number;
        info.fileName.clear();
        createDataFilename(type, number, info.fileName);
        info.favoriteFlag = 0;
        info.relatedFiles.clear();
    }
    return result;
}

// Follows the same path as getContentInformation, with one more case for the dummy waveform. An
// empty content gives its placeholder name and ContRes_EmptyContent, so callers can show name
// although the result is not ContRes_Success.
uint32_t Work::getContentName(uint32_t type, uint32_t number, std::string& name)
{
    PresetContentsTable* table = nullptr;
    uint16_t id = getContentId(type, number, &table);
    uint32_t result;
    if (id != ModelPartId_Void && table) {
        name = presetRecord(*table, id).name;
        return ContRes_Success;
    }
    if (id != ModelPartId_Void) {
        // The dummy waveform is read straight from slot 0 when its number resolves to no id.
        // Without a model the test fails before slot 0 is touched, and the call ends in
        // ContRes_DoNothing.
        result = Interface::getContentName(type, id, name);
    } else if (type == ContType_Waveform && number == ContentNumber_DummyWaveform && model()) {
        name = Values::readText(model()->userWaveforms[0].contentName);
        return ContRes_Success;
    } else if (type == ContType_Voice) {
        result = ContRes_EmptyContent;
        id = firstMixingSlot();
    } else {
        return ContRes_DoNothing;
    }
    if (result == ContRes_EmptyContent)
        name = getEmptyContnetName(type, id);
    return result;
}

// Goes from the owning content to the voice number at index, then to that voice's user slot and
// its name. A content without a slot, or an index without a voice number, returns
// ContRes_DoNothing and leaves name alone. A voice number that has no user slot is treated like an
// empty voice.
uint32_t Work::sequencerVoiceName(bool mixing, uint32_t type, uint32_t number, uint32_t index, std::string& name)
{
    if (ownerId(type, number) == ModelPartId_Void)
        return ContRes_DoNothing;
    uint32_t voice = mixing ? getMixingVoiceNumber(type, number, index) : getSampleVoiceNumber(type, number, index);
    if (voice == ContentNumber_Void)
        return ContRes_DoNothing;
    // Only ContRes_EmptyContent falls through; success and real errors return at once. The
    // placeholder is then made from the first slot of the mixing or sample range, not from the
    // voice's own id.
    if (const uint16_t id = userVoiceId(voice); id != ModelPartId_Void) {
        const uint32_t result = Interface::getContentName(ContType_Voice, id, name);
        if (result != ContRes_EmptyContent)
            return result;
    }
    name = getEmptyContnetName(ContType_Voice, mixing ? firstMixingSlot() : firstSampleSlot());
    return ContRes_EmptyContent;
}

uint32_t Work::getMixingVoiceName(uint32_t type, uint32_t number, uint32_t part, std::string& name)
{
    return sequencerVoiceName(true, type, number, part, name);
}

uint32_t Work::getSampleVoiceName(uint32_t type, uint32_t number, uint32_t index, std::string& name)
{
    return sequencerVoiceName(false, type, number, index, name);
}

// Asks the server for the sum and waits for the reply. capacity is computed locally before
// sending, so it is set even when the request fails, while used is then left unchanged.
uint32_t Work::getMixingVoiceSumSync(uint64_t& used, uint64_t& capacity)
{
    capacity = getMixingVoiceCapacity(0);
    ContentRequest request;
    const uint32_t sent = request.sendSync(*this, EvtTyp_GetSequencerVoiceSum);
    if (sent != ContRes_Success)
        return sent;
    const uint32_t result = request.readU32();
    // The reply holds the result and then two 64-bit values. The first must be read and dropped,
    // or used would receive it instead of the second.
    request.readU64();
    used = request.readU64();
    return result;
}

// One query delivers both sums and mixing selects which to report. ContentNumber_All asks for the
// total over all owners, with type 0 for the capacity and ContentNumber_Void for the sum;
// otherwise the query covers one content. used is written even when the result is a failure.
uint32_t Work::sequencerVoiceSum(bool mixing, uint32_t type, uint32_t number, uint64_t& used, uint64_t& capacity)
{
    unsigned long mixingSum = 0;
    unsigned long sampleSum = 0;
    uint32_t result;
    if (number == ContentNumber_All) {
        capacity = mixing ? getMixingVoiceCapacity(0) : getSampleVoiceCapacity(0);
        result = getSequencerVoiceSum(mixingSum, sampleSum, ContentNumber_Void);
    } else {
        capacity = mixing ? getMixingVoiceCapacity(type) : getSampleVoiceCapacity(type);
        result = getSequencerVoiceSum(mixingSum, sampleSum, type, number);
    }
    used = mixing ? mixingSum : sampleSum;
    return result;
}

uint32_t Work::getMixingVoiceSum(uint32_t type, uint32_t number, uint64_t& used, uint64_t& capacity)
{
    return sequencerVoiceSum(true, type, number, used, capacity);
}

uint32_t Work::getSampleVoiceSum(uint32_t type, uint32_t number, uint64_t& used, uint64_t& capacity)
{
    return sequencerVoiceSum(false, type, number, used, capacity);
}

// Passes a list of one element through the list form of the query. index is written only on
// success, so a caller's value survives a failure.
uint32_t Work::getUnusedSampleVoiceNumber(uint32_t type, uint32_t number, uint32_t& index)
{
    std::vector<uint32_t> list(1, 0);
    const uint32_t result = Interface::getUnusedSampleVoiceNumber(type, number, list);
    if (result == ContRes_Success)
        index = list.front();
    return result;
}

uint32_t Work::getUnusedSampleVoiceNumberList(uint32_t type, uint32_t number, std::vector<uint32_t>& list)
{
    return Interface::getUnusedSampleVoiceNumber(type, number, list);
}

// The search starts at slot 1 because slot 0 is the dummy waveform. The slot found is itself the
// returned number; no model or no free slot gives ContentNumber_Void.
uint32_t Work::getUnusedWaveformNumber()
{
    if (!model())
        return ContentNumber_Void;
    const uint16_t id = getUnusedContentId(model()->userWaveforms, 1, ModelPartId_Void);
    return id == ModelPartId_Void ? ContentNumber_Void : id;
}

// Fetches the keybanks of one waveform from the server. If sending fails, list keeps its old
// content; once a reply has come it is replaced, even when the result in the reply is a failure.
uint32_t Work::getKeybankList(uint32_t waveform, std::vector<_KeybankListElement>& list)
{
    ContentRequest request;
    request.u32(waveform);
    const uint32_t sent = request.sendSync(*this, EvtTyp_RequestKeybankList);
    if (sent != ContRes_Success)
        return sent;
    const uint32_t result = request.readU32();
    const uint16_t count = request.readU16();
    // These 16 bits are unused but must be consumed to reach the first keybank. Each keybank then
    // takes 16 bytes: six single bytes, two 32-bit values and two flag bytes, so the reads below
    // must keep their order.
    request.readU16();
    list.clear();
    for (uint16_t i = 0; i < count; ++i) {
        _KeybankListElement keybank;
        keybank.lowestKey = request.readU8();
        keybank.highestKey = request.readU8();
        keybank.lowestVelocity = request.readU8();
        keybank.highestVelocity = request.readU8();
        keybank.centerKey = request.readU8();
        keybank.channels = request.readU8();
        keybank.sampleRate = request.readU32();
        keybank.sampleLength = request.readU32();
        keybank.firstFlag = request.readU8() != 0;
        keybank.secondFlag = request.readU8() != 0;
        list.push_back(keybank);
    }
    return result;
}

// Both sizes come from the reply, whatever result it carries. They stay unchanged only when the
// request could not be sent.
uint32_t Work::getContentsSize(uint32_t type, uint64_t& used, uint64_t& capacity)
{
    ContentRequest request;
    request.u32(type);
    const uint32_t sent = request.sendSync(*this, EvtTyp_RequestContentsSize);
    if (sent != ContRes_Success)
        return sent;
    const uint32_t result = request.readU32();
    used = request.readU64();
    capacity = request.readU64();
    return result;
}

// Appends the file name of each number that has a slot. Numbers without one are skipped, so names
// may be shorter than numbers and need not match it by index: three numbers with the middle one
// unknown give two names. The first failing file name ends the loop, and names added before it
// stay.
uint32_t Work::getRelatedFileNames(uint32_t type, std::vector<uint32_t>& numbers, std::vector<std::string>& names)
{
    for (uint32_t& number : numbers) {
        const uint16_t id = ownerId(type, number);
        if (id == ModelPartId_Void)
            continue;
        std::string name;
        if (const uint32_t result = getFilename(type, id, name); result != ContRes_Success)
            return result;
        names.push_back(name);
    }
    return ContRes_Success;
}

// Puts one or two category codes before the name. A code is main * 16 + sub, so main 2 and sub 3
// give "35:". A sub of 0xFFFFFFFF counts as 0, and a main2 of 0xFFFFFFFF leaves out the second
// code.
uint32_t Work::addCategoryString(std::string& name, uint32_t main1, uint32_t sub1, uint32_t main2, uint32_t sub2)
{
    const auto code = [](uint32_t main, uint32_t sub) {
        return std::to_string(main * 16 + (sub == 0xFFFFFFFF ? 0 : sub)) + ":";
    };
    std::string prefixed = code(main1, sub1);
    if (main2 != 0xFFFFFFFF)
        prefixed += code(main2, sub2);
    // Everything up to the last colon is dropped first, so repeated calls replace the codes and do
    // not pile them up: "35:18:Grand" with main 1, sub 0 and no second category becomes
    // "16:Grand".
    const size_t colon = name.rfind(':');
    prefixed += colon == std::string::npos ? name : name.substr(colon + 1);
    name = prefixed;
    return ContRes_Success;
}

// This reply has no result field of its own, so the send result is returned and number is written
// only on success.
uint32_t Work::getLastSampleVoice(uint32_t& number)
{
    ContentRequest request;
    const uint32_t sent = request.sendSync(*this, EvtTyp_RequestLastSampleVoice);
    if (sent == ContRes_Success)
        number = request.readU32();
    return sent;
}

// Sent without waiting for an answer: the return value tells how the sending went, not what the
// server did with the number.
uint32_t Work::setLastSampleVoice(uint32_t number)
{
    return ContentRequest().u32(number).sendAsync(*this, EvtTyp_SetLastSampleVoice);
}

// A failed request reads as false, the same as a cleared flag. The && keeps the reply from being
// read unless the sending succeeded.
bool Work::getLoadSaveFlag()
{
    ContentRequest request;
    return request.sendSync(*this, EvtTyp_RequestLoadSaveFlag) == ContRes_Success && request.readU8() != 0;
}

// Stops at the first version that fails. Strings fetched before it stay filled in, and later ones
// are not touched.
uint32_t Work::getVersionStrings(std::string& firmware, std::string& kernel, std::string& contents)
{
    if (const uint32_t result = getFirmwareVersion(firmware); result != ContRes_Success)
        return result;
    if (const uint32_t result = getKernelVersion(kernel); result != ContRes_Success)
        return result;
    return getContentsVersion(contents);
}

uint32_t Work::getVersionValue(uint8_t& value)
{
    return getIdentifyVersion(value);
}

} // namespace ContSrv_vst_kelta_keltb
