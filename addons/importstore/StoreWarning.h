#pragma once

// The warning a store that did not complete shows:
// "Store operation not complete due to an error.\n\n" and the reason.

#include <QString>

class QWidget;

namespace ImportStore_vst_kelta_keltb {

void warnStoreFailed(QWidget* parent, const QString& reason);

} // namespace ImportStore_vst_kelta_keltb
