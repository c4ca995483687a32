#pragma once

#include "genericeditor_export.h"

#include <QMap>
#include <QVariant>

#include <functional>
#include <optional>

class QDataStream;

namespace GenericEditor_vst_kelta_keltb {

using PreferenceMap = QMap<int, QVariant>;

// The preferences in a host project's state, in the form of a Qt data
// stream's QMap<int, QVariant> in the stream's own version and byte order:
// a 32-bit count, then each item from the highest number down, its number
// (signed 32-bit) and its value.
GENERICEDITOR_EXPORT void writePreferenceMap(QDataStream& stream, const PreferenceMap& items);

// Reads such a map whole from outside input: nothing when the stream ends
// early, an item is not `known`, or a value is neither an integer (bool,
// 32 or 64 bits, signed or not) nor a text. No value is read through
// QVariant's own loader, and no text is allocated beyond the bytes the
// stream still holds.
GENERICEDITOR_EXPORT std::optional<PreferenceMap> readPreferenceMap(QDataStream& stream,
                                                                    const std::function<bool(int item)>& known);

} // namespace GenericEditor_vst_kelta_keltb
