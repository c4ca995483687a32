#pragma once

// The values of a page's bound widgets by named address: collected for a
// page copy, written back for a paste. Only bound widgets with a complete
// address and a placeholder prefix ("F" and at least three characters)
// take part; the address a value goes to is the widget's own, so a paste
// lands on the part and element the page is bound to now. GUI thread.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

class J7RIMemAPI_vst_kelta_keltb;
class QObject;

namespace MainEditor_vst_kelta_keltb {

// Adds the values of the widgets below object (object included, child order,
// graph editors and what lies below them left out) that are not excluded
// and not in parameters yet: strings as strings, the rest as integers.
void collectPageParameters(J7RIMemAPI_vst_kelta_keltb& memapi, QObject* object,
                           QHash<QString, QVariant>& parameters, const QStringList& excluded);

// Writes the values found in parameters through every widget below object
// that carries their key and is not excluded, once per widget. Answers the
// number of values written.
int writePageParameters(J7RIMemAPI_vst_kelta_keltb& memapi, QObject* object,
                        const QHash<QString, QVariant>& parameters, const QStringList& excluded);

} // namespace MainEditor_vst_kelta_keltb
