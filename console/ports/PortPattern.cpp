/*
 * Keeps two compiled forms of one expression, since the searching form alone would also accept a
 * name that merely contains a match.
 */
#include "console/ports/PortPattern.h"

namespace Console_vst_kelta_keltb {

PortPattern::PortPattern(const QString& pattern)
    : m_search(pattern), m_whole(QRegularExpression::anchoredPattern(pattern))
{
}

bool PortPattern::matchesWhole(const QString& name) const
{
    return m_whole.match(name).hasMatch();
}

QRegularExpressionMatch PortPattern::search(const QString& name) const
{
    return m_search.match(name);
}

QString PortPattern::removedFrom(const QString& name) const
{
    return QString(name).remove(m_search);
}

int deviceNumberOf(const PortPattern& pattern, const QString& name)
{
    const QRegularExpressionMatch match = pattern.search(name);
    const QString digits = match.hasMatch() ? match.captured(1) : QString();
    // Digits too large for an int make toInt answer 0, which sorts ahead of device 1.
    return digits.isEmpty() ? 1 : digits.toInt();
}

} // namespace Console_vst_kelta_keltb
