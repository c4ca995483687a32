#pragma once

#include "orv_contsrv_export.h"

#include "servers/contsrv/files/File.h"
#include "servers/contsrv/formats/ContentInfo.h"

#include <cstdint>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

// An index (configuration) file: "PChd", 4, the entry count, then one "Entr"
// block per content record. Numbers are big-endian.
class ORV_CONTSRV_EXPORT Configuration_vst_kelta_keltb : public File {
public:
    // Takes a copy of `records` when given; otherwise reads the file unless
    // the open created it.
    Configuration_vst_kelta_keltb(const char* path, uint32_t mode,
                                  const std::vector<_ContentInfo>* records = nullptr);
    ~Configuration_vst_kelta_keltb() override;

    // Answers ContRes_BadFileFormat when the file read at construction is no
    // index file (its list is then empty); a missing file is an empty list.
    uint32_t getContentInfo(std::vector<_ContentInfo>*& list);
    // Exchanges `list` (when given) with the held records, then writes them.
    uint32_t setContentInfo(std::vector<_ContentInfo>* list);

    void readConfigurationFile();
    void writeConfigurationFile();

    // A handle on an index path that writes a given record list.
    class ORV_CONTSRV_EXPORT Temporary : public File {
    public:
        Temporary(const char* path, uint32_t mode);
        void write(std::vector<_ContentInfo>& records);
    };

private:
    std::vector<_ContentInfo> m_records;
    uint32_t m_readResult = ContRes_Success;
};

// Reads only the entry count of an index file; `count` is left as it was on
// any failure, and the handle's result names it: ContRes_BadFileFormat for
// another first field than "PChd" or a count beyond 16 bits.
class ORV_CONTSRV_EXPORT ConfigurationEntrySum_vst_kelta_keltb : public File {
public:
    ConfigurationEntrySum_vst_kelta_keltb(const char* path, uint16_t& count);
};

} // namespace ContSrv_vst_kelta_keltb
