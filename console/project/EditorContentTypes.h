#pragma once

#include "console_export.h"

#include "servers/contsrv/clients/ContentTypes.h"

#include <cstdint>
#include <span>

namespace Console_vst_kelta_keltb {

// The content types of an editor project image beyond the user voices
// (ContType_Voice): each with its content name (the file name is "::" and
// the name) and its number of entries, numbered from 0.
struct EditorContentType {
    uint32_t type;
    const char* name;
    uint16_t entries;
};

namespace EditorContent {
constexpr uint32_t MultiModel = 25;
constexpr uint32_t ArpeggioModel = 26;
constexpr uint32_t VoiceModel = 27;
constexpr uint32_t SystemModel = 28;
constexpr uint32_t EditorData = 29;
constexpr uint32_t VoiceModeMultiModel = 31;
constexpr uint32_t VoiceModeArpeggioModel = 32;
constexpr uint32_t VoiceModeVoiceModel = 33;
constexpr uint32_t MasterEqModel = 34;
constexpr uint32_t MasterEffectModel = 35;
constexpr uint32_t AdInsertionModel = 36;
constexpr uint32_t AudioInputModel = 37;
constexpr uint32_t BypassModel = 38;
constexpr uint32_t FavoriteData = 40;
constexpr uint32_t AdditionalCommonModel = 41;
constexpr uint32_t AdditionalPartsModel = 42;
constexpr uint32_t ReceivedBlockData = 43;
} // namespace EditorContent

// Every editor type of the image, in the order of the table of types.
CONSOLE_EXPORT std::span<const EditorContentType> editorContentTypes();
// The entry of a type, or null for a type the editor does not write.
CONSOLE_EXPORT const EditorContentType* editorContentType(uint32_t type);

// The model types in the order the image is written and read.
CONSOLE_EXPORT std::span<const uint32_t> editorModelTypeOrder();

// Whether a type is one entry of bytes the editor hands over whole (its
// editor data, favourites, the blocks as the instrument last sent them)
// rather than the image of a model part.
constexpr bool isSingleDataType(uint32_t type)
{
    return type == EditorContent::EditorData || type == EditorContent::FavoriteData ||
           type == EditorContent::ReceivedBlockData;
}

// Whether a model type belongs to the multi-mode set (25, 26, 27) or the
// voice-mode set (31, 32, 33).
constexpr bool isMultiModeSet(uint32_t type)
{
    return type == EditorContent::MultiModel || type == EditorContent::ArpeggioModel ||
           type == EditorContent::VoiceModel;
}
constexpr bool isVoiceModeSet(uint32_t type)
{
    return type == EditorContent::VoiceModeMultiModel || type == EditorContent::VoiceModeArpeggioModel ||
           type == EditorContent::VoiceModeVoiceModel;
}

} // namespace Console_vst_kelta_keltb
