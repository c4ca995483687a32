/*
 * Sends a prepared bulk request into the assistant as if it had arrived from outside. The caller
 * fills the frame with initBulkReq and writes the address itself; sendBulkReqToBDA adds the device
 * number, forces the receive switch on, makes the call and puts the switch back.
 */
#include "model/bda/BulkRequestJobs.h"

#include "model/bda/BdaLog.h"
#include "model/bda/BulkDumpAssistant.h"
#include "model/bda/BulkMessage.h"
#include "model/bda/MessageModelInterfaceWrapper.h"

#include "model/cma/core/JobResults.h"
#include "model/cma/jobs/JobTools.h"
#include "model/cma/specs/SystemSpecTables.h"
#include "model/cma/transmit/SysExIds.h"
#include "model/cma/trees/SystemParameterModel.h"

namespace BDA_vst_kelta_keltb {

namespace {

namespace JOB = CMA_vst_kelta_keltb::JOB;

// Returned by reference, so that set() changes the served model's own array and not a copy.
auto& receiveSwitchArray(CMA_vst_kelta_keltb::JobTools& tools)
{
    return tools.coreModel()->system()->system.param8;
}

} // namespace

// The buffer must hold 10 bytes. Bytes 6 to 8, the address, are left as they are.
void JobBulkTools::initBulkReq(unsigned char* message)
{
    const unsigned char front[] = {SysEx_Start, CMA_vst_kelta_keltb::sysExManufacturerId, 0x00,
                                   CMA_vst_kelta_keltb::sysExModelId1, CMA_vst_kelta_keltb::sysExModelId2, 0x00};
    std::copy(std::begin(front), std::end(front), message);
    message[9] = SysEx_End;
}

void JobBulkTools::setBulkRcvSw(bool on)
{
    // There is one place for the saved value, so each call needs its reset before the next; a
    // second call in a row would save the forced value.
    m_savedSwitch = Utility_vst_kelta_keltb::getBulkReceiveSwitch(*m_tools);
    receiveSwitchArray(*m_tools).set(on ? 1 : 0, CMA_vst_kelta_keltb::SystemParam8::BulkReceiveSwitch, false);
}

void JobBulkTools::resetBulkRcvSw()
{
    receiveSwitchArray(*m_tools).set(m_savedSwitch, CMA_vst_kelta_keltb::SystemParam8::BulkReceiveSwitch, false);
}

uint32_t JobBulkTools::sendBulkReqToBDA(unsigned char* message)
{
    unsigned char device = 0;
    // Tested before the switch is touched, so this early return has nothing to restore.
    if (Utility_vst_kelta_keltb::getDeviceNumber(*m_tools, &device) == DeviceNumber_Off) {
        if (m_messages != nullptr)
            m_messages->setId(BdaMsg_DeviceOff);
        return JOB::Result_UnknownError;
    }
    message[BulkLayout::Status] = static_cast<unsigned char>(Status_BulkRequest | (device & 0x0F));
    setBulkRcvSw(true);
    const uint32_t answer = m_assistant->receiveBulkDump(message, BulkLayout::RequestLength, DevicePort_BulkJob);
    resetBulkRcvSw();
    if (answer == BulkCode_Request)
        return JOB::Result_Success;
    bdaError("JobBulkBDA", __LINE__, "Job Bulk Error !!!\n");
    return JOB::Result_UnknownError;
}

} // namespace BDA_vst_kelta_keltb
