#pragma once

#include "orv_bda_export.h"

#include "model/cma/jobs/BulkJobBases.h"

#include <array>

namespace BDA_vst_kelta_keltb {

class BulkDumpAssistant;
class MessageModelInterfaceWrapper;

// What the bulk request jobs share: each builds the request for its edit
// buffer's header and feeds it into its assistant, with the bulk receive
// switch on for the length of the call.
class ORV_BDA_EXPORT JobBulkTools {
public:
    JobBulkTools(BulkDumpAssistant* assistant, CMA_vst_kelta_keltb::JobTools* tools,
                 MessageModelInterfaceWrapper* messages)
        : m_assistant(assistant), m_tools(tools), m_messages(messages)
    {
    }

    // F0, manufacturer, 00, model ID, 00 at 0-5 and F7 at 9.
    static void initBulkReq(unsigned char* message);
    void setBulkRcvSw(bool on);
    void resetBulkRcvSw();
    // JOB::Result_Success when the assistant answered the request.
    uint32_t sendBulkReqToBDA(unsigned char* message);

private:
    BulkDumpAssistant* m_assistant;
    CMA_vst_kelta_keltb::JobTools* m_tools;
    MessageModelInterfaceWrapper* m_messages;
    unsigned char m_savedSwitch = 0;
};

// One edit buffer sent as a bulk on the job event of its base.
template <typename Base, unsigned char Bank> class JobEditBufferBulkBDA : public Base {
public:
    JobEditBufferBulkBDA(BulkDumpAssistant* assistant, CMA_vst_kelta_keltb::JobTools* tools,
                         MessageModelInterfaceWrapper* messages)
        : Base(tools), m_bulk(assistant, tools, messages)
    {
        JobBulkTools::initBulkReq(m_request.data());
        m_request[6] = 0x0E;
        m_request[7] = Bank;
        m_request[8] = 0x00;
    }

protected:
    uint32_t request() { return m_bulk.sendBulkReqToBDA(m_request.data()); }

private:
    JobBulkTools m_bulk;
    std::array<unsigned char, 10> m_request{};
};

class ORV_BDA_EXPORT JobNormalVoiceBulkBDA
    : public JobEditBufferBulkBDA<CMA_vst_kelta_keltb::JobNormalVoiceBulkBase, 0x0F> {
public:
    using JobEditBufferBulkBDA::JobEditBufferBulkBDA;
    uint32_t requestNormalVoiceBulk() override { return request(); }
};

class ORV_BDA_EXPORT JobDrumVoiceBulkBDA
    : public JobEditBufferBulkBDA<CMA_vst_kelta_keltb::JobDrumVoiceBulkBase, 0x2F> {
public:
    using JobEditBufferBulkBDA::JobEditBufferBulkBDA;
    uint32_t requestDrumVoiceBulk() override { return request(); }
};

class ORV_BDA_EXPORT JobPerformanceBulkBDA
    : public JobEditBufferBulkBDA<CMA_vst_kelta_keltb::JobPerformanceBulkBase, 0x4F> {
public:
    using JobEditBufferBulkBDA::JobEditBufferBulkBDA;
    uint32_t requestPerfBulk() override { return request(); }
};

class ORV_BDA_EXPORT JobMixBulkBDA : public JobEditBufferBulkBDA<CMA_vst_kelta_keltb::JobMixBulkBase, 0x5F> {
public:
    using JobEditBufferBulkBDA::JobEditBufferBulkBDA;
    uint32_t requestMixBulk() override { return request(); }
};

class ORV_BDA_EXPORT JobMasterBulkBDA : public JobEditBufferBulkBDA<CMA_vst_kelta_keltb::JobMasterBulkBase, 0x7F> {
public:
    using JobEditBufferBulkBDA::JobEditBufferBulkBDA;
    uint32_t requestMasterBulk() override { return request(); }
};

} // namespace BDA_vst_kelta_keltb
