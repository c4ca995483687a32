#pragma once

#include "utilities_export.h"

namespace NS_Utilities_vst_kelta_keltb {

// True when a Qt application exists and the caller runs on its thread (the
// GUI thread). Every entry that may come from another thread tests it and
// posts its work to the GUI thread instead of touching Qt objects.
UTILITIES_EXPORT bool mainThreadRunning();

// True while Qt reports an active modal widget.
UTILITIES_EXPORT bool isActiveModalWidget();

// On the GUI thread closes the active popup (one per call); on any thread
// then answers whether no popup is active. False counts as a cancel.
UTILITIES_EXPORT bool cancelPopupWidgets();

} // namespace NS_Utilities_vst_kelta_keltb
