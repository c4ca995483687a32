#pragma once

#include "orv_contsrv_export.h"

#include "servers/contsrv/formats/ContentInfo.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

// The last clean reading of each index file one reader (a content server)
// read, kept with the bytes it was read from. A file whose bytes are the same
// as at its kept reading gives that reading again, unparsed; any other file
// is read and parsed as an index file is, its failures logged as such a read
// logs them. A reading that fails is never kept: the file is parsed, and its
// failure logged, at every reading.
//
// Thread-safe. One lock guards the kept readings; it is never held while a
// file is read or parsed, so it nests in no other lock.
class ORV_CONTSRV_EXPORT IndexReadings {
public:
    using Records = std::vector<_ContentInfo>;

    // Files whose readings are kept at most; the oldest reading makes room
    // for a new one.
    static constexpr size_t KeptSum = 16;

    // The records of the index file at `path`, in file order: none when the
    // file is missing or does not read as an index file. A reading handed
    // out never changes.
    std::shared_ptr<const Records> read(const std::string& path);

private:
    struct Kept {
        std::string path;
        std::shared_ptr<const std::vector<unsigned char>> bytes;
        std::shared_ptr<const Records> records;
    };

    std::mutex m_mutex;
    std::deque<Kept> m_kept;
};

} // namespace ContSrv_vst_kelta_keltb
