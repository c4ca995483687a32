#pragma once

#include "orv_bda_export.h"

#include "model/bda/Address.h"
#include "model/bda/BdaResults.h"
#include "model/bda/MessageModelInterfaceWrapper.h"

#include "servers/utilsrv/Thread.h"

#include <memory>
#include <vector>

namespace CMA_vst_kelta_keltb {
class JobReceiver;
class JobTools;
class TemporaryCoreModel;
} // namespace CMA_vst_kelta_keltb

namespace ContSrv_vst_kelta_keltb {
class Work;
} // namespace ContSrv_vst_kelta_keltb

namespace EvtSrv_vst_kelta_keltb {
class EventPortManager;
} // namespace EvtSrv_vst_kelta_keltb

namespace BDA_vst_kelta_keltb {

class BulkDumpBridge;
class BulkDumpReceiver;
class BulkExecuterCreator;
class BulkExecuterRegistry;
class BulkRequestReceiver;
class BulkTable;
class ReceivedBlocks;
class JobDrumVoiceBulkBDA;
class JobMasterBulkBDA;
class JobMixBulkBDA;
class JobNormalVoiceBulkBDA;
class JobPerformanceBulkBDA;

// The entry of the bulk dump engine. It classifies a system-exclusive
// message (checkBulkDumpMessage), checks that the instrument state allows
// it, and hands a dump to the dump receiver or a request to the request
// receiver; it reports progress and errors as message ids in
// "Model_BDAMessage", keeps the model's MIDI output quiet while received data
// go into the model, and lowers the calling thread's priority while a stored
// content or a file dump is completed. It owns the five bulk request jobs it
// appends to the parameter model's bulk job list.
//
// No thread or lock of its own: calls must not overlap.
class ORV_BDA_EXPORT BulkDumpAssistant {
public:
    // `jobs`: the model's reflect and store jobs (handed to the executers);
    // `bulkJobs`: the model's bulk job list, which receives the five jobs
    // (and must not run them after the assistant is gone); `noMessages`
    // suppresses the message model.
    BulkDumpAssistant(EvtSrv_vst_kelta_keltb::EventPortManager* manager,
                      std::vector<CMA_vst_kelta_keltb::JobReceiver*>* jobs,
                      std::vector<CMA_vst_kelta_keltb::JobReceiver*>* bulkJobs, CMA_vst_kelta_keltb::JobTools* tools,
                      ContSrv_vst_kelta_keltb::Work* work, bool noMessages);
    // With the executers built from `registry` instead of the engine's own.
    BulkDumpAssistant(const BulkExecuterRegistry& registry, EvtSrv_vst_kelta_keltb::EventPortManager* manager,
                      std::vector<CMA_vst_kelta_keltb::JobReceiver*>* jobs,
                      std::vector<CMA_vst_kelta_keltb::JobReceiver*>* bulkJobs, CMA_vst_kelta_keltb::JobTools* tools,
                      ContSrv_vst_kelta_keltb::Work* work, bool noMessages);
    virtual ~BulkDumpAssistant();

    BulkDumpAssistant(const BulkDumpAssistant&) = delete;
    BulkDumpAssistant& operator=(const BulkDumpAssistant&) = delete;

    void registerBDABridge(BulkDumpBridge* bridge);
    // Clears the current header.
    void init();
    // A code of BulkMessageCode (0-11); no side effects besides log lines.
    uint32_t checkBulkDumpMessage(const unsigned char* message, unsigned int length);
    // Checks and processes a message; a code of BulkMessageCode (0-12). A
    // request that is refused or fails sent nothing and answers 12.
    uint32_t receiveBulkDump(const unsigned char* message, unsigned int length, DevicePortNum port);
    // BDA_SUCCESS, BDA_SUCCESS_DO_NOTHING or BDA_ERROR_ALL.
    uint32_t checkAddress(const Address& address);
    static bool isEditBufferFooter(const Address& address);
    void showMsg(unsigned short id);
    void closeMsg();
    void bdaLoop() {}

    BulkTable& table() { return *m_table; }
    // The blocks as the instrument last sent them, which every dump sent
    // starts from.
    ReceivedBlocks& receivedBlocks();
    unsigned short shownMessageId() const { return m_shownId; }

private:
    struct TemporaryModelDeleter {
        void operator()(CMA_vst_kelta_keltb::TemporaryCoreModel* model) const;
    };

    uint32_t receiveDump(const unsigned char* message, unsigned int length, DevicePortNum port);
    uint32_t receiveRequest(const unsigned char* message, unsigned int length, DevicePortNum port);
    // Logs that a dump came while a file is loaded or saved and resets.
    uint32_t dropWhileLoadingOrSaving();
    bool bulkReqMixVoiceDeletion(const Address& address, DevicePortNum port);
    // Runs the dump receiver with the model's MIDI output suspended, at the
    // lowest priority when `lowPriority`.
    uint32_t passToReceiver(const unsigned char* message, unsigned int length, DevicePortNum port, bool lowPriority);

    std::vector<CMA_vst_kelta_keltb::JobReceiver*>* m_jobs;
    CMA_vst_kelta_keltb::JobTools* m_tools;
    MessageModelInterfaceWrapper m_messages;
    BulkDumpBridge* m_bridge = nullptr;
    ContSrv_vst_kelta_keltb::Work* m_work;
    unsigned short m_shownId = 0;
    UtilSrv_vst_kelta_keltb::Thread m_thread;
    std::unique_ptr<CMA_vst_kelta_keltb::TemporaryCoreModel, TemporaryModelDeleter> m_temporary;
    std::unique_ptr<BulkExecuterCreator> m_creator;
    std::unique_ptr<BulkTable> m_table;
    std::unique_ptr<BulkDumpReceiver> m_dumpReceiver;
    std::unique_ptr<BulkRequestReceiver> m_requestReceiver;
    std::unique_ptr<JobNormalVoiceBulkBDA> m_normalVoiceJob;
    std::unique_ptr<JobDrumVoiceBulkBDA> m_drumVoiceJob;
    std::unique_ptr<JobPerformanceBulkBDA> m_performanceJob;
    std::unique_ptr<JobMixBulkBDA> m_mixJob;
    std::unique_ptr<JobMasterBulkBDA> m_masterJob;
};

} // namespace BDA_vst_kelta_keltb
