#pragma once

#include "framework/utilities/ModuleLocationVariable.h"
#include "utilities_export.h"

#include <QString>

namespace NS_Utilities_vst_kelta_keltb {

// The product's module folder, always ending in "/": in a test program the
// folder named by KELTA_KELTB_MODULE_DIR when set, else the folder that
// holds this library (the editor libraries lie side by side; add-ons sit in
// its Plugins/). The bundle identifier is not consulted.
UTILITIES_EXPORT QString moduleLocation(QString* bundleId = nullptr);

} // namespace NS_Utilities_vst_kelta_keltb
