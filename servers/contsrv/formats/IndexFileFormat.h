#pragma once

#include "servers/contsrv/files/File.h"
#include "servers/contsrv/formats/ContentInfo.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ContSrv_vst_kelta_keltb::IndexFileFormat {

// Both read and write through `file` from its start. On failure they log the
// matching message with the file's path, empty `records` and leave the code of
// the failing step as the handle's result (a bad chunk id:
// ContRes_BadFileFormat); on success the handle's result is ContRes_Success.
void read(File& file, std::vector<_ContentInfo>& records);
// As read, but each record goes to `take` as it is read, in file order,
// instead of into a list: false after a failure, when the records taken so
// far are to be dropped.
bool readEach(File& file, const std::function<void(_ContentInfo&&)>& take);
// As readEach, over the bytes of an index file; failures are logged with
// `path`. Answers the code a handle's read leaves as its result.
uint32_t parse(const unsigned char* bytes, size_t size, const std::string& path,
               const std::function<void(_ContentInfo&&)>& take);
void write(File& file, std::vector<_ContentInfo>& records);

} // namespace ContSrv_vst_kelta_keltb::IndexFileFormat
