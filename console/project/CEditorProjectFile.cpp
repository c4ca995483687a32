/*
 * Writes and reads the editor's project container, linking its entries to the parts of the model,
 * to the bridge's saved sets for the other mode and to plain byte blocks. Saving only registers
 * entries with their sizes; the bytes are fetched when the container's writer calls back for each
 * chunk. Loading reads a whole record, adapts it and hands it either to the live part or to the
 * saved set, as the current mode decides. The mode is asked afresh at each step, so it must stay
 * the same from saving until the writing is done.
 */
#include "console/project/CEditorProjectFile.h"

#include "console/project/CBridgeToIMemAPI.h"
#include "console/project/EditorContentTypes.h"
#include "console/project/ModelImage.h"
#include "console/project/ProjectModel.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/project/ProjectFileHost.h"
#include "servers/modelsrv/ModelConstants.h"
#include "servers/modelsrv/ModelPart.h"

namespace Console_vst_kelta_keltb {

using namespace ContSrv_vst_kelta_keltb;
using namespace EditorContent;
using ModelSrv_vst_kelta_keltb::ModelPart;
using ModelSrv_vst_kelta_keltb::ModelPartIndex_All;

namespace {

// A missing part counts as size 0. Saving then still registers its entries, and fillModelImage
// reports the error when they are written.
uint32_t memorySize(ModelPart* part) { return part == nullptr ? 0 : part->getMemorySize(ModelPartIndex_All); }

// The size is recorded before the bytes exist, so the writer's callback must later deliver exactly
// that many. Reading relies on it to know how much to fetch.
ProjectFile::EntryElement makeEntry(const EditorContentType& row, uint32_t number, uint32_t size)
{
    ProjectFile::EntryElement entry;
    entry.name = row.name;
    entry.fileName = std::string("::") + row.name;
    entry.number = number;
    entry.dataSize = size;
    return entry;
}

} // namespace

// The server may be null. The bridge is abstract, so only a reference to it can be kept; it has to
// outlive this object, whose destructor still fetches images through it.
CEditorProjectFile::CEditorProjectFile(Data& data, uint32_t openMode, ProjectFileHost* server, uint32_t progressId,
                                       uint32_t& result, ProjectModel& model, CBridgeToIMemAPI& bridge)
    : ProjectFile(data, openMode, server, progressId, result), m_host(server), m_model(model), m_bridge(bridge),
      m_reading(openMode == OpenMode_Read)
{
}

CEditorProjectFile::~CEditorProjectFile()
{
    // The container's writer calls back into writeModelDataChunk: write
    // while this object is whole.
    finishWriting();
}

// A set of the mode in use can be written at any time, one of the other mode only while the bridge
// holds a valid saved set. In voice mode without one, the multi mode sets are left out; types of
// neither group are written in both modes.
bool CEditorProjectFile::isWritten(uint32_t type) const
{
    const bool voiceMode = m_bridge.isVoiceMode();
    if (isMultiModeSet(type))
        return !voiceMode || m_bridge.isSavedParam();
    if (isVoiceModeSet(type))
        return voiceMode || m_bridge.isSavedParam();
    return true;
}

uint32_t CEditorProjectFile::saveModelData(uint32_t type)
{
    if (m_reading)
        return ContRes_PermissionDenied;
    const EditorContentType* row = editorContentType(type);
    // Single data types are refused because their bytes come from the caller, through
    // saveSingleData, and not from a model part.
    if (row == nullptr || isSingleDataType(type))
        return ContRes_UnknownError;
    _DataFileInfo& info = entryTable()[type];
    // Starting from an empty record makes a second save replace the first instead of adding to it.
    // A set that is not written keeps this record with no entries, so none from before remain.
    info = _DataFileInfo{};
    info.rewrite = true;
    if (!isWritten(type))
        return ContRes_Success;
    // All parts of one kind have the size of the first.
    const uint32_t size = memorySize(m_model.modelPart(type, 0));
    for (uint16_t number = 0; number < row->entries; ++number)
        info.entries.push_back(makeEntry(*row, number, size));
    return ContRes_Success;
}

// The type must have a row in the content table, since the row is used without a null test.
uint32_t CEditorProjectFile::registerSingleEntry(uint32_t type, uint32_t size)
{
    if (m_reading)
        return ContRes_PermissionDenied;
    _DataFileInfo& info = entryTable()[type];
    info = _DataFileInfo{};
    info.rewrite = true;
    info.entries.push_back(makeEntry(*editorContentType(type), 0, size));
    return ContRes_Success;
}

uint32_t CEditorProjectFile::saveSingleData(uint32_t type, const std::vector<char>& bytes)
{
    // The bytes are kept here because the writer asks for them only later, in writeModelDataChunk.
    m_singleData[type] = bytes;
    return registerSingleEntry(type, static_cast<uint32_t>(bytes.size()));
}

uint32_t CEditorProjectFile::saveEditorData(const std::vector<char>& bytes)
{
    return saveSingleData(EditorData, bytes);
}

uint32_t CEditorProjectFile::saveFavoriteData(const std::vector<char>& bytes)
{
    return saveSingleData(FavoriteData, bytes);
}

uint32_t CEditorProjectFile::saveReceivedBlockData(const std::vector<char>& bytes)
{
    return saveSingleData(ReceivedBlockData, bytes);
}

// Store true copies the image into the bridge, false fills the image from it. Multi and arpeggio
// sets exist once, so number matters only for voices, where it is the part.
bool CEditorProjectFile::savedSet(uint32_t type, uint32_t number, char* image, int length, bool store)
{
    if (type == MultiModel || type == VoiceModeMultiModel)
        return store ? m_bridge.setSavedMultiParam(image, length) : m_bridge.getSavedMultiParam(image, length);
    if (type == ArpeggioModel || type == VoiceModeArpeggioModel)
        return store ? m_bridge.setSavedArpeggioParam(image, length)
                     : m_bridge.getSavedArpeggioParam(image, length);
    const int part = static_cast<int>(number);
    return store ? m_bridge.setSavedVoiceParam(image, length, part)
                 : m_bridge.getSavedVoiceParam(image, length, part);
}

uint32_t CEditorProjectFile::fillModelImage(uint32_t type, uint32_t number, std::vector<char>& image)
{
    ModelPart* part = m_model.modelPart(type, number);
    if (part == nullptr || (type == VoiceModeVoiceModel && number != 0))
        return ContRes_UnknownError;
    // Zeroed first because the bridge's getters copy no more than the saved size: a saved set of
    // 90 bytes in an image of 100 leaves the last 10 zero.
    image.assign(memorySize(part), 0);
    const int length = static_cast<int>(image.size());
    const bool voiceMode = m_bridge.isVoiceMode();
    // A set that belongs to the mode not in use comes from the bridge, as the live parts hold the
    // current mode.
    const bool saved = voiceMode ? isMultiModeSet(type) : isVoiceModeSet(type);
    if (saved) {
        return savedSet(type, number, image.data(), length, false) ? ContRes_Success : ContRes_UnknownError;
    }
    // Has to come before serialize, so that the image carries the current voice selection.
    // applyModelImage makes the opposite copy after loading.
    if (voiceMode && type == VoiceModeMultiModel)
        m_model.copyVoiceSelectionToMulti();
    part->serialize(image.data(), ModelPartIndex_All);
    return ContRes_Success;
}

uint32_t CEditorProjectFile::writeModelDataChunk(uint32_t type, const EntryElement& entry)
{
    std::vector<char> image;
    if (isSingleDataType(type)) {
        image = m_singleData[type];
    } else if (const uint32_t result = fillModelImage(type, entry.number, image); result != ContRes_Success) {
        return result;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(image.data());
    return data().write(bytes, image.size()) == image.size() ? ContRes_Success : ContRes_WriteError;
}

bool CEditorProjectFile::readEntryData(const EntryElement& entry, std::vector<char>& bytes)
{
    if (seekToData(entry) != ContRes_Success)
        return false;
    // Read into a local buffer first, so the caller's bytes stay as they were if the read falls
    // short.
    std::vector<char> read(entry.dataSize);
    if (data().read(reinterpret_cast<unsigned char*>(read.data()), read.size()) != read.size())
        return false;
    bytes = std::move(read);
    return true;
}

// Only checks and changes nothing in the model, so it can run before a load. Types without a row
// are passed over, except voices, whose records must still be reachable.
uint32_t CEditorProjectFile::checkModelData()
{
    for (const auto& [type, info] : table()) {
        const EditorContentType* row = editorContentType(type);
        if (row == nullptr && type != ContType_Voice)
            continue;
        // loadSingleData lets each record replace the one before, so only a single record has a
        // clear meaning.
        if (isSingleDataType(type) && info.entries.size() > 1)
            return ContRes_BadFileFormat;
        for (const EntryElement& entry : info.entries) {
            // Every record the load reads lies whole within the image.
            if (seekToData(entry) != ContRes_Success)
                return ContRes_BadFileFormat;
            if (row == nullptr || isSingleDataType(type))
                continue;
            // Numbers count from 0: with 4 entries, 3 passes and 4 is refused.
            if (entry.number >= row->entries)
                return ContRes_BadFileFormat;
            ModelPart* part = m_model.modelPart(type, entry.number);
            if (part == nullptr || entry.dataSize != memorySize(part))
                return ContRes_BadFileFormat;
        }
    }
    return ContRes_Success;
}

uint32_t CEditorProjectFile::loadVoiceData()
{
    std::vector<EntryElement> voices;
    getEntryList(voices, ContType_Voice, ContentNumber_All);
    // Tells a container without voices apart from a successful load.
    if (voices.empty())
        return ContRes_DoNothing;
    return loadContentData(ContType_Voice, voices);
}

// A type absent from the container is a success and leaves the model alone. The loop stops at the
// first failure, and entries applied before it stay applied. Length, offset and bytes go on to
// adaptModelImage untouched.
uint32_t CEditorProjectFile::loadModelData(uint32_t type, int length, int offset, const char* bytes)
{
    auto found = table().find(type);
    if (found == table().end())
        return ContRes_Success;
    // Works on a copy, so the loop holds even if a call made while extracting changes the table.
    const std::vector<EntryElement> entries = found->second.entries;
    for (const EntryElement& entry : entries) {
        if (const uint32_t result = extractModelData(type, entry, length, offset, bytes); result != ContRes_Success)
            return result;
    }
    return ContRes_Success;
}

uint32_t CEditorProjectFile::extractModelData(uint32_t type, const EntryElement& entry, int length, int offset,
                                              const char* bytes)
{
    std::vector<char> stored;
    if (!readEntryData(entry, stored))
        return ContRes_ReadError;
    // The host gets a copy, so the container's own entry stays as it was read.
    EntryElement recorded = entry;
    if (m_host != nullptr) {
        if (const uint32_t result = m_host->setEntryInformation(type, recorded); result != ContRes_Success)
            return result;
    }
    // applyModelImage uses the part without a null test, so a missing one must stop here.
    if (m_model.modelPart(type, entry.number) == nullptr)
        return ContRes_UnknownError;
    std::vector<char> image;
    if (!adaptModelImage(stored, length, offset, bytes, image))
        return ContRes_BadFileFormat;
    return applyModelImage(type, entry.number, image);
}

uint32_t CEditorProjectFile::applyModelImage(uint32_t type, uint32_t number, std::vector<char>& image)
{
    ModelPart* part = m_model.modelPart(type, number);
    // A part takes only an image of its own size; anything else would be
    // read past its end or leave part of it stale.
    if (image.size() != memorySize(part))
        return ContRes_BadFileFormat;
    const int length = static_cast<int>(image.size());
    const auto setImage = [&] { part->setMemoryImage(image.data(), image.size(), false, ModelPartIndex_All); };
    const bool voiceMode = m_bridge.isVoiceMode();
    const bool saved = voiceMode ? isMultiModeSet(type) : isVoiceModeSet(type);
    // Voice mode has one voice, number 0. Others are skipped as a success here, while
    // fillModelImage refuses to write them.
    if (type == VoiceModeVoiceModel && number != 0)
        return ContRes_Success;
    if (saved) {
        return savedSet(type, number, image.data(), length, true) ? ContRes_Success : ContRes_UnknownError;
    }
    if (type == MultiModel || type == VoiceModeMultiModel) {
        // Correction stays off until the image is in and, in voice mode, the selection has been
        // copied back. Any new exit between the two calls must switch it on again.
        m_model.enableMultiCorrection(false);
        setImage();
        if (voiceMode)
            m_model.copyMultiToVoiceSelection();
        m_model.enableMultiCorrection(true);
    } else if (type == VoiceModel || type == VoiceModeVoiceModel) {
        // Switched for this voice number alone; the others keep their correction.
        m_model.enableVoiceElementCorrection(static_cast<uint16_t>(number), false);
        setImage();
        m_model.enableVoiceElementCorrection(static_cast<uint16_t>(number), true);
    } else {
        setImage();
    }
    return ContRes_Success;
}

// If the type is absent the answer is success and bytes keep what the caller put in, so an empty
// vector passed in stays empty.
uint32_t CEditorProjectFile::loadSingleData(uint32_t type, std::vector<char>& bytes)
{
    auto found = table().find(type);
    if (found == table().end())
        return ContRes_Success;
    for (const EntryElement& entry : found->second.entries) {
        if (!readEntryData(entry, bytes))
            return ContRes_ReadError;
    }
    return ContRes_Success;
}

uint32_t CEditorProjectFile::loadEditorData(std::vector<char>& bytes) { return loadSingleData(EditorData, bytes); }

uint32_t CEditorProjectFile::loadFavoriteData(std::vector<char>& bytes)
{
    return loadSingleData(FavoriteData, bytes);
}

uint32_t CEditorProjectFile::loadReceivedBlockData(std::vector<char>& bytes)
{
    return loadSingleData(ReceivedBlockData, bytes);
}

} // namespace Console_vst_kelta_keltb
