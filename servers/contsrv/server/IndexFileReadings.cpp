#include "servers/contsrv/server/IndexFileReadings.h"

#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/formats/IndexFileFormat.h"

namespace ContSrv_vst_kelta_keltb {

std::shared_ptr<const IndexFileReadings::Records> IndexFileReadings::records(const std::string& path)
{
    File file(path.c_str(), OpenMode_Read, false);
    const OwnedVersion before = file.ownedVersion();
    if (before.file != nullptr) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (const auto kept = m_readings.find(path); kept != m_readings.end() && kept->second.version == before)
            return kept->second.records;
    }
    auto records = std::make_shared<Records>();
    IndexFileFormat::read(file, *records);
    // Kept only when read cleanly from bytes that no write changed meanwhile.
    if (before.file == nullptr || file.result() != ContRes_Success || file.ownedVersion() != before)
        return records;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_readings[path] = {before, records};
    return records;
}

} // namespace ContSrv_vst_kelta_keltb
