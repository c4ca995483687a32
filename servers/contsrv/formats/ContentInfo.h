#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

// The record of an index file and of content lists.
struct _ContentInfo {
    uint32_t number = 0;
    std::string name;
    std::string fileName;
    uint32_t favoriteFlag = 0;
    std::vector<std::string> relatedFiles;

    bool operator==(const _ContentInfo&) const = default;
};

} // namespace ContSrv_vst_kelta_keltb
