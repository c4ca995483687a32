#pragma once

#include "console_export.h"

#include "servers/contsrv/project/ProjectFile.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Console_vst_kelta_keltb {

class CBridgeToIMemAPI;
class ProjectModel;

// The editor project image: the container of an all-data project file
// holding the user voices, the model parts of both modes' sets, the
// system, master, audio-input and additional blocks, the editor's own data,
// the favourites and the blocks as the instrument last sent them (types in
// EditorContentTypes.h). Each model entry's data is the serialised memory
// image of its model part.
//
// Written: saveContentData (voices), saveModelData per type,
// saveEditorData, saveFavoriteData, saveReceivedBlockData; the destructor
// writes the image into the Data. A set of the other mode is written only when the bridge holds a
// valid saved set, from that set.
//
// Read: the constructor reads and checks the container; checkModelData()
// then checks every model entry against its model part (number within the
// type's entries, data size equal to the part's memory size) and the
// editor data and favourites, so that a caller can refuse a bad image
// before it changes anything. The load operations put the entries back; in
// voice mode the multi-mode set goes to the bridge's saved set, and the
// other way round.
//
// Results are the content server's ContRes_* codes; the first failure of a
// sequence decides and nothing is rolled back.
class CONSOLE_EXPORT CEditorProjectFile : public ContSrv_vst_kelta_keltb::ProjectFile {
public:
    CEditorProjectFile(ContSrv_vst_kelta_keltb::Data& data, uint32_t openMode,
                       ContSrv_vst_kelta_keltb::ProjectFileHost* server, uint32_t progressId, uint32_t& result,
                       ProjectModel& model, CBridgeToIMemAPI& bridge);
    ~CEditorProjectFile() override;

    uint32_t writeModelDataChunk(uint32_t type, const EntryElement& entry) override;
    uint32_t saveModelData(uint32_t type);
    uint32_t saveEditorData(const std::vector<char>& bytes);
    uint32_t saveFavoriteData(const std::vector<char>& bytes);
    // The blocks as the instrument last sent them (their image).
    uint32_t saveReceivedBlockData(const std::vector<char>& bytes);

    // ContRes_Success when every voice, model, editor-data and favourite
    // record lies whole within the image, every model entry fits its part
    // and there is at most one editor-data and one favourite entry;
    // ContRes_BadFileFormat otherwise.
    uint32_t checkModelData();
    uint32_t loadVoiceData();
    uint32_t loadModelData(uint32_t type, int length, int offset, const char* bytes);
    uint32_t extractModelData(uint32_t type, const EntryElement& entry, int length, int offset,
                              const char* bytes);
    using ProjectFile::extractModelData;
    // The data of the single entry of type 29 (40, 43); bytes untouched
    // when the image has none.
    uint32_t loadEditorData(std::vector<char>& bytes);
    uint32_t loadFavoriteData(std::vector<char>& bytes);
    uint32_t loadReceivedBlockData(std::vector<char>& bytes);

private:
    uint32_t registerSingleEntry(uint32_t type, uint32_t size);
    uint32_t saveSingleData(uint32_t type, const std::vector<char>& bytes);
    uint32_t loadSingleData(uint32_t type, std::vector<char>& bytes);
    bool isWritten(uint32_t type) const;
    // The bytes a model entry writes: the live part or the saved set.
    uint32_t fillModelImage(uint32_t type, uint32_t number, std::vector<char>& image);
    // Copies a set's image out of (store false) or into the bridge's saved set.
    bool savedSet(uint32_t type, uint32_t number, char* image, int length, bool store);
    uint32_t applyModelImage(uint32_t type, uint32_t number, std::vector<char>& image);
    bool readEntryData(const EntryElement& entry, std::vector<char>& bytes);

    ContSrv_vst_kelta_keltb::ProjectFileHost* m_host;
    ProjectModel& m_model;
    CBridgeToIMemAPI& m_bridge;
    bool m_reading;
    // The bytes of the single-entry types to write, by type.
    std::map<uint32_t, std::vector<char>> m_singleData;
};

} // namespace Console_vst_kelta_keltb
