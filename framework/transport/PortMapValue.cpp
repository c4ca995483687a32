/*
 * Reads and writes the text form that joins a port's number and its identifier with ';'.
 */
#include "framework/transport/PortMapValue.h"

#include <QStringList>

namespace Transport_vst_kelta_keltb {

PortMapValue PortMapValue::parse(const QString& value)
{
    const QStringList parts = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    PortMapValue parsed;
    if (!parts.isEmpty()) {
        bool ok = false;
        const int number = parts[0].toInt(&ok, 10);
        parsed.number = ok ? number : 0;
    }
    if (parts.size() >= 2)
        parsed.name = parts[1];
    return parsed;
}

QString PortMapValue::make(int number, const QString& identifier)
{
    // The identifier goes in last, so a "%1" within it is not taken for a placeholder.
    return QStringLiteral("%1%2%3").arg(number).arg(QLatin1Char(';')).arg(identifier);
}

} // namespace Transport_vst_kelta_keltb
