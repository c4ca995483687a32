// Copy, removal and undo requests of the work client, with the client-side
// checks: the contents exist, voice numbers are absolute, a copy of all
// voices fits the voice memory, and removed voices leave the maps at once.
#include "servers/contsrv/clients/Work.h"

#include "servers/contsrv/clients/ContentEvents.h"
#include "servers/contsrv/clients/ContentRequest.h"
#include "servers/contsrv/clients/ModelValues.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/File.h"

namespace ContSrv_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPartId_Void;
namespace Values = ModelValues;

namespace {

bool isPresetContent(uint32_t type)
{
    return (type >= ContType_PresetWaveform && type <= ContType_PresetPattern) ||
           (type >= ContType_PresetSongMulti && type <= ContType_InitialMultiTemplate);
}

bool isSongOrPattern(uint32_t type)
{
    return type == ContType_Pattern || type == ContType_Song;
}

// The voice kind whose number range belongs to an owner of the type.
Interface::_VoiceType ownerVoiceType(uint32_t type)
{
    switch (type) {
    case ContType_MultiTemplate:
        return Interface::VoiceType_Multi;
    case ContType_Song:
        return Interface::VoiceType_Song;
    case ContType_Pattern:
        return Interface::VoiceType_Pattern;
    default:
        return static_cast<Interface::_VoiceType>(0);
    }
}

bool owns(uint32_t type)
{
    return type == ContType_MultiTemplate || isSongOrPattern(type);
}

} // namespace

uint32_t Work::copyContent(uint32_t type, uint32_t source, uint32_t destination)
{
    if (source == ContentNumber_Void || isPresetContent(type) || ownerId(type, source) == ModelPartId_Void)
        return ContRes_DoNothing;
    if (type == ContType_Voice) {
        if (destination != ContentNumber_Void)
            destination = getVoiceContentNumber(destination);
        return sendCopyContentSync(type, source, destination);
    }
    if (destination == ContentNumber_Void || Interface::getContentId(type, destination) == ModelPartId_Void)
        return ContRes_DoNothing;
    return sendCopyContentSync(type, source, destination);
}

uint32_t Work::copySequencerVoices(bool mixing, uint32_t sourceType, uint32_t sourceNumber, uint32_t sourceIndex,
                                   uint32_t destinationType, uint32_t destinationNumber, uint32_t destinationIndex)
{
    if (ownerId(sourceType, sourceNumber) == ModelPartId_Void || destinationNumber == ContentNumber_Void ||
        ownerId(destinationType, destinationNumber) == ModelPartId_Void)
        return ContRes_DoNothing;
    const auto voiceNumber = [&](uint32_t type, uint32_t number, uint32_t k) {
        return mixing ? getMixingVoiceNumber(type, number, k) : getSampleVoiceNumber(type, number, k);
    };
    if (sourceIndex != ContentNumber_All && destinationIndex != ContentNumber_All)
        return sendCopyContentSync(ContType_Voice, voiceNumber(sourceType, sourceNumber, sourceIndex),
                                   voiceNumber(destinationType, destinationNumber, destinationIndex));
    ContentsServiceModel* contents = model();
    if (!contents)
        return ContRes_ModelError;
    uint32_t sourceLow = 0, sourceHigh = 0, destinationLow = 0, destinationHigh = 0;
    getVoiceContentNumberLimit(ownerVoiceType(sourceType), sourceNumber, sourceLow, sourceHigh);
    getVoiceContentNumberLimit(ownerVoiceType(owns(destinationType) ? destinationType : sourceType),
                               destinationNumber, destinationLow, destinationHigh);
    // The voices there will be after the copy: the source's stay and are
    // duplicated, the destination's are replaced.
    const uint16_t first = mixing ? firstMixingSlot() : firstSampleSlot();
    const uint16_t end = mixing ? firstSampleSlot() : voiceSlotEnd();
    uint32_t count = 0;
    for (uint16_t id = first; id < end && id < contents->userVoices.size(); ++id) {
        const auto number = Values::read<unsigned int>(contents->userVoices[id].contentNumber);
        if (number == ContentNumber_Void)
            continue;
        if (number >= sourceLow && number <= sourceHigh)
            count += 2;
        else if (!(number >= destinationLow && number <= destinationHigh))
            count += 1;
    }
    const uint32_t limit = mixing ? getMixingVoiceCapacity(0) : getSampleVoiceCapacity(0);
    if (count > limit)
        return mixing ? ContRes_MixingVoiceFull : ContRes_SampleVoiceFull;
    for (uint32_t k = 0; k < (mixing ? getMixingVoiceCapacity(sourceType) : getSampleVoiceCapacity(sourceType)); ++k) {
        const uint32_t from = voiceNumber(sourceType, sourceNumber, k);
        const uint32_t to = voiceNumber(destinationType, destinationNumber, k);
        uint32_t result = ContRes_Success;
        if (mVoiceIdMap.count(from))
            result = sendCopyContentAsync(ContType_Voice, from, to);
        else if (mVoiceIdMap.count(to))
            result = sendRemoveContentAsync(ContType_Voice, to, false);
        if (result != ContRes_Success)
            return result;
    }
    return ContRes_Success;
}

uint32_t Work::copyMixingVoice(uint32_t sourceType, uint32_t sourceNumber, uint32_t sourcePart,
                               uint32_t destinationType, uint32_t destinationNumber, uint32_t destinationPart)
{
    return copySequencerVoices(true, sourceType, sourceNumber, sourcePart, destinationType, destinationNumber,
                               destinationPart);
}

uint32_t Work::copySampleVoice(uint32_t sourceType, uint32_t sourceNumber, uint32_t sourceIndex,
                               uint32_t destinationType, uint32_t destinationNumber, uint32_t destinationIndex)
{
    return copySequencerVoices(false, sourceType, sourceNumber, sourceIndex, destinationType, destinationNumber,
                               destinationIndex);
}

uint32_t Work::removeStoreFile(uint32_t type, const std::string& name) const
{
    return File::remove((mWorkDirectory + getSubDirectoryName(type) + name).c_str()) ? ContRes_Success
                                                                                     : ContRes_RemoveError;
}

uint32_t Work::removeContent(uint32_t type, uint32_t number)
{
    if (number == ContentNumber_All) {
        if (type == ContType_Voice || isSongOrPattern(type))
            return sendRemoveContentSync(type, ContentNumber_All, false);
        return ContRes_DoNothing;
    }
    if (number == ContentNumber_Temporary) {
        std::string name;
        if (const uint32_t result = createTemporaryFilename(type, name); result != ContRes_Success)
            return result;
        return removeStoreFile(type, name);
    }
    if (ownerId(type, number) != ModelPartId_Void)
        return sendRemoveContentSync(type, number, false);
    if (type == ContType_Waveform && number == ContentNumber_DummyWaveform) {
        std::string name;
        if (const uint32_t result = createDataFilename(type, number, name); result != ContRes_Success)
            return result;
        return removeStoreFile(type, name);
    }
    return ContRes_DoNothing;
}

uint32_t Work::removeContents(uint32_t type, std::vector<uint32_t>& numbers, bool toUndo)
{
    if (type != ContType_MultiTemplate && type != ContType_Performance && type != ContType_Voice)
        return ContRes_DoNothing;
    std::erase_if(numbers, [&](uint32_t& number) { return ownerId(type, number) == ModelPartId_Void; });
    if (numbers.empty())
        return ContRes_Success;
    return sendRemoveContentsSync(type, numbers, toUndo);
}

uint32_t Work::removeSequencerVoices(bool mixing, uint32_t type, uint32_t number, uint32_t index)
{
    if (ownerId(type, number) == ModelPartId_Void)
        return ContRes_DoNothing;
    // The voice of k, absolute, when a user voice has it.
    const auto userVoice = [&](uint32_t k, uint32_t& voice) {
        voice = mixing ? getMixingVoiceNumber(type, number, k) : getSampleVoiceNumber(type, number, k);
        return voice != ContentNumber_Void && userVoiceId(voice) != ModelPartId_Void;
    };
    uint32_t voice = 0;
    if (index != ContentNumber_All)
        return userVoice(index, voice) ? sendRemoveContentSync(ContType_Voice, voice, false) : ContRes_DoNothing;
    const uint32_t capacity = mixing ? getMixingVoiceCapacity(type) : getSampleVoiceCapacity(type);
    bool removed = false;
    for (uint32_t k = 0; k < capacity; ++k) {
        if (!userVoice(k, voice))
            continue;
        if (const uint32_t result = sendRemoveContentSync(ContType_Voice, voice, false); result != ContRes_Success)
            return result;
        removed = true;
    }
    return removed ? ContRes_Success : ContRes_DoNothing;
}

uint32_t Work::removeMixingVoice(uint32_t type, uint32_t number, uint32_t part)
{
    return removeSequencerVoices(true, type, number, part);
}

uint32_t Work::removeSampleVoice(uint32_t type, uint32_t number, uint32_t index)
{
    return removeSequencerVoices(false, type, number, index);
}

uint32_t Work::removeSampleVoice(uint32_t waveform)
{
    if (waveform == ContentNumber_Void || Interface::getContentId(ContType_Waveform, waveform) == ModelPartId_Void)
        return ContRes_DoNothing;
    std::vector<_ContentInfo> voices;
    getSampleVoiceInfoList(model()->userVoices, voices);
    for (const _ContentInfo& voice : voices)
        for (const std::string& file : voice.relatedFiles)
            if (static_cast<uint32_t>(getContentNumberFromFilename(ContType_Waveform, file.c_str())) == waveform) {
                sendRemoveContentSync(ContType_Voice, voice.number, false);
                break;
            }
    return ContRes_Success;
}

uint32_t Work::moveContentToUndo(uint32_t type, uint32_t number)
{
    if (!isSongOrPattern(type))
        return ContRes_DoNothing;
    if (number != ContentNumber_All && Interface::getContentId(type, number) == ModelPartId_Void)
        return ContRes_DoNothing;
    return sendRemoveContentSync(type, number, true);
}

uint32_t Work::executeUndoContent(uint32_t type, uint32_t number)
{
    if (!isSongOrPattern(type))
        return ContRes_DoNothing;
    return ContentRequest().u32(type).u32(number).ask(*this, EvtTyp_ExecuteUndoContent);
}

uint32_t Work::destroyUndoContent(uint32_t type)
{
    if (!isSongOrPattern(type))
        return ContRes_DoNothing;
    return ContentRequest().u32(type).sendAsync(*this, EvtTyp_DestroyUndoContent);
}

uint32_t Work::sendCopyContentSync(uint32_t type, uint32_t source, uint32_t destination)
{
    return ContentRequest().u32(type).u32(source).u32(destination).ask(*this, EvtTyp_CopyContent);
}

uint32_t Work::sendCopyContentAsync(uint32_t type, uint32_t source, uint32_t destination)
{
    return ContentRequest().u32(type).u32(source).u32(destination).sendAsync(*this, EvtTyp_CopyContent);
}

uint32_t Work::sendRemoveContentSync(uint32_t type, uint32_t number, bool toUndo)
{
    const uint32_t result = ContentRequest().u32(type).u32(number).ask(
        *this, toUndo ? EvtTyp_MoveContentToUndo : EvtTyp_RemoveContent);
    if (type == ContType_Voice && result == ContRes_Success)
        forgetRemovedVoice(number);
    return result;
}

uint32_t Work::sendRemoveContentAsync(uint32_t type, uint32_t number, bool toUndo)
{
    const uint32_t sent = ContentRequest().u32(type).u32(number).sendAsync(
        *this, toUndo ? EvtTyp_MoveContentToUndo : EvtTyp_RemoveContent);
    if (type == ContType_Voice && sent == ContRes_Success)
        forgetRemovedVoice(number);
    return sent;
}

uint32_t Work::sendRemoveContentsSync(uint32_t type, const std::vector<uint32_t>& numbers, bool toUndo)
{
    ContentRequest request;
    request.u32(type).u8(toUndo ? 1 : 0);
    for (uint32_t number : numbers)
        request.u32(number);
    request.u32(ContentNumber_Void);
    const uint32_t result = request.ask(*this, EvtTyp_RemoveContents);
    if (type == ContType_Voice && result == ContRes_Success)
        for (uint32_t number : numbers)
            forgetRemovedVoice(number);
    return result;
}

} // namespace ContSrv_vst_kelta_keltb
