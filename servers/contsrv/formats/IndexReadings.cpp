/*
 * Serves index file records from memory while the file still holds the bytes they were parsed
 * from. The lock is taken twice, to copy out a kept reading and to store a new one, with the file
 * work in between.
 */
#include "servers/contsrv/formats/IndexReadings.h"

#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/File.h"
#include "servers/contsrv/formats/IndexFileFormat.h"

#include <algorithm>

namespace ContSrv_vst_kelta_keltb {

std::shared_ptr<const IndexReadings::Records> IndexReadings::read(const std::string& path)
{
    File file(path.c_str(), OpenMode_Read, false);
    if (!file.isOpen()) {
        // Logs the failure as any index read of a missing file does.
        IndexFileFormat::readEach(file, [](_ContentInfo&&) {});
        return std::make_shared<const Records>();
    }
    const auto samePath = [&](const Kept& kept) { return kept.path == path; };
    Kept last;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Copies the shared pointers, so the reading survives if another thread drops it
        // meanwhile.
        if (const auto kept = std::find_if(m_kept.begin(), m_kept.end(), samePath); kept != m_kept.end())
            last = *kept;
    }
    // The kept bytes and records belong together whatever another reader
    // keeps meanwhile.
    if (last.records && file.holds(*last.bytes))
        return last.records;
    auto bytes = std::make_shared<const std::vector<unsigned char>>(file.contents());
    auto records = std::make_shared<Records>();
    const uint32_t code =
        IndexFileFormat::parse(bytes->data(), bytes->size(), path,
                               [&](_ContentInfo&& record) { records->push_back(std::move(record)); });
    std::lock_guard<std::mutex> lock(m_mutex);
    // Dropping the old reading first means a failed parse leaves none behind, and a replacement
    // pushes out no other path.
    std::erase_if(m_kept, samePath);
    if (code != ContRes_Success)
        return std::make_shared<const Records>();
    // The front is the oldest reading; reuse does not move an entry back.
    if (m_kept.size() == KeptSum)
        m_kept.pop_front();
    m_kept.push_back({path, std::move(bytes), records});
    return records;
}

} // namespace ContSrv_vst_kelta_keltb
