/*
 * Checks readPageRecord and pageRecordVoiceType against each other on the same bytes, then takes
 * an accepted record through writePageRecord and back, aborting at the first mismatch.
 */
#include "addons/maineditor/library/PageRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Reads the input as a page record pasted from the clipboard; what is read
// comes back unchanged once written again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<PageRecord> record = readPageRecord(bytes);
    const std::optional<int> voiceType = pageRecordVoiceType(bytes);
    // Length alone decides acceptance: 8 bytes are enough for a voice type, 12 for a record, so 10
    // bytes must give a type but no record.
    if (record.has_value() != (size >= 12) || voiceType.has_value() != (size >= 8))
        std::abort();
    if (!record)
        return 0;
    if (record->voiceType != *voiceType)
        std::abort();
    const QByteArray written = writePageRecord(*record);
    if (written.isEmpty() != record->parameters.isEmpty())
        std::abort();
    // A record without parameters is written as nothing, which leaves nothing to read back.
    if (written.isEmpty())
        return 0;
    const std::optional<PageRecord> again = readPageRecord(written);
    if (!again || again->parameters != record->parameters || again->voiceMode != record->voiceMode ||
        again->voiceType != record->voiceType)
        std::abort();
    return 0;
}
