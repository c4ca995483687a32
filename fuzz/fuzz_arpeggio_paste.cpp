#include "addons/maineditor/partcommon/ArpeggioSelectionPayload.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace PartCommon_vst_kelta_keltb;

// The instrument's ranges of type and offsets, a one-value range and a
// reversed one.
constexpr ArpeggioSelectionRanges instrumentRanges{{{0, 10239}, {-100, 100}, {-100, 100}}};
constexpr ArpeggioSelectionRanges narrowRanges{{{7, 7}, {3, -3}, {0, 0}}};

void readSelection(const QByteArray& payload, const ArpeggioSelectionRanges& ranges)
{
    const std::optional<ArpeggioSelection> selection = readArpeggioSelection(payload, ranges);
    if (selection.has_value() != (payload.size() == ArpeggioSelectionPayloadSize))
        std::abort();
    if (!selection)
        return;
    for (int field = 0; field < ArpeggioSelection::FieldCount; ++field) {
        const ParameterRange& range = ranges[field];
        const int value = selection->values[field];
        if (value < range.minimum || (range.maximum >= range.minimum && value > range.maximum))
            std::abort();
    }
    // A selection read is read back unchanged once written.
    if (readArpeggioSelection(writeArpeggioSelection(*selection), ranges)->values != selection->values)
        std::abort();
}

} // namespace

// Reads the input as an arpeggio selection pasted from the clipboard.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray payload(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    readSelection(payload, instrumentRanges);
    readSelection(payload, narrowRanges);
    return 0;
}
