#pragma once

#include "widgets_export.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Widgets_vst_kelta_keltb {

// The labels of a value popup: a text of labels separated by ";" (empty
// parts kept: an empty text is one empty label), label i standing for the
// value minimum + i. A label may carry a category in front of a separator.
WIDGETS_EXPORT QStringList splitLabels(const QString& text);

// Splits label at every separator: with two or more parts the first is the
// category and the others, joined again by the separator, the text. With an
// empty separator or a label without it, the text is the whole label and
// category keeps what it held.
WIDGETS_EXPORT void splitCategory(const QString& label, const QString& separator, QString& category,
                                  QString& text);

// Entries grouped into runs of one category: a group starts at the first
// entry and wherever an entry's category differs from the one before it (a
// name that comes back later starts a further group).
struct WIDGETS_EXPORT CategoryGroups {
    QStringList items;      // the entries' texts
    QStringList categories; // one name per group
    QList<int> groupOf;     // per item, the index of its group

    static CategoryGroups of(const QStringList& entries, const QString& separator);
};

} // namespace Widgets_vst_kelta_keltb
