#pragma once

#include "orv_appcs_export.h"

#include "servers/contsrv/project/StoredProjectFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

class Server;

// A project file of the instrument's previous generation, read only. It has
// this instrument's own layout, which the base reads; this reader hides the
// song and pattern voices from voice lists, renumbers the category prefixes
// of voice and arpeggio names, and copies records unchanged. Records of a
// file whose header names one of this instrument's own format versions are
// refused (ContRes_BadFileFormat).
class ORV_APPCS_EXPORT VjProjectFile : public StoredProjectFile {
public:
    VjProjectFile(const char* path, uint32_t mode, Server& server, uint32_t client, uint32_t& result);
    ~VjProjectFile() override;

    // Voice lists (type 4) leave out the song and pattern voices
    // (0x3F8000-0x3FFFFF).
    uint32_t getEntryList(std::vector<EntryElement>& list, uint32_t type, uint32_t number) override;
    uint32_t getEntryList(std::vector<EntryElement>& list, uint32_t type, uint32_t first, uint32_t last) override;
    uint32_t getEntryList(std::vector<EntryElement>& list, uint32_t type, const std::set<uint32_t>& numbers) override;
    static uint32_t popSequencerVoice(std::vector<EntryElement>& list);

    uint32_t extractDataFile(uint32_t type, EntryElement entry) override;
    uint32_t extractPerformance(EntryElement entry) override;
    uint32_t extractVoice(EntryElement entry, const std::map<uint32_t, uint32_t>& waveformNumbers) override;

    // Gives voice and arpeggio names this instrument's category numbers:
    // voice categories from 256 and arpeggio categories from 272 move up by 16.
    void convertCategoryString();
    // `code`, ":" and the text after the name's last ":".
    static std::string convertContentName(const std::string& name, uint32_t code);

private:
    // The base's list for the type, without sequencer voices for voices.
    template <typename... Numbers>
    uint32_t listWithoutSequencerVoices(std::vector<EntryElement>& list, uint32_t type, const Numbers&... numbers);
    // Whether the records of this file may be copied; when not, `result` is
    // the entry's refusal.
    bool refusesRecords(const EntryElement& entry, uint32_t& result);

    Server& m_station;
};

} // namespace ContSrv_vst_kelta_keltb
