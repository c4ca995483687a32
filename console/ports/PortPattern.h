#pragma once

#include "console_export.h"

#include <QRegularExpression>
#include <QString>

namespace Console_vst_kelta_keltb {

// A case-sensitive regular expression over port names, usable both ways:
// matched against a whole name, or searched in it from the start. Shared
// and only read after construction.
class CONSOLE_EXPORT PortPattern {
public:
    explicit PortPattern(const QString& pattern);

    bool matchesWhole(const QString& name) const;
    QRegularExpressionMatch search(const QString& name) const;
    // `name` with every match removed.
    QString removedFrom(const QString& name) const;

private:
    QRegularExpression m_search;
    QRegularExpression m_whole;
};

// Capture 1 of the pattern's first match as a decimal number; 1 when the
// pattern does not match or the capture is empty (a name without a number
// is device 1).
CONSOLE_EXPORT int deviceNumberOf(const PortPattern& pattern, const QString& name);

} // namespace Console_vst_kelta_keltb
