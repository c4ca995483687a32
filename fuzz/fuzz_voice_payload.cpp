#include "addons/maineditor/library/VoicePayload.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool sameVoicePayload(const VoicePayload& a, const VoicePayload& b)
{
    if (a.windowId != b.windowId || a.wholeBank != b.wholeBank || a.mixedBanks != b.mixedBanks ||
        a.drum != b.drum || a.records.size() != b.records.size())
        return false;
    for (qsizetype i = 0; i < a.records.size(); ++i) {
        const VoiceRecord& x = a.records[i];
        const VoiceRecord& y = b.records[i];
        if (x.bank != y.bank || x.number != y.number || x.named != y.named || x.name != y.name ||
            x.voiceData != y.voiceData || x.relatedData != y.relatedData)
            return false;
    }
    return true;
}

} // namespace

// Reads the input as voices dropped or pasted from anywhere; what is accepted
// is accepted again, unchanged, once written back, and a mixer strip takes
// a voice only from a payload the reader accepts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    VoicePayloadReader reader;
    const std::optional<VoicePayload> payload = reader.read(bytes);
    if (payload.has_value() != (reader.refusal() == VoicePayloadReader::Refusal::None))
        std::abort();
    const qint64 windowId = payload ? payload->windowId : 0;
    if (stripVoiceChoice(bytes, windowId) && !payload)
        std::abort();
    if (!payload)
        return 0;
    VoicePayloadReader again;
    const std::optional<VoicePayload> reread = again.read(writeVoicePayload(*payload));
    if (!reread || !sameVoicePayload(*payload, *reread))
        std::abort();
    return 0;
}
