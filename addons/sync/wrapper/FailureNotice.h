#pragma once

// Tells the user that a memory-API call a dialog made failed: a warning
// over the dialog with the memory API's text for the result. The box runs
// through the utilities' dialog hooks. GUI thread only.

#include "sync_addon_export.h"

class J7RIMemAPI_vst_kelta_keltb;
class QWidget;

namespace SyncInit_vst_kelta_keltb {

// True, and nothing shown, for a success.
SYNC_ADDON_EXPORT bool succeededOrTold(QWidget* dialog, J7RIMemAPI_vst_kelta_keltb& memapi, int result);

} // namespace SyncInit_vst_kelta_keltb
