// Requests about the user contents and the server's own state.
#include "servers/contsrv/server/ServerRequests.h"

#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/File.h"
#include "servers/contsrv/formats/WaveformData.h"
#include "servers/contsrv/server/ContentSnapshot.h"

namespace ContSrv_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPartId_Void;

namespace {

// The voice type of a song's or a pattern's own voices.
Interface::_VoiceType ownerVoices(uint32_t type)
{
    return type == ContType_Pattern ? Interface::VoiceType_Pattern : Interface::VoiceType_Song;
}

bool isSongOrPattern(uint32_t type)
{
    return type == ContType_Pattern || type == ContType_Song;
}

// Removes the voices of a song or pattern (into the undo store when asked)
// and rewrites the voice index.
void removeOwnedVoices(Server& server, uint32_t type, uint32_t number, bool toUndo)
{
    uint32_t first = 0, last = 0;
    server.getVoiceContentNumberLimit(ownerVoices(type), number, first, last);
    server.removeVoiceContent(first, last, toUndo);
    server.overwriteConfiguration(ContType_Voice, false);
}

// The undo indexes of a song or pattern type and of the voices: checked
// before anything moves, so that a corrupt one refuses the whole step.
uint32_t checkUndoIndexes(Server& server, uint32_t type)
{
    const uint32_t result = server.checkUndoIndex(ContType_Voice);
    return result == ContRes_Success ? server.checkUndoIndex(type) : result;
}

} // namespace

void ServerRequests::copyContent(Server& server, ServerRequest& request)
{
    const uint32_t type = request.read<uint32_t>();
    const uint32_t source = request.read<uint32_t>();
    const uint32_t destination = request.read<uint32_t>();
    uint32_t result = ContRes_DoNothing;
    std::lock_guard<std::recursive_mutex> lock(server.m_modelMutex);
    // A copy that fails leaves the contents as they were.
    const ContentSnapshot before(server, server.workDirectoryPath());
    server.m_copiedWaveIds.clear();
    switch (type) {
    case ContType_MultiTemplate:
    case ContType_Master:
    case ContType_Performance:
    case ContType_Arpeggio:
    case ContType_Remote:
        result = server.copyContent(type, source, destination, false);
        break;
    case ContType_Voice:
        result = server.copyVoiceContent(source, destination);
        break;
    case ContType_Waveform:
        result = server.copyWaveformContent(source, destination);
        break;
    case ContType_Pattern:
    case ContType_Song:
        result = server.copySongPatternContent(type, ownerVoices(type), source, destination);
        break;
    default:
        break;
    }
    if (result != ContRes_Success && result != ContRes_DoNothing) {
        for (uint32_t id : server.m_copiedWaveIds)
            server.releaseWaveId(id);
        before.restore(server);
        for (uint32_t restored = ContType_MultiTemplate; restored <= ContType_Remote; ++restored)
            server.overwriteConfiguration(restored, false);
    }
    server.m_copiedWaveIds.clear();
    replyResult(request, result);
}

void ServerRequests::renameContent(Server& server, ServerRequest& request)
{
    const uint32_t type = request.read<uint32_t>();
    const uint32_t number = request.read<uint32_t>();
    const std::string name = request.text();
    const uint8_t rewrite = request.read<uint8_t>();
    uint32_t result = ContRes_DoNothing;
    std::lock_guard<std::recursive_mutex> lock(server.m_modelMutex);
    if (const uint16_t id = server.getContentId(type, number); id != ModelPartId_Void) {
        result = server.setContentName(type, id, name.c_str());
        if (result == ContRes_EmptyContent) {
            _ContentInfo record{number, name, "", 0, {}};
            if ((result = server.createDataFilename(type, number, record.fileName)) == ContRes_Success)
                server.addContentInformation(type, record, result);
        }
    }
    if (result == ContRes_Success && rewrite)
        server.overwriteConfiguration(type, false);
    replyResult(request, result);
}

void ServerRequests::removeContent(Server& server, ServerRequest& request)
{
    const uint32_t type = request.read<uint32_t>();
    const uint32_t number = request.read<uint32_t>();
    std::lock_guard<std::recursive_mutex> lock(server.m_modelMutex);
    if (isSongOrPattern(type))
        removeOwnedVoices(server, type, number, false);
    uint32_t result;
    if (number == ContentNumber_All && (type == ContType_Voice || isSongOrPattern(type)))
        result = server.removeContentAll(type, false);
    else
        result = server.removeContent(type, number, true);
    server.overwriteConfiguration(type, false);
    replyResult(request, result);
}

void ServerRequests::removeContents(Server& server, ServerRequest& request)
{
    const uint32_t type = request.read<uint32_t>();
    const bool clearFavorite = request.read<uint8_t>() != 0;
    uint32_t result = ContRes_Success;
    std::lock_guard<std::recursive_mutex> lock(server.m_modelMutex);
    while (request.hasMore()) {
        const uint32_t number = request.read<uint32_t>();
        if (number == ContentNumber_Void)
            break;
        if ((result = server.removeContent(type, number, clearFavorite)) != ContRes_Success)
            break;
    }
    server.overwriteConfiguration(type, false);
    replyResult(request, result);
}

void ServerRequests::replyUndoStep(Server& server, ServerRequest& request, UndoStep step)
{
    const uint32_t type = request.read<uint32_t>();
    const uint32_t number = request.read<uint32_t>();
    uint32_t result = ContRes_DoNothing;
    if (isSongOrPattern(type)) {
        std::lock_guard<std::recursive_mutex> lock(server.m_modelMutex);
        result = checkUndoIndexes(server, type);
        if (result == ContRes_Success)
            result = step(server, type, number);
    }
    replyResult(request, result);
}

void ServerRequests::moveContentToUndo(Server& server, ServerRequest& request)
{
    replyUndoStep(server, request, [](Server& owner, uint32_t type, uint32_t number) {
        removeOwnedVoices(owner, type, number, true);
        const uint32_t result = owner.moveToUndoDirectory(type, number);
        owner.overwriteConfiguration(type, false);
        return result;
    });
}

void ServerRequests::executeUndoContent(Server& server, ServerRequest& request)
{
    replyUndoStep(server, request, [](Server& owner, uint32_t type, uint32_t number) {
        removeOwnedVoices(owner, type, number, false);
        if (number == ContentNumber_All)
            owner.removeContentAll(type, false);
        else
            owner.removeContent(type, number, true);
        owner.overwriteConfiguration(type, false);
        return owner.restoreUndoDirectory(type);
    });
}

void ServerRequests::destroyUndoContent(Server& server, ServerRequest& request)
{
    const uint32_t type = request.read<uint32_t>();
    if (isSongOrPattern(type))
        server.clearUndoDirectory(type);
}

void ServerRequests::overwriteConfig(Server& server, ServerRequest& request)
{
    const uint32_t type = request.read<uint32_t>();
    const uint8_t notify = request.read<uint8_t>();
    std::lock_guard<std::recursive_mutex> lock(server.m_modelMutex);
    if (notify)
        server.overwriteConfiguration(type, false);
    else
        server.overwriteConfigurationFile(type);
}

void ServerRequests::overwriteFavoriteFile(Server& server, ServerRequest&)
{
    if (!server.model())
        return;
    PresetContentsTable& voices = server.model()->presetVoices;
    DataFile file((server.workDirectoryPath() + contentTypeNames(ContType_Favorite).dataFilePattern).c_str(),
                  OpenMode_Write);
    std::vector<unsigned char> flags;
    for (uint16_t i = 0; i < voices.getElementSum(); ++i) {
        _PresetContentInfo element;
        voices.get(element, i, false);
        flags.push_back(static_cast<unsigned char>(element.favoriteFlag));
    }
    if (!flags.empty())
        file.fwrite<unsigned char>(flags.data(), flags.size());
}

void ServerRequests::requestKeybankList(Server& server, ServerRequest& request)
{
    const uint32_t number = request.read<uint32_t>();
    if (!request.beginReply())
        return;
    MemoryHolder& out = *request.out;
    uint32_t result = ContRes_DoNothing;
    const uint16_t id = server.getContentId(ContType_Waveform, number);
    std::string path = server.workDirectoryPath() + Interface::getSubDirectoryName(ContType_Waveform);
    if (id != ModelPartId_Void) {
        result = server.getFilename(ContType_Waveform, id, path);
        // A waveform number without content is nothing to list.
        if (result == ContRes_EmptyContent)
            result = ContRes_DoNothing;
    }
    if (result == ContRes_Success) {
        DataFile file(path.c_str(), OpenMode_Read);
        const auto waveform = file.makeData<WaveformData>(file.length(), 0, 0);
        if (waveform) {
            out.write(result);
            out.write(waveform->getKeybankSum());
            out.write(waveform->getPitchOffsetTableNumber());
            for (uint16_t i = 0; i < waveform->getKeybankSum(); ++i) {
                WaveformData::Keybank keybank;
                waveform->getKeybank(keybank, i);
                const auto* bytes = reinterpret_cast<const unsigned char*>(&keybank);
                for (size_t at : {0, 1, 2, 3, 8, 11})
                    out.write(bytes[at]);
                out.write(keybank.sampleRate);
                out.write(keybank.sampleLength);
                out.write(static_cast<uint8_t>(bytes[6] & 1));
                out.write(static_cast<uint8_t>((bytes[6] >> 1) & 1));
            }
            return;
        }
        result = file.isOpen() ? file.result() : ContRes_InvalidParameter;
    }
    out.write(result);
    out.write(uint16_t{0});
    out.write(uint16_t{0});
}

void ServerRequests::requestContentsSize(Server& server, ServerRequest& request)
{
    const uint32_t type = request.read<uint32_t>();
    uint32_t result = ContRes_DoNothing;
    const unsigned long capacity = server.getContentsCapacity(type);
    unsigned long size = 0;
    if (capacity != 0) {
        // The contents live in the store.
        size = server.storedContentsSize(type);
        if (type == ContType_Pattern)
            size += server.storedContentsSize(ContType_Song);
        else if (type == ContType_Song)
            size += server.storedContentsSize(ContType_Pattern);
        if (size != 0)
            result = ContRes_Success;
        size = std::min(size, capacity);
    }
    if (request.beginReply()) {
        request.out->write(result);
        ReplyFields::u64(*request.out, size);
        ReplyFields::u64(*request.out, capacity);
    }
}

void ServerRequests::setLastSampleVoice(Server& server, ServerRequest& request)
{
    server.m_lastSampleVoice = request.read<uint32_t>();
}

void ServerRequests::requestLastSampleVoice(Server& server, ServerRequest& request)
{
    replyResult(request, server.m_lastSampleVoice);
}

void ServerRequests::requestLoadSaveFlag(Server& server, ServerRequest& request)
{
    if (!request.beginReply())
        return;
    std::lock_guard<std::mutex> lock(server.m_requestsMutex);
    request.out->write(static_cast<uint8_t>(server.m_activeRequests.empty() ? 0 : 1));
}

void ServerRequests::setCurrentMultiNumber(Server& server, ServerRequest& request)
{
    const uint32_t type = request.read<uint32_t>();
    const uint32_t number = request.read<uint32_t>();
    uint32_t result = ContRes_DoNothing;
    switch (type) {
    case ContType_MultiTemplate:
        result = server.setCurrentMultiNumber(number);
        break;
    case ContType_Pattern:
        result = server.setCurrentPatternNumber(number);
        break;
    case ContType_Song:
        result = server.setCurrentSongNumber(number);
        break;
    case ContType_PresetSong:
        result = server.setCurrentPresetSongNumber(number);
        break;
    case ContType_PresetMultiTemplate:
        result = server.setCurrentPresetMultiNumber(number);
        break;
    case ContType_InitialMultiTemplate:
        result = server.setCurrentInitialMultiNumber(number);
        break;
    default:
        break;
    }
    replyResult(request, result);
}

void ServerRequests::getSequencerVoiceSum(Server& server, ServerRequest& request)
{
    unsigned long mixing = 0;
    unsigned long sample = 0;
    const uint32_t result = server.Interface::getSequencerVoiceSum(mixing, sample, ContentNumber_Void);
    if (request.beginReply()) {
        request.out->write(result);
        ReplyFields::u64(*request.out, sample);
        ReplyFields::u64(*request.out, mixing);
    }
}

void ServerRequests::checkCopyVoiceInMultiStore(Server& server, ServerRequest& request)
{
    server.sendToClient(request.requester, EvtTyp_CheckCopyVoiceInMultiStore, nullptr);
}

} // namespace ContSrv_vst_kelta_keltb
