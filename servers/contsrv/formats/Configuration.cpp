/*
 * Holds the record list of one index file in memory and moves it to and from disk through
 * IndexFileFormat. The list is filled once, at construction, and getContentInfo hands out a
 * pointer to it. Two smaller handles write a list that the caller holds, or read just the entry
 * count.
 */
#include "servers/contsrv/formats/Configuration.h"

#include "servers/contsrv/formats/IndexFileFormat.h"

#include <cstring>

namespace ContSrv_vst_kelta_keltb {

Configuration_vst_kelta_keltb::Configuration_vst_kelta_keltb(const char* path, uint32_t mode,
                                                             const std::vector<_ContentInfo>* records)
    : File(path, mode, false)
{
    if (records)
        m_records = *records;
    else if (!isCreated())
        readConfigurationFile();
}

Configuration_vst_kelta_keltb::~Configuration_vst_kelta_keltb() = default;

uint32_t Configuration_vst_kelta_keltb::getContentInfo(std::vector<_ContentInfo>*& list)
{
    // Points into this object: it is valid only as long as the object lives, and setContentInfo
    // changes what it shows.
    list = &m_records;
    return m_readResult;
}

uint32_t Configuration_vst_kelta_keltb::setContentInfo(std::vector<_ContentInfo>* list)
{
    if (list)
        list->swap(m_records);
    writeConfigurationFile();
    return ContRes_Success;
}

void Configuration_vst_kelta_keltb::readConfigurationFile()
{
    IndexFileFormat::read(*this, m_records);
    // A failure on an open file becomes ContRes_BadFileFormat, even where the parser left
    // ContRes_ReadError for a short number.
    m_readResult = isOpen() && result() != ContRes_Success ? ContRes_BadFileFormat : ContRes_Success;
}

void Configuration_vst_kelta_keltb::writeConfigurationFile()
{
    IndexFileFormat::write(*this, m_records);
}

Configuration_vst_kelta_keltb::Temporary::Temporary(const char* path, uint32_t mode) : File(path, mode, false)
{
}

void Configuration_vst_kelta_keltb::Temporary::write(std::vector<_ContentInfo>& records)
{
    IndexFileFormat::write(*this, records);
}

ConfigurationEntrySum_vst_kelta_keltb::ConfigurationEntrySum_vst_kelta_keltb(const char* path,
                                                                             uint16_t& count)
    : File(path, OpenMode_Read, false)
{
    unsigned char id[4];
    if (fread(id, 4) < 4)
        return;
    if (std::memcmp(id, "PChd", 4) != 0) {
        setResult(ContRes_BadFileFormat);
        return;
    }
    unsigned int fields[2];
    if (fread(fields, 2) < 2)
        return;
    // Checked before the cast, which would turn a count of 65536 into 0.
    if (fields[1] > UINT16_MAX) {
        setResult(ContRes_BadFileFormat);
        return;
    }
    count = static_cast<uint16_t>(fields[1]);
}

} // namespace ContSrv_vst_kelta_keltb
