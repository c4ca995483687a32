/*
 * Computes an upper bound for an image without writing one: it makes up entry lists of the
 * greatest length and lets the container format's own functions measure them. The voices are
 * counted first together with the header, then each row of the content type table adds its share.
 */
#include "console/files/LargestEditorImage.h"

#include "console/buffers/VoiceBank.h"
#include "console/project/EditorContentTypes.h"
#include "console/project/ProjectModel.h"
#include "model/bda/ReceivedBlocks.h"
#include "servers/contsrv/project/ProjectFile.h"
#include "servers/modelsrv/ModelConstants.h"
#include "servers/modelsrv/ModelPart.h"

#include <limits>
#include <string>
#include <vector>

namespace Console_vst_kelta_keltb {

namespace {

using ContSrv_vst_kelta_keltb::ProjectFile;
using Entries = std::vector<ProjectFile::EntryElement>;

// The longest file name a file system takes.
constexpr std::size_t LongestName = 255;
// The directory records of one content type: its entry and its data chunk.
constexpr uint64_t DirectoryRecords = 16;

uint64_t typeSize(const Entries& entries)
{
    return DirectoryRecords + ProjectFile::getWSFCubeEntryChunkSize(entries) +
           ProjectFile::getWSFCubeDataChunkSize(entries);
}

// One voice in every slot a voice can be stored in.
Entries largestVoices(uint64_t voiceContent)
{
    ProjectFile::EntryElement voice;
    // Only the lengths count in the size, so the letters are arbitrary.
    voice.name.assign(LongestName, 'n');
    voice.fileName.assign(LongestName, 'f');
    voice.dataSize = static_cast<uint32_t>(voiceContent);
    std::size_t storable = 0;
    // The bank is asked whether it can store before its info is dereferenced. Two storable banks
    // of 128 programs, for instance, would give 256 equal entries.
    for (int bank = 0; bank < VoiceBank_vst_kelta_keltb::BankCount; ++bank)
        if (VoiceBank_vst_kelta_keltb::canStore(bank))
            storable += static_cast<std::size_t>(VoiceBank_vst_kelta_keltb::bankInfo(bank)->programs);
    return Entries(storable, voice);
}

uint64_t imageSize(ProjectModel& model, uint32_t type)
{
    // The first three types have sizes set here and need no model part. The others are measured on
    // part 0, which stands for all entries of its type; a type without a part counts as 0 bytes.
    switch (type) {
    case EditorContent::EditorData:
        return 1;
    case EditorContent::FavoriteData:
        return std::numeric_limits<uint16_t>::max();
    case EditorContent::ReceivedBlockData:
        return BDA_vst_kelta_keltb::ReceivedBlocks::kLargestImage;
    default: {
        ModelSrv_vst_kelta_keltb::ModelPart* part = model.modelPart(type, 0);
        return part != nullptr ? part->getMemorySize(ModelSrv_vst_kelta_keltb::ModelPartIndex_All) : 0;
    }
    }
}

} // namespace

uint64_t largestEditorImage(ProjectModel& model)
{
    uint64_t size = ProjectFile::HeaderSize + typeSize(largestVoices(model.largestVoiceContent()));
    for (const EditorContentType& row : editorContentTypes()) {
        ProjectFile::EntryElement entry;
        entry.name = row.name;
        // The prefix makes the file name two characters longer than the name, and those bytes
        // count in the entry chunk.
        entry.fileName = std::string("::") + row.name;
        entry.dataSize = static_cast<uint32_t>(imageSize(model, row.type));
        size += typeSize(Entries(row.entries, entry));
    }
    return size;
}

} // namespace Console_vst_kelta_keltb
