#pragma once

#include "orv_bda_export.h"

#include "model/bda/BdaResults.h"

namespace BDA_vst_kelta_keltb {

class BulkDumpAssistant;

// The engine's output: every complete message the engine sends (a dump, an
// acknowledgement, a mixing-voice deletion, a dump passed on) is one call.
// The message buffer is the engine's and valid only during the call; the
// port says where the message should go and may be ignored.
class ORV_BDA_EXPORT BulkDumpBridge {
public:
    // Registers the bridge with the assistant (none: registered later, by
    // the owner).
    explicit BulkDumpBridge(BulkDumpAssistant* assistant);
    virtual ~BulkDumpBridge() = default;

    BulkDumpBridge(const BulkDumpBridge&) = delete;
    BulkDumpBridge& operator=(const BulkDumpBridge&) = delete;

    virtual void sendBulkDumpFromBDA(const unsigned char* message, unsigned int length, DevicePortNum port) = 0;
};

} // namespace BDA_vst_kelta_keltb
