#pragma once

#include "orv_contsrv_export.h"

#include "servers/modelsrv/ModelLeaf.h"
#include "servers/modelsrv/ModelLeafString.h"
#include "servers/modelsrv/ModelLeaves.h"
#include "servers/modelsrv/ModelNodeArray.h"
#include "servers/modelsrv/ModelNodeVector.h"
#include "servers/modelsrv/ModelRoot.h"

#include <cstdint>

namespace ContSrv_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelLeaf;
using ModelSrv_vst_kelta_keltb::ModelLeafLimit;
using ModelSrv_vst_kelta_keltb::ModelLeafString;
using ModelSrv_vst_kelta_keltb::ModelLeaves;
using ModelSrv_vst_kelta_keltb::ModelLeavesBase;
using ModelSrv_vst_kelta_keltb::ModelNode;
using ModelSrv_vst_kelta_keltb::ModelNodeArray;
using ModelSrv_vst_kelta_keltb::ModelNodeVector;
using ModelSrv_vst_kelta_keltb::ModelPart;
using ModelSrv_vst_kelta_keltb::ModelRoot;

// Capacities of the user tables (0-11) and entry counts of the preset index
// files (12-19), in this order.
struct _ContentsSizeTable {
    uint16_t multiTemplateCapacity = 0;
    uint16_t masterCapacity = 0;
    uint16_t performanceCapacity = 0;
    uint16_t normalVoiceCapacity = 0;
    uint16_t drumVoiceCapacity = 0;
    uint16_t mixingVoiceCapacity = 0;
    uint16_t sampleVoiceCapacity = 0;
    uint16_t waveformCapacity = 0;
    uint16_t arpeggioCapacity = 0;
    uint16_t patternCapacity = 0;
    uint16_t songCapacity = 0;
    uint16_t remoteCapacity = 0;
    uint16_t clickVoiceSum = 0;
    uint16_t presetVoiceSum = 0;
    uint16_t presetWaveformSum = 0;
    uint16_t presetArpeggioSum = 0;
    uint16_t presetPatternSum = 0;
    uint16_t presetSongSum = 0;
    uint16_t presetMultiTemplateSum = 0;
    uint16_t initialMultiTemplateSum = 0;

    static constexpr size_t FieldSum = 20;
    uint16_t& field(size_t i) { return (&multiTemplateCapacity)[i]; }
    uint16_t field(size_t i) const { return (&multiTemplateCapacity)[i]; }
};
static_assert(sizeof(_ContentsSizeTable) == 2 * _ContentsSizeTable::FieldSum, "twenty packed fields");

// One element of a preset table, 72 bytes.
struct _PresetContentInfo {
    uint32_t number = 0;
    uint32_t favoriteFlag = 0;
    char contentName[32] = {};
    char fileName[32] = {};
};
static_assert(sizeof(_PresetContentInfo) == 72, "layout of a preset element");

// A table of preset records read from an index file; its element count is
// given at construction. Text form: number, favourite flag, name and file
// name, each followed by the model delimiter (names are single words). Event
// form: the two numbers, then each name as a length (32) and 32 bytes.
class ORV_CONTSRV_EXPORT PresetContentsTable final : public ModelLeavesBase<_PresetContentInfo> {
public:
    PresetContentsTable(ModelPart* parent, const char* name, uint16_t count);
    ~PresetContentsTable() override;

    uint32_t toStringChild(std::ostream& stream, void* element, uint16_t index) override;
    uint32_t fromStringChild(std::istream& stream, void* element, uint16_t index) override;
    uint32_t encodeChild(EvtSrv_vst_kelta_keltb::MemoryHolder& holder, const void* element) override;
    uint32_t decodeChild(EvtSrv_vst_kelta_keltb::MemoryHolder& holder, void* element) override;

    // Sets elements 0 to count - 1 (no more than the table holds) from
    // `elements`, with what setting each in turn, unforced, leaves behind.
    // On a serving root where nothing watches the table (no updater, no
    // subscribed client) they are compared and copied in one go, and a copy
    // that changes any of them is noted once in the root's change count;
    // otherwise each is set in turn, so that every watcher is told as by set.
    // Every element is taken as it is (the table corrects none).
    // Takes no lock: the caller holds what guards the table's sets (the
    // server's model lock, or nothing while the server starts its tables).
    void setElements(const _PresetContentInfo* elements, uint16_t count);

private:
    bool isWatched() const;
};

// One slot of a user table.
class ORV_CONTSRV_EXPORT Content : public ModelNode {
public:
    Content(ModelPart* parent, const char* name);
    ~Content() override;

    ModelLeafString<32> contentName;
    ModelLeafString<32> fileName;
    ModelLeaf<unsigned char> favoriteFlag;
    // ContentNumber_Void marks an empty slot.
    ModelLeaf<unsigned int> contentNumber;
    ModelNodeVector<ModelLeafString<32>> relatedFiles;
};

// A user table: one Content node per slot, the node's id its slot index.
class ORV_CONTSRV_EXPORT UserContentsTable : public ModelNodeArray<Content, 0> {
public:
    UserContentsTable(ModelPart* parent, const char* name, uint16_t count);
    ~UserContentsTable() override;
};

// The served tree "Model_ContentsService": eight preset tables, nine user
// tables and the settings leaves, with child ids 0 to 27 in this order.
class ORV_CONTSRV_EXPORT ContentsServiceModel : public ModelRoot {
public:
    ContentsServiceModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager, const _ContentsSizeTable& sizes);
    ~ContentsServiceModel() override;

    PresetContentsTable clickVoices;
    PresetContentsTable presetVoices;
    PresetContentsTable presetWaveforms;
    PresetContentsTable presetArpeggios;
    PresetContentsTable presetPatterns;
    PresetContentsTable presetSongs;
    PresetContentsTable presetMultiTemplates;
    PresetContentsTable initialMultiTemplates;
    UserContentsTable userMultiTemplates;
    UserContentsTable userMasters;
    UserContentsTable userPerformances;
    UserContentsTable userVoices;
    UserContentsTable userWaveforms;
    UserContentsTable userArpeggios;
    UserContentsTable userPatterns;
    UserContentsTable userSongs;
    UserContentsTable userRemotes;
    // Element 0 the mixing-voice offset, element 1 the sample-voice offset.
    ModelLeaves<unsigned int, 2> voiceOffset;
    ModelLeafString<256> workDirectoryName;
    ModelLeafString<256> presetDirectoryName;
    ModelLeafString<256> storageDirectoryName;
    ModelLeafString<64> firmwareVersion;
    ModelLeafString<64> kernelVersion;
    ModelLeafString<64> contentsVersion;
    ModelLeaf<unsigned char> identifyVersion;
    ModelLeaf<unsigned short> messageId;
    // Element 0 voices, element 1 performances: 1 after a favourite changed.
    ModelLeaves<unsigned char, 2> favoriteEditFlag;
    ModelLeafLimit<unsigned char, 0, 1> clavierType;
};

} // namespace ContSrv_vst_kelta_keltb
