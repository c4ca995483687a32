#pragma once

#include "orv_contsrv_export.h"

#include "servers/contsrv/files/File.h"
#include "servers/contsrv/formats/ContentInfo.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

// The records of one server's user index files as they were last read. A
// configuration reload asks for every index file each time, while most of
// them have not been written since; a file whose bytes are still the ones a
// clean reading took gives that reading's records again, so the result is
// the same as reading it anew. A file that did not read cleanly is read at
// every call, so its failure is logged every time, as it always was.
//
// Thread-safe. Its lock guards the kept readings only; it is never held
// while a file is read or a model is touched, so it nests in no other lock.
class ORV_CONTSRV_EXPORT IndexFileReadings {
public:
    using Records = std::vector<_ContentInfo>;

    // The records of the index file at `path` (empty when it does not read
    // as an index file or is no file), never null. The same list as the
    // last call's while the path holds the same owned file, unwritten since.
    std::shared_ptr<const Records> records(const std::string& path);

private:
    struct Reading {
        OwnedVersion version;
        std::shared_ptr<const Records> records;
    };

    std::mutex m_mutex;
    std::map<std::string, Reading> m_readings;
};

} // namespace ContSrv_vst_kelta_keltb
