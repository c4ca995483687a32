#pragma once

#include "servers/contsrv/formats/ContentInfo.h"

#include <string>
#include <vector>

namespace ConsoleContent_vst_kelta_keltb {

// The bytes of the index (configuration) file that lists `records`, in the
// content server's own format. The file is written to a scratch path of the
// process's file store and removed again.
std::string indexFileBytes(const std::vector<ContSrv_vst_kelta_keltb::_ContentInfo>& records);

} // namespace ConsoleContent_vst_kelta_keltb
