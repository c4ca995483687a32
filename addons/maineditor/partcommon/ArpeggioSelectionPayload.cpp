/*
 * Converts a selection to and from clipboard bytes. Field n lies at byte 4 * n both ways, so the
 * order of ArpeggioSelection::Field is part of the format.
 */
#include "addons/maineditor/partcommon/ArpeggioSelectionPayload.h"

#include <QtEndian>

#include <algorithm>

namespace PartCommon_vst_kelta_keltb {

QByteArray writeArpeggioSelection(const ArpeggioSelection& selection)
{
    QByteArray payload(ArpeggioSelectionPayloadSize, '\0');
    for (int field = 0; field < ArpeggioSelection::FieldCount; ++field)
        qToLittleEndian<qint32>(selection.values[field], payload.data() + 4 * field);
    return payload;
}

std::optional<ArpeggioSelection> readArpeggioSelection(const QByteArray& payload,
                                                       const ArpeggioSelectionRanges& ranges)
{
    if (payload.size() != ArpeggioSelectionPayloadSize)
        return std::nullopt;
    ArpeggioSelection selection;
    for (int field = 0; field < ArpeggioSelection::FieldCount; ++field) {
        const int value = qFromLittleEndian<qint32>(payload.constData() + 4 * field);
        const ParameterRange& range = ranges[field];
        // The minimum is applied last and so wins in a reversed range: with minimum 5 and maximum
        // 3, 9 becomes 3, then 5. std::clamp would be undefined there.
        selection.values[field] = std::max(range.minimum, std::min(value, range.maximum));
    }
    return selection;
}

} // namespace PartCommon_vst_kelta_keltb
