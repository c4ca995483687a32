#pragma once

#include "transport_export.h"

#include <QString>

namespace Transport_vst_kelta_keltb {

// A port map value "<number>;<identifier>" taken apart: split at ';' with
// empty parts dropped. A value without a name part has an empty name.
struct TRANSPORT_EXPORT PortMapValue {
    int number = 0; // 0 when the first part is no decimal number
    QString name;

    static PortMapValue parse(const QString& value);
    static QString make(int number, const QString& identifier);
};

} // namespace Transport_vst_kelta_keltb
