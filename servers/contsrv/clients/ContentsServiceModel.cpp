/*
 * Builds the content service's model tree and converts preset records between memory, text and
 * event buffers. A preset table holds flat 72-byte records, which the child methods translate one
 * at a time and setElements replaces in bulk. A user table is an array of Content nodes whose
 * fields are leaves of their own. Table lengths are fixed at construction from the size table, so
 * the server's tree and a client's tree must be built from the same sizes.
 */
#include "servers/contsrv/clients/ContentsServiceModel.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <ostream>
#include <string>

namespace ContSrv_vst_kelta_keltb {

using EvtSrv_vst_kelta_keltb::MemoryHolder;
using ModelSrv_vst_kelta_keltb::delmtr;
using ModelSrv_vst_kelta_keltb::ModelRes_StructureFailed;
using ModelSrv_vst_kelta_keltb::ModelRes_Success;

namespace {

// Equals the size of both name arrays in _PresetContentInfo. The helpers below take a reference to
// an array of exactly this size, so changing only one of the two fails to compile.
constexpr uint32_t NameField = 32;

// Copies at most 31 characters and clears the rest of the field.
void storeName(char (&field)[NameField], const char* text, size_t length)
{
    // strnlen stops at a terminator or at length, so text needs no terminator within length bytes.
    // A 40-character name keeps 31, and the cleared last byte ends the string.
    const size_t kept = std::min<size_t>(strnlen(text, length), NameField - 1);
    std::memcpy(field, text, kept);
    std::memset(field + kept, 0, NameField - kept);
}

uint32_t decodeName(MemoryHolder& holder, char (&field)[NameField])
{
    uint32_t length = 0;
    if (!holder.read(length))
        return ModelRes_StructureFailed;
    // The length comes from the sender and may differ from 32, so getReadOffset must accept it
    // before a pointer into the buffer is formed. storeName then cuts any excess.
    const unsigned int at = holder.getReadOffset(length);
    if (at == MemoryHolder::Offset_Invalid)
        return ModelRes_StructureFailed;
    storeName(field, reinterpret_cast<const char*>(holder.getBuffer() + at), length);
    return ModelRes_Success;
}

} // namespace

PresetContentsTable::PresetContentsTable(ModelPart* parent, const char* name, uint16_t count)
    : ModelLeavesBase<_PresetContentInfo>(parent, name)
{
    elementSum = count;
}

PresetContentsTable::~PresetContentsTable() = default;

uint32_t PresetContentsTable::toStringChild(std::ostream& stream, void* element, uint16_t)
{
    const auto& info = *static_cast<const _PresetContentInfo*>(element);
    // The unsigned numbers go out as signed text and fromStringChild casts them back: 4294967295
    // is written as -1 and returns as 4294967295.
    stream << static_cast<int32_t>(info.number) << delmtr << static_cast<int32_t>(info.favoriteFlag) << delmtr
           << std::string(info.contentName, strnlen(info.contentName, NameField)) << delmtr
           << std::string(info.fileName, strnlen(info.fileName, NameField)) << delmtr;
    return ModelRes_Success;
}

uint32_t PresetContentsTable::fromStringChild(std::istream& stream, void* element, uint16_t)
{
    auto& info = *static_cast<_PresetContentInfo*>(element);
    int32_t number = 0;
    int32_t favorite = 0;
    std::string name;
    std::string fileName;
    // All four values go into locals first, so a record that breaks off leaves the element as it
    // was. The method reports success either way.
    if (stream >> number >> favorite >> name >> fileName) {
        info.number = static_cast<uint32_t>(number);
        info.favoriteFlag = static_cast<uint32_t>(favorite);
        storeName(info.contentName, name.c_str(), name.size());
        storeName(info.fileName, fileName.c_str(), fileName.size());
    }
    return ModelRes_Success;
}

uint32_t PresetContentsTable::encodeChild(MemoryHolder& holder, const void* element)
{
    const auto& info = *static_cast<const _PresetContentInfo*>(element);
    holder.write(info.number);
    holder.write(info.favoriteFlag);
    // The full field is written, not just the text, so an element takes 4 + 4 + 2 * (4 + 32) = 80
    // bytes whatever its names are.
    holder.write(NameField);
    holder.writeBytes(info.contentName, NameField);
    holder.write(NameField);
    holder.writeBytes(info.fileName, NameField);
    return ModelRes_Success;
}

uint32_t PresetContentsTable::decodeChild(MemoryHolder& holder, void* element)
{
    // Decoding goes into a local that is copied only at the end, so a failure in the second name
    // doesn't leave a half-changed element.
    _PresetContentInfo info;
    if (!holder.read(info.number) || !holder.read(info.favoriteFlag))
        return ModelRes_StructureFailed;
    if (const uint32_t result = decodeName(holder, info.contentName); result != ModelRes_Success)
        return result;
    if (const uint32_t result = decodeName(holder, info.fileName); result != ModelRes_Success)
        return result;
    std::memcpy(element, &info, sizeof info);
    return ModelRes_Success;
}

void PresetContentsTable::setElements(const _PresetContentInfo* elements, uint16_t count)
{
    // Clamped before either path writes: with a table of 10 and a count of 12, the last two inputs
    // are ignored. A smaller count leaves the remaining elements alone.
    count = std::min(count, elementSum);
    ModelRoot* root = getRoot();
    if (isWatched() || root == nullptr || !root->isServer() || memory == nullptr) {
        for (uint16_t i = 0; i < count; ++i)
            set(elements[i], i, false);
        return;
    }
    const size_t bytes = size_t{count} * sizeof(_PresetContentInfo);
    // The record has no padding (4 + 4 + 32 + 32 = 72), so comparing raw bytes covers exactly the
    // fields. Testing bytes first keeps memcmp away from the pointer of an empty input.
    if (bytes == 0 || std::memcmp(memory, elements, bytes) == 0)
        return;
    std::memcpy(memory, elements, bytes);
    root->noteChange();
}

bool PresetContentsTable::isWatched() const
{
    // Either list pointer may be null; null and empty both count as nobody watching.
    const std::vector<uint16_t>* subscribers = getSubscribers();
    return (updaters != nullptr && !updaters->empty()) || (subscribers != nullptr && !subscribers->empty());
}

Content::Content(ModelPart* parent, const char* name)
    : ModelNode(parent, name), contentName(this, "ContentName"), fileName(this, "FileName"),
      favoriteFlag(this, "FavoriteFlag"), contentNumber(this, "ContentNumber"), relatedFiles(this, "RelatedFiles")
{
}

Content::~Content() = default;

UserContentsTable::UserContentsTable(ModelPart* parent, const char* name, uint16_t count)
    : ModelNodeArray<Content, 0>(parent, name, count)
{
}

UserContentsTable::~UserContentsTable() = default;

// Members are constructed in the order the class declares them, whatever order stands here, so
// moving a declaration changes the child ids. The four voice capacities share one table, and their
// sum is cut to 16 bits, so it has to stay at or below 65535.
ContentsServiceModel::ContentsServiceModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager,
                                           const _ContentsSizeTable& sizes)
    : ModelRoot(manager), clickVoices(this, "ClickVoices", sizes.clickVoiceSum),
      presetVoices(this, "PresetVoices", sizes.presetVoiceSum),
      presetWaveforms(this, "PresetWavefoms", sizes.presetWaveformSum),
      presetArpeggios(this, "PresetArpeggios", sizes.presetArpeggioSum),
      presetPatterns(this, "PresetPatterns", sizes.presetPatternSum),
      presetSongs(this, "PresetSongs", sizes.presetSongSum),
      presetMultiTemplates(this, "PresetMultiTemplates", sizes.presetMultiTemplateSum),
      initialMultiTemplates(this, "InitialMultiTemplates", sizes.initialMultiTemplateSum),
      userMultiTemplates(this, "UserMultiTemplates", sizes.multiTemplateCapacity),
      userMasters(this, "UserMasters", sizes.masterCapacity),
      userPerformances(this, "UserPerformances", sizes.performanceCapacity),
      userVoices(this, "UserVoices",
                 static_cast<uint16_t>(sizes.normalVoiceCapacity + sizes.drumVoiceCapacity +
                                       sizes.mixingVoiceCapacity + sizes.sampleVoiceCapacity)),
      userWaveforms(this, "UserWaveforms", sizes.waveformCapacity),
      userArpeggios(this, "UserArpeggios", sizes.arpeggioCapacity),
      userPatterns(this, "UserPatterns", sizes.patternCapacity), userSongs(this, "UserSongs", sizes.songCapacity),
      userRemotes(this, "UserRemotes", sizes.remoteCapacity), voiceOffset(this, "VoiceOffset"),
      workDirectoryName(this, "WorkDirectoryName"), presetDirectoryName(this, "PresetDirectoryName"),
      storageDirectoryName(this, "StorageDirectoryName"), firmwareVersion(this, "FirmwareVersion"),
      kernelVersion(this, "KernelVersion"), contentsVersion(this, "ContentsVersion"),
      identifyVersion(this, "IdentifyVersion"), messageId(this, "MessageID"),
      favoriteEditFlag(this, "FavoriteEditFlag"), clavierType(this, "ClavierType")
{
}

ContentsServiceModel::~ContentsServiceModel() = default;

} // namespace ContSrv_vst_kelta_keltb
