#pragma once

#include "console_export.h"

#include <QByteArray>

#include <optional>
#include <string>
#include <vector>

// Voices of the writable banks as they cross the memory API: the voice
// content's payload, and its related-file list as a Qt 4.8 data stream
// (a big-endian count, then each name as a string).
namespace ConsoleJobs_vst_kelta_keltb {

// The payload size of a voice of a writable bank: 1640 bytes for US1-US3,
// 11000 for UD, 0 for every other bank.
CONSOLE_EXPORT int bankVoiceBufferSize(int bank);
CONSOLE_EXPORT QByteArray encodeRelatedFiles(const std::vector<std::string>& files);
// None for a stream that does not hold a complete list.
CONSOLE_EXPORT std::optional<std::vector<std::string>> decodeRelatedFiles(const QByteArray& stream);

} // namespace ConsoleJobs_vst_kelta_keltb
