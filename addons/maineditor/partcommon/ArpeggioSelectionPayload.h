#pragma once

// The clipboard form of one arpeggio selection of a part: its arpeggio
// type, velocity rate offset and gate time rate offset, each a signed
// 32-bit little-endian integer, 12 bytes without header. The clipboard is
// outside input: a payload of any other length is refused, and each value
// read is clamped to its parameter's range.

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace PartCommon_vst_kelta_keltb {

inline const QString PartCommonArpeggiatorSfMimeSignature =
    QStringLiteral("application/x-orvane-vst_kelta_keltb-part-common-arpeggiator-sf");

struct ArpeggioSelection {
    enum Field { Type, VelocityRateOffset, GateTimeRateOffset, FieldCount };
    std::array<int, FieldCount> values{};
};

struct ParameterRange {
    int minimum = 0;
    int maximum = 0;
};

using ArpeggioSelectionRanges = std::array<ParameterRange, ArpeggioSelection::FieldCount>;

constexpr qsizetype ArpeggioSelectionPayloadSize = 12;

QByteArray writeArpeggioSelection(const ArpeggioSelection& selection);
// The selection of a 12-byte payload with every value clamped to its range
// (a range whose maximum lies below its minimum clamps to the minimum);
// nothing for any other length.
std::optional<ArpeggioSelection> readArpeggioSelection(const QByteArray& payload,
                                                       const ArpeggioSelectionRanges& ranges);

} // namespace PartCommon_vst_kelta_keltb
