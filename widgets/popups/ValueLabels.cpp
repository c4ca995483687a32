/*
 * Cuts label texts into labels, categories and runs of one category; CategoryGroups::of passes
 * each entry through splitCategory, so items and groupOf stay equally long.
 */
#include "widgets/popups/ValueLabels.h"

namespace Widgets_vst_kelta_keltb {

QStringList splitLabels(const QString& text)
{
    return text.split(QLatin1Char(';'), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

void splitCategory(const QString& label, const QString& separator, QString& category, QString& text)
{
    text = label;
    if (separator.isEmpty())
        return;
    QStringList parts = label.split(separator, Qt::KeepEmptyParts);
    if (parts.size() < 2)
        return;
    category = parts.takeFirst();
    text = parts.join(separator);
}

CategoryGroups CategoryGroups::of(const QStringList& entries, const QString& separator)
{
    CategoryGroups groups;
    for (qsizetype index = 0; index < entries.size(); ++index) {
        // Fresh for each entry: splitCategory leaves it alone without a separator, so such an
        // entry gets the empty category, not its predecessor's.
        QString category;
        QString text;
        splitCategory(entries[index], separator, category, text);
        // Index 0 is tested first because last() needs a non-empty list.
        if (index == 0 || category != groups.categories.last())
            groups.categories.append(category);
        groups.items.append(text);
        groups.groupOf.append(static_cast<int>(groups.categories.size()) - 1);
    }
    return groups;
}

} // namespace Widgets_vst_kelta_keltb
