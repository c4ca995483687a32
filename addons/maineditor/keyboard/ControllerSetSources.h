#pragma once

// The label of a controller set's source, by its value (0 to 112); an
// empty text for a value outside the table.

#include <QString>

namespace MainEditor_vst_kelta_keltb {

QString controllerSetSourceName(int source);

} // namespace MainEditor_vst_kelta_keltb
