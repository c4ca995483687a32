/*
 * Registers the bridge during its construction, before sendBulkDumpFromBDA can be called on it.
 */
#include "model/bda/BulkDumpBridge.h"

#include "model/bda/BulkDumpAssistant.h"

namespace BDA_vst_kelta_keltb {

BulkDumpBridge::BulkDumpBridge(BulkDumpAssistant* assistant)
{
    if (assistant != nullptr)
        assistant->registerBDABridge(this);
}

} // namespace BDA_vst_kelta_keltb
