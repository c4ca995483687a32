// Edits of the work client: names, favourites, related files and the
// current multi, index rewrites, and the short notices to the server.
#include "servers/contsrv/clients/Work.h"

#include "servers/contsrv/clients/ContentEvents.h"
#include "servers/contsrv/clients/ContentRequest.h"
#include "servers/contsrv/clients/ModelValues.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/evtsrv/EvtBehave.h"

namespace ContSrv_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPartId_Void;
namespace Values = ModelValues;

uint32_t Work::requestOverWriteConfig(uint32_t type, bool notify)
{
    // Model changes made here reach the server before it writes.
    if (model())
        model()->flush(0);
    return ContentRequest().u32(type).u8(notify ? 1 : 0).sendAsync(*this, EvtTyp_OverwriteConfig);
}

uint32_t Work::setContentName(uint32_t type, uint32_t number, const char* name, bool rewrite)
{
    if (!name)
        return ContRes_InvalidParameter;
    PresetContentsTable* table = nullptr;
    const uint16_t id = getContentId(type, number, &table);
    if (id != ModelPartId_Void && table)
        return ContRes_DoNothing;
    uint32_t result;
    if (id != ModelPartId_Void) {
        result = Interface::setContentName(type, id, name);
        if (result == ContRes_EmptyContent) {
            _ContentInfo record{number, name, "", 0, {}};
            if ((result = createDataFilename(type, number, record.fileName)) == ContRes_Success) {
                uint32_t added = ContRes_Success;
                addContentInformation(type, record, added);
            }
        }
    } else if (type == ContType_Voice) {
        _ContentInfo record{number, name, "", 0, {}};
        if ((result = createDataFilename(type, number, record.fileName)) == ContRes_Success) {
            uint32_t added = ContRes_Success;
            if (const uint16_t slot = addContentInformation(type, record, added); slot != ModelPartId_Void)
                updateVoiceIncrease(slot, number);
        }
    } else {
        return ContRes_DoNothing;
    }
    if (result == ContRes_Success && rewrite)
        result = requestOverWriteConfig(type, true);
    return result;
}

uint32_t Work::renameContent(uint32_t type, uint32_t number, const char* name, bool rewrite)
{
    if (!name)
        return ContRes_InvalidParameter;
    if (number == ContentNumber_Void || type == ContType_System || type == ContType_PresetSongMulti ||
        type == ContType_PresetMultiTemplate || type == ContType_InitialMultiTemplate)
        return ContRes_DoNothing;
    if (ownerId(type, number) != ModelPartId_Void) {
        // The server rewrites the index file from the model: changes made
        // here reach it first.
        if (rewrite && model())
            model()->flush(0);
        return ContentRequest().u32(type).u32(number).text(name).u8(rewrite ? 1 : 0).ask(*this,
                                                                                         EvtTyp_RenameContent);
    }
    if (type != ContType_Waveform || number != ContentNumber_DummyWaveform || !model())
        return ContRes_DoNothing;
    // The dummy waveform has no table row: its name lives in slot 0 alone.
    Values::writeText(model()->userWaveforms[0].contentName, name);
    model()->flush(0);
    return ContentRequest().u32(type).u32(number).text(name).u8(rewrite ? 1 : 0).sendSync(*this,
                                                                                         EvtTyp_RenameContent);
}

uint32_t Work::setCurrentMultiNumber(uint32_t type, uint32_t number)
{
    PresetContentsTable* table = nullptr;
    if (getContentId(type, number, &table) == ModelPartId_Void)
        return ContRes_DoNothing;
    return ContentRequest().u32(type).u32(number).ask(*this, EvtTyp_SetCurrentMultiNumber);
}

uint32_t Work::setContentFavoriteFlag(uint32_t type, uint32_t number, _ContFavoriteFlag flag, bool rewrite)
{
    PresetContentsTable* table = nullptr;
    const uint16_t id = getContentId(type, number, &table);
    if (id == ModelPartId_Void)
        return ContRes_DoNothing;
    if (!table) {
        uint32_t result = Interface::setContentFavoriteFlag(type, id, flag);
        if (result == ContRes_Success && rewrite)
            result = requestOverWriteConfig(type, false);
        return result;
    }
    if (type != ContType_Voice || table != &model()->presetVoices)
        return ContRes_DoNothing;
    if (id >= table->getElementSum())
        return ContRes_DoNothing;
    _PresetContentInfo entry;
    table->get(entry, id, false);
    entry.favoriteFlag = flag;
    table->set(entry, id, false);
    if (!rewrite)
        return ContRes_Success;
    overwriteFavoriteEditFlag(ContType_Voice);
    model()->flush(0);
    return ContentRequest().sendAsync(*this, EvtTyp_OverwriteFavoriteFile);
}

uint32_t Work::setContentFavoriteFlag(uint32_t type, uint32_t number, bool rewrite)
{
    return setContentFavoriteFlag(type, number, ContFavoriteFlag_Set, rewrite);
}

uint32_t Work::clearContentFavoriteFlag(uint32_t type, uint32_t number, bool rewrite)
{
    return setContentFavoriteFlag(type, number, ContFavoriteFlag_Clear, rewrite);
}

uint32_t Work::setRelatedFiles(uint32_t type, uint32_t number, std::vector<std::string>& files, bool rewrite)
{
    const uint16_t id = ownerId(type, number);
    if (id == ModelPartId_Void)
        return ContRes_DoNothing;
    uint32_t result = Interface::setRelatedFiles(type, id, files, true);
    if (result == ContRes_Success && rewrite)
        result = requestOverWriteConfig(type, true);
    return result;
}

uint32_t Work::setRelatedWaveformFiles(uint32_t voice, std::vector<uint32_t>& waveforms, bool rewrite)
{
    const uint16_t id = userVoiceId(voice);
    if (id == ModelPartId_Void)
        return ContRes_DoNothing;
    std::vector<std::string> names;
    if (const uint32_t result = getRelatedFileNames(ContType_Waveform, waveforms, names); result != ContRes_Success)
        return result;
    uint32_t result = Interface::setRelatedFiles(ContType_Voice, id, names, true);
    if (result == ContRes_Success && rewrite)
        result = requestOverWriteConfig(ContType_Voice, true);
    return result;
}

uint32_t Work::checkCopyVoiceInMultiStore()
{
    return sendServerPort(EvtTyp_CheckCopyVoiceInMultiStore, nullptr, nullptr,
                          EvtSrv_vst_kelta_keltb::EvtBehave_Void);
}

uint32_t Work::reflectNetworkSetup()
{
    return ContentRequest().u8(1).sendAsync(*this, EvtTyp_ReflectNetworkSetup);
}

void Work::finishSmfSave(uint32_t portIndex, uint32_t requestId, uint32_t result)
{
    ContentRequest().u32(portIndex).u32(requestId).u32(result).sendAsync(*this, EvtTyp_FinishSmfSave);
}

void Work::finishSmfLoad(uint32_t portIndex, uint32_t requestId, uint32_t result)
{
    ContentRequest().u32(portIndex).u32(requestId).u32(result).sendAsync(*this, EvtTyp_FinishSmfLoad);
}

} // namespace ContSrv_vst_kelta_keltb
