#pragma once

#include "servers/contsrv/clients/Interface.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

// The user contents as they stand before a load changes them: every data
// and index file below the work directory and every slot of the user
// tables. Putting it back leaves the contents as they were, so that a load
// that fails or is cancelled loses nothing. Wave memory is not part of it.
class ContentSnapshot {
public:
    ContentSnapshot(Interface& contents, std::string workDirectory);
    void restore(Interface& contents) const;

private:
    std::string m_workDirectory;
    std::vector<std::pair<std::string, std::vector<unsigned char>>> m_files;
    std::map<uint32_t, std::vector<_ContentInfo>> m_tables;
};

} // namespace ContSrv_vst_kelta_keltb
