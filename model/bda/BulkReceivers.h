#pragma once

#include "orv_bda_export.h"

#include "model/bda/BdaResults.h"

#include <vector>

namespace CMA_vst_kelta_keltb {
class JobTools;
} // namespace CMA_vst_kelta_keltb

namespace ContSrv_vst_kelta_keltb {
class Work;
} // namespace ContSrv_vst_kelta_keltb

namespace BDA_vst_kelta_keltb {

class BulkDumpBridge;
class BulkTable;
class MessageModelInterfaceWrapper;

class ORV_BDA_EXPORT BulkReceiverBase {
public:
    virtual ~BulkReceiverBase() = default;
    virtual void registerBulkDumpBridge(BulkDumpBridge* bridge) { m_bridge = bridge; }

protected:
    BulkDumpBridge* bridge() const { return m_bridge; }

private:
    BulkDumpBridge* m_bridge = nullptr;
};

// Hands a checked dump's data to the executer of its block and acknowledges
// completed sets on ports 4 and 5.
class ORV_BDA_EXPORT BulkDumpReceiver : public BulkReceiverBase {
public:
    BulkDumpReceiver(BulkTable* table, CMA_vst_kelta_keltb::JobTools* tools, BulkDumpBridge* bridge,
                     MessageModelInterfaceWrapper* messages);

    virtual uint32_t receiveBulkDump(const unsigned char* message, unsigned int length, DevicePortNum port);
    bool sendAcknowledge(DevicePortNum port);

private:
    BulkTable* m_table;
    CMA_vst_kelta_keltb::JobTools* m_tools;
    std::vector<unsigned char> m_acknowledge;
    MessageModelInterfaceWrapper* m_messages;
};

// Answers a checked request: every message of every block of the answer is
// built first, and only a complete answer is written to the bridge.
class ORV_BDA_EXPORT BulkRequestReceiver : public BulkReceiverBase {
public:
    BulkRequestReceiver(BulkTable* table, CMA_vst_kelta_keltb::JobTools* tools, BulkDumpBridge* bridge,
                        ContSrv_vst_kelta_keltb::Work* work);

    virtual uint32_t receiveBulkRequest(const unsigned char* message, unsigned int length, DevicePortNum port);

private:
    BulkTable* m_table;
    CMA_vst_kelta_keltb::JobTools* m_tools;
    ContSrv_vst_kelta_keltb::Work* m_work;
};

} // namespace BDA_vst_kelta_keltb
