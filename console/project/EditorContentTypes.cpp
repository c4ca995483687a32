/*
 * Keeps the fixed description of an editor image in two constant tables. One gives each type its
 * name and entry count, the other lists the model types in processing order. Callers get views and
 * pointers into these tables, so nothing needs freeing and the results stay valid.
 */
#include "console/project/EditorContentTypes.h"

#include <algorithm>
#include <array>

namespace Console_vst_kelta_keltb {

namespace {

using namespace EditorContent;

// The numbers have gaps (30 and 39 are absent), so a type's number is not its index here.
constexpr std::array<EditorContentType, 17> contentTypes{{
    {MultiModel, "MultiModel", 1},
    {ArpeggioModel, "ArpeggioModel", 1},
    {VoiceModel, "VoiceModel", 16},
    {SystemModel, "SystemModel", 1},
    {EditorData, "EditorData", 1},
    {VoiceModeMultiModel, "VoiceModeMultiModel", 1},
    {VoiceModeArpeggioModel, "VoiceModeArpeggioModel", 1},
    {VoiceModeVoiceModel, "VoiceModeVoiceModel", 1},
    {MasterEqModel, "MasterEqModel", 1},
    {MasterEffectModel, "MasterEffectModel", 1},
    {AdInsertionModel, "AdInsertionModel", 1},
    {AudioInputModel, "AudioInputModel", 2},
    {BypassModel, "BypassModel", 1},
    {FavoriteData, "FavoriteData", 1},
    {AdditionalCommonModel, "AdditionalCommonModel", 1},
    {AdditionalPartsModel, "AdditionalPartsModel", 16},
    {ReceivedBlockData, "ReceivedBlockData", 1},
}};

// The 17 types less the three of isSingleDataType leave these 14; a new model type has to be
// entered in both tables and both array sizes raised.
constexpr std::array<uint32_t, 14> modelOrder{
    MultiModel,    ArpeggioModel,     VoiceModel,        VoiceModeMultiModel, VoiceModeArpeggioModel,
    VoiceModeVoiceModel, SystemModel, MasterEqModel,     MasterEffectModel,   AdInsertionModel,
    AudioInputModel, BypassModel,     AdditionalCommonModel, AdditionalPartsModel,
};

} // namespace

std::span<const EditorContentType> editorContentTypes() { return contentTypes; }

const EditorContentType* editorContentType(uint32_t type)
{
    auto found = std::find_if(contentTypes.begin(), contentTypes.end(),
                              [type](const EditorContentType& entry) { return entry.type == type; });
    return found == contentTypes.end() ? nullptr : &*found;
}

std::span<const uint32_t> editorModelTypeOrder() { return modelOrder; }

} // namespace Console_vst_kelta_keltb
