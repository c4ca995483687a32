#include "addons/maineditor/clipboard/PartPayload.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The model's block sizes (the clipboard tests check them against the
// instrument's memory API), and small ones that short inputs can meet.
constexpr PartPayloadSizes modelPartSizes{72, 52, 4, 10812};
constexpr PartPayloadSizes smallPartSizes{2, 1, 0, 3};

void readPayload(const PartPayloadSizes& sizes, const QByteArray& data)
{
    PartPayloadReader reader(sizes);
    const std::optional<PartPayload> payload = reader.read(data);
    if (payload.has_value() != (reader.refusal() == PartPayloadReader::Refusal::None))
        std::abort();
    if (!payload)
        return;
    if (payload->multiPart.size() != sizes.multiPart || payload->arpeggioPart.size() != sizes.arpeggioPart ||
        payload->arpeggioFlags.size() != sizes.arpeggioFlags ||
        (!payload->voice.isEmpty() && payload->voice.size() != sizes.voice))
        std::abort();
    // What was accepted is accepted again once written back.
    PartPayloadReader again(sizes);
    if (!again.read(writePartPayload(*payload)))
        std::abort();
}

} // namespace

// Reads the input as a mixing part pasted from the clipboard.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray payload(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    readPayload(modelPartSizes, payload);
    readPayload(smallPartSizes, payload);
    return 0;
}
