/*
 * Looks a pattern up in one of two tables, picked by case sensitivity, and adds it on a miss, all
 * under one lock.
 */
#include "widgets/binding/CompiledPattern.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace Widgets_vst_kelta_keltb {

QRegularExpression compiledPattern(const QString& pattern, Qt::CaseSensitivity sensitivity)
{
    static QMutex guard;
    static QHash<QString, QRegularExpression> compiled[2];
    const bool caseInsensitive = sensitivity == Qt::CaseInsensitive;
    QHash<QString, QRegularExpression>& store = compiled[caseInsensitive ? 1 : 0];
    const QMutexLocker lock(&guard);
    auto found = store.constFind(pattern);
    if (found == store.cend()) {
        QRegularExpression expression(pattern, caseInsensitive ? QRegularExpression::CaseInsensitiveOption
                                                               : QRegularExpression::NoPatternOption);
        // Compiles now, under the lock, instead of at a copy's first match. An invalid pattern is
        // stored too and comes back as an invalid expression.
        expression.optimize();
        found = store.insert(pattern, expression);
    }
    return *found;
}

} // namespace Widgets_vst_kelta_keltb
