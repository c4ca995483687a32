#pragma once

#include "console/syncmanagers/BulkSenderPort.h"
#include "console/syncmanagers/RecallPort.h"
#include "console/syncmanagers/SyncPort.h"

namespace J7REditorMidi_vst_kelta_keltb {

// Everything the synchronisation objects of one memory API need of it, in
// one object (the operations the three ports share are one).
class SyncObjectsPort : public SyncPort, public RecallPort, public BulkSenderPort {};

} // namespace J7REditorMidi_vst_kelta_keltb
