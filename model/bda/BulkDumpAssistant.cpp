/*
 * Sorts incoming SysEx messages and leads dumps and requests to their receivers, with progress and
 * error dialogs along the way. receiveBulkDump() classifies a message first; receiveDump() or
 * receiveRequest() then checks its address against the current mode before a receiver sees it.
 * Both receivers work on one table, whose executers share one temporary model, so the current
 * header in that table decides which set a data block belongs to. init() clears that header when a
 * set is finished or given up. m_shownId remembers the dialog on display so that it can be closed
 * with its matching id.
 */
#include "model/bda/BulkDumpAssistant.h"

#include "model/bda/BdaLog.h"
#include "model/bda/BulkControlExecuters.h"
#include "model/bda/BulkDumpBridge.h"
#include "model/bda/BulkExecuterCreator.h"
#include "model/bda/BulkMessage.h"
#include "model/bda/BulkReceivers.h"
#include "model/bda/BulkRequestJobs.h"
#include "model/bda/BulkTable.h"

#include "model/cma/core/JobResults.h"
#include "model/cma/core/TemporaryCoreModel.h"
#include "model/cma/jobs/JobTools.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/transmit/SysExIds.h"
#include "model/cma/trees/AdditionalParameterModel.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/clients/Work.h"
#include "servers/contsrv/files/ContResult.h"

#include <string>

namespace BDA_vst_kelta_keltb {

namespace {

constexpr const char* AssistantLogUnit = "BulkDumpAssistant";

namespace JOB = CMA_vst_kelta_keltb::JOB;

constexpr unsigned char HeaderHigh = 0x0E;
constexpr unsigned char FooterHigh = 0x0F;
constexpr unsigned char FileDumpCloseHigh = 0x11;
constexpr unsigned char MixingVoiceBank = 0x31;
// Bit set in the low address byte to mark a removal. The part number stays in the low four bits,
// so part 3 travels as 0x43.
constexpr unsigned char MixingVoiceRemoval = 0x40;
constexpr unsigned char PartSum = 16;

// The closing id of a shown progress id, or none.
unsigned short closingIdOf(unsigned short id)
{
    switch (id) {
    case BdaMsg_ReceivingStore:
        return BdaMsg_ReceivingStoreEnd;
    case BdaMsg_Receiving:
        return BdaMsg_ReceivingEnd;
    case BdaMsg_Answering:
        return BdaMsg_AnsweringEnd;
    // Error ids end up here, so closeMsg() forgets them without sending a closing id.
    default:
        return BdaMsg_None;
    }
}

// Bytes 3 and 4 are this instrument's model ID, and byte 5 or 7 is 0 or 1
// (the byte count's high byte of a dump of up to 255 bytes, or a request's
// and a dump's fixed byte).
bool isThisModel(const unsigned char* message)
{
    // Reads as far as the address bytes, so the length has to be checked first, as
    // checkBulkDumpMessage() does in the same condition.
    return message[BulkLayout::Model1] == CMA_vst_kelta_keltb::sysExModelId1 &&
           message[BulkLayout::Model2] == CMA_vst_kelta_keltb::sysExModelId2 &&
           (message[BulkLayout::CountHigh] <= 1 || message[BulkLayout::Fixed] <= 1);
}

// The calling thread at the lowest time-sharing priority for the life of the
// scope; its scheduling comes back and the handle is detached on every path
// (a handle left attached would cancel the thread when destroyed).
class LowPriorityScope {
public:
    LowPriorityScope(UtilSrv_vst_kelta_keltb::Thread& thread, bool active) : m_thread(thread), m_active(active)
    {
        if (!m_active)
            return;
        m_thread.attach();
        // Read between attach() and change(): the handle stands for this thread only once
        // attached, and change() replaces the values the destructor needs.
        m_policy = m_thread.m_policy;
        m_priority = m_thread.m_priority;
        m_thread.change(UtilSrv_vst_kelta_keltb::Policy_Other, UtilSrv_vst_kelta_keltb::Priority_Lowest, 0);
    }
    ~LowPriorityScope()
    {
        if (!m_active)
            return;
        // Has to come before detach(), after which the handle no longer controls this thread.
        m_thread.change(m_policy, m_priority, 0);
        m_thread.detach();
    }

    // A copy would restore and detach the same thread twice.
    LowPriorityScope(const LowPriorityScope&) = delete;
    LowPriorityScope& operator=(const LowPriorityScope&) = delete;

private:
    UtilSrv_vst_kelta_keltb::Thread& m_thread;
    bool m_active;
    UtilSrv_vst_kelta_keltb::_PolicyType m_policy = UtilSrv_vst_kelta_keltb::Policy_Other;
    UtilSrv_vst_kelta_keltb::_PriorityType m_priority = UtilSrv_vst_kelta_keltb::Priority_Middle;
};

// The model's MIDI output suspended for the life of the scope.
class SuspendedOutput {
public:
    explicit SuspendedOutput(CMA_vst_kelta_keltb::JobTools& tools) : m_tools(tools) { m_tools.suspendOutputMidi(); }
    ~SuspendedOutput() { m_tools.resumeOutputMidi(); }

    // A copy would resume the output a second time, possibly while the first scope still needs it
    // quiet.
    SuspendedOutput(const SuspendedOutput&) = delete;
    SuspendedOutput& operator=(const SuspendedOutput&) = delete;

private:
    CMA_vst_kelta_keltb::JobTools& m_tools;
};

} // namespace

void BulkDumpAssistant::TemporaryModelDeleter::operator()(CMA_vst_kelta_keltb::TemporaryCoreModel* model) const
{
    // Returns the model through the counterpart of createTemporaryModel(), not through a plain
    // delete.
    CMA_vst_kelta_keltb::JobTools::destroyTemporaryModel(model);
}

BulkDumpAssistant::BulkDumpAssistant(EvtSrv_vst_kelta_keltb::EventPortManager* manager,
                                     std::vector<CMA_vst_kelta_keltb::JobReceiver*>* jobs,
                                     std::vector<CMA_vst_kelta_keltb::JobReceiver*>* bulkJobs,
                                     CMA_vst_kelta_keltb::JobTools* tools, ContSrv_vst_kelta_keltb::Work* work,
                                     bool noMessages)
    : BulkDumpAssistant(BulkExecuterRegistry::engine(), manager, jobs, bulkJobs, tools, work, noMessages)
{
}

// The order follows the dependencies: the creator takes the temporary model, the table takes the
// creator, and both receivers take the table. The jobs are handed this object before the table and
// the receivers exist, so their constructors must not call back into it.
BulkDumpAssistant::BulkDumpAssistant(const BulkExecuterRegistry& registry,
                                     EvtSrv_vst_kelta_keltb::EventPortManager* manager,
                                     std::vector<CMA_vst_kelta_keltb::JobReceiver*>* jobs,
                                     std::vector<CMA_vst_kelta_keltb::JobReceiver*>* bulkJobs,
                                     CMA_vst_kelta_keltb::JobTools* tools, ContSrv_vst_kelta_keltb::Work* work,
                                     bool noMessages)
    : m_jobs(jobs), m_tools(tools), m_work(work)
{
    // m_messages is passed on by address in either case; with noMessages it just holds no
    // interface.
    if (!noMessages)
        m_messages.reset(std::make_unique<CMA_vst_kelta_keltb::MessageModelInterface>(
            manager, CMA_vst_kelta_keltb::BDA_vst_kelta_keltb::ModelName, false));
    // The creator gets a raw pointer to this model, so the model has to outlive it.
    m_temporary.reset(m_tools->createTemporaryModel());
    m_normalVoiceJob = std::make_unique<JobNormalVoiceBulkBDA>(this, tools, &m_messages);
    m_drumVoiceJob = std::make_unique<JobDrumVoiceBulkBDA>(this, tools, &m_messages);
    m_performanceJob = std::make_unique<JobPerformanceBulkBDA>(this, tools, &m_messages);
    m_mixJob = std::make_unique<JobMixBulkBDA>(this, tools, &m_messages);
    m_masterJob = std::make_unique<JobMasterBulkBDA>(this, tools, &m_messages);
    // The list receives plain pointers to jobs owned by this object, so they must no longer be
    // used once the assistant is destroyed.
    if (bulkJobs != nullptr)
        bulkJobs->insert(bulkJobs->end(), {m_normalVoiceJob.get(), m_drumVoiceJob.get(), m_performanceJob.get(),
                                           m_mixJob.get(), m_masterJob.get()});
    m_creator = std::make_unique<BulkExecuterCreator>(registry, m_jobs, tools, m_temporary.get(), work);
    m_table = std::make_unique<BulkTable>(m_creator.get(), &m_messages, tools);
    m_dumpReceiver = std::make_unique<BulkDumpReceiver>(m_table.get(), tools, nullptr, &m_messages);
    m_requestReceiver = std::make_unique<BulkRequestReceiver>(m_table.get(), tools, nullptr, work);
}

// Defined here because destroying the owned members needs their complete types, which the includes
// above supply.
BulkDumpAssistant::~BulkDumpAssistant() = default;

ReceivedBlocks& BulkDumpAssistant::receivedBlocks()
{
    return m_creator->received();
}

// The assistant and both receivers have to hold the same bridge. While it is null, this class
// sends neither acknowledgements nor removal answers.
void BulkDumpAssistant::registerBDABridge(BulkDumpBridge* bridge)
{
    m_bridge = bridge;
    m_dumpReceiver->registerBulkDumpBridge(bridge);
    m_requestReceiver->registerBulkDumpBridge(bridge);
}

void BulkDumpAssistant::init()
{
    m_table->clearCurrentHeader();
}

// Only classifies and logs; dialogs and the reset are left to receiveBulkDump(). The order of the
// tests decides which code is returned when several things are wrong, and the length test has to
// come before the reads at fixed offsets.
uint32_t BulkDumpAssistant::checkBulkDumpMessage(const unsigned char* message, unsigned int length)
{
    if (message == nullptr || length == 0 || message[0] != SysEx_Start)
        return BulkCode_NotSysEx;
    if (length < BulkLayout::RequestLength || message[1] != CMA_vst_kelta_keltb::sysExManufacturerId ||
        !isThisModel(message))
        return BulkCode_NotForThisInstrument;
    const unsigned char device = Utility_vst_kelta_keltb::getDeviceNumber(*m_tools, nullptr);
    // The status byte holds the message type in its high four bits and the device number in its
    // low four: 0x25 is type 0x20 for device number 5.
    const unsigned char messageDevice = message[BulkLayout::Status] & 0x0F;
    // Tested ahead of the message type, so parameter messages are turned away as well when the
    // number is off or differs.
    if (device == DeviceNumber_Off) {
        bdaError(AssistantLogUnit, __LINE__, "Device Number is set to [OFF]... so can't send SysExc.\n");
        return BulkCode_DeviceOff;
    }
    if (device != DeviceNumber_All && device != messageDevice) {
        bdaError(AssistantLogUnit, __LINE__, "Wrong Device Number... so can't send SysExc. Utility DevNum=[%d], Message Dev Num=[%d]\n",
                 device, messageDevice);
        return BulkCode_DeviceMismatch;
    }
    // Applies to bulk dumps and bulk requests; the other message types are classified without
    // regard to it.
    const bool switchOn = Utility_vst_kelta_keltb::getBulkReceiveSwitch(*m_tools) != 0;
    switch (message[BulkLayout::Status] & 0xF0) {
    case Status_BulkDump:
        // A dump this short is a bad length even with the receive switch off. The full shape is
        // checked after the switch, and the checksum last, because it relies on the final bytes
        // being where they belong.
        if (length < 12)
            return BulkCode_BadLength;
        if (!switchOn) {
            bdaError(AssistantLogUnit, __LINE__, "Receive Bulk Sw is OFF !!!\n");
            return BulkCode_ReceiveSwitchOff;
        }
        if (!isWellFormedDump(message, length))
            return BulkCode_BadLength;
        if (!Utility_vst_kelta_keltb::isCorrectCheckSum(message, length)) {
            bdaError(AssistantLogUnit, __LINE__,
                     "Check Sum Error!: Address=[%02x,%02x,%02x], Received Check Sum=[ 0x%02x ], Correct Check Sum=[ 0x%02x ]\n",
                     message[BulkLayout::AddressHigh], message[BulkLayout::AddressMid], message[BulkLayout::AddressLow],
                     message[length - 2], Utility_vst_kelta_keltb::calcCheckSum(message, length));
            return BulkCode_ChecksumError;
        }
        return BulkCode_Dump;
    case Status_ParameterChange:
        return BulkCode_ParameterChange;
    case Status_BulkRequest:
        if (length != BulkLayout::RequestLength)
            return BulkCode_BadLength;
        if (!switchOn) {
            bdaError(AssistantLogUnit, __LINE__, "Receive Bulk Sw is OFF !!!\n");
            return BulkCode_ReceiveSwitchOff;
        }
        return isWellFormedRequest(message, length) ? BulkCode_Request : BulkCode_BadLength;
    case Status_ParameterRequest:
        return BulkCode_ParameterRequest;
    case Status_Four:
        return BulkCode_Status4;
    default:
        return BulkCode_BadLength;
    }
}

uint32_t BulkDumpAssistant::receiveBulkDump(const unsigned char* message, unsigned int length, DevicePortNum port)
{
    const uint32_t code = checkBulkDumpMessage(message, length);
    switch (code) {
    case BulkCode_Dump:
        return receiveDump(message, length, port);
    case BulkCode_Request:
        return receiveRequest(message, length, port);
    // Unlike the other refusals that show a dialog here, a checksum error keeps the current
    // header, so the blocks that follow still belong to the open set.
    case BulkCode_ChecksumError:
        showMsg(BdaMsg_ChecksumError);
        return code;
    case BulkCode_DeviceOff:
    case BulkCode_DeviceMismatch: {
        // An identity request for another device number ends quietly: it shows no dialog and does
        // not disturb a set that is being received.
        const bool identityRequest = (message[BulkLayout::Status] & 0xF0) == Status_ParameterRequest &&
                                     message[6] == 0x70 && message[7] == 0x00 && message[8] == 0x06;
        if (identityRequest)
            return code;
        showMsg(code == BulkCode_DeviceOff ? BdaMsg_DeviceOff : BdaMsg_WrongDevice);
        init();
        return code;
    }
    case BulkCode_ReceiveSwitchOff:
        showMsg(BdaMsg_ReceiveSwitchOff);
        init();
        return code;
    case BulkCode_BadLength:
        bdaError(AssistantLogUnit, __LINE__, "ERROR: Bulk Dump Msg receiving error!\n");
        showMsg(BdaMsg_Failed);
        init();
        return code;
    default:
        return code;
    }
}

// Returns BulkCode_Dump on every path, which says only that the message was a dump. What became of
// its content shows in the dialogs, the log and the reset of the current header.
uint32_t BulkDumpAssistant::receiveDump(const unsigned char* message, unsigned int length, DevicePortNum port)
{
    const Address address(message[BulkLayout::AddressHigh], message[BulkLayout::AddressMid],
                          message[BulkLayout::AddressLow]);
    const bool loadingOrSaving = m_work != nullptr && m_work->getLoadSaveFlag();
    // Bank 0x31 with number 0x43 removes the mixing voice of part 3, while number 0x03 belongs to
    // a set that carries that voice.
    const bool removalPair = address.getMid() == MixingVoiceBank && (address.getLo() & MixingVoiceRemoval) != 0;
    // The header of a removal pair (the answer to a request for a part
    // without a mixing voice, as bulkReqMixVoiceDeletion sends it) opens no
    // set and carries nothing: its footer does the removal. Checked as a set,
    // its number would be refused as illegal and the set shown as failed.
    if (removalPair && address.getHi() == HeaderHigh) {
        init();
        return BulkCode_Dump;
    }
    const bool removal = removalPair && address.getHi() == FooterHigh;
    if (removal && loadingOrSaving)
        return dropWhileLoadingOrSaving();
    if (removal && m_work != nullptr) {
        // The mask takes the removal bit off again: 0x43 & 0x0F gives part 3. A removal that found
        // nothing to do counts as done.
        const uint32_t removed = m_work->removeMixingVoice(ContSrv_vst_kelta_keltb::ContType_MultiTemplate, 0,
                                                           address.getLo() & 0x0F);
        if (removed == ContSrv_vst_kelta_keltb::ContRes_Success || removed == ContSrv_vst_kelta_keltb::ContRes_DoNothing)
            return BulkCode_Dump;
        // After a failed removal the footer goes on to the address check like an ordinary one.
        bdaError(AssistantLogUnit, __LINE__, "error: failed to remove mixing voices ! [ ContSrvResult = %d ]\n",
                 static_cast<int>(removed));
    }
    const uint32_t allowed = checkAddress(address);
    if (isBdaError(allowed)) {
        init();
        return BulkCode_Dump;
    }
    // Passed over without a dialog and without init(), so an open set can continue.
    if (allowed == BDA_SUCCESS_DO_NOTHING)
        return BulkCode_Dump;
    // Comes after the address check, so an ignored address leaves the open set alone even during a
    // load or save, and a refused one gets its own dialog.
    if (loadingOrSaving)
        return dropWhileLoadingOrSaving();
    // True for messages that complete stored content, and selects both the store dialog and the
    // low priority. Footer 0F 0A (a user voice bank) gives true; footer 0F 0F only reaches an edit
    // buffer and gives false.
    const bool completesStore = (address.getHi() == FooterHigh && !isEditBufferFooter(address)) ||
                                address.getHi() == FileDumpCloseHigh;
    showMsg(completesStore ? BdaMsg_ReceivingStore : BdaMsg_Receiving);
    const uint32_t result = passToReceiver(message, length, port, completesStore);
    if (isBdaError(result)) {
        // An address that was not found just closes the dialog and keeps the current header. Other
        // errors show a dialog and end the set.
        if ((result & BDA_ERROR_BIT_NOT_FOUND_ADRS) != 0) {
            closeMsg();
        } else {
            showMsg((result & BDA_ERROR_BIT_MIXING_VOICE_FULL) != 0 ? BdaMsg_MixingVoiceFull : BdaMsg_Failed);
            init();
        }
    } else if ((result & BDA_SUCCESS_SET_COMPLETE) != 0) {
        closeMsg();
        init();
    }
    // The plain receiving dialog stays up between the blocks of a set, but the store dialog ends
    // with its own message. An error shown above has already replaced the id, so it is not closed
    // here.
    if (m_shownId == BdaMsg_ReceivingStore)
        closeMsg();
    // Sent for these two ports even when the receiver reported an error; the early returns above
    // skip it.
    if ((port == DevicePort_BulkJob || port == DevicePort_PassOn) && m_bridge != nullptr)
        m_bridge->sendBulkDumpFromBDA(message, length, DevicePort_Acknowledge);
    return BulkCode_Dump;
}

// Gives up the whole open set, so that blocks arriving after the load or save cannot complete one
// with a gap in it.
uint32_t BulkDumpAssistant::dropWhileLoadingOrSaving()
{
    bdaError(AssistantLogUnit, __LINE__, "error : can't receive bulk while loding/saving file !\n");
    init();
    return BulkCode_Dump;
}

uint32_t BulkDumpAssistant::passToReceiver(const unsigned char* message, unsigned int length, DevicePortNum port,
                                           bool lowPriority)
{
    // Scopes end in reverse order: the MIDI output resumes first, then the thread gets its
    // priority back. Both happen on every way out of this call.
    LowPriorityScope priority(m_thread, lowPriority);
    SuspendedOutput quiet(*m_tools);
    return m_dumpReceiver->receiveBulkDump(message, length, port);
}

// Returns true only after both removal messages were handed to the bridge. With false nothing was
// sent, and the request takes the ordinary path.
bool BulkDumpAssistant::bulkReqMixVoiceDeletion(const Address& address, DevicePortNum port)
{
    if (m_bridge == nullptr || m_work == nullptr || address.getHi() != HeaderHigh ||
        address.getMid() != MixingVoiceBank || address.getLo() >= PartSum)
        return false;
    std::string name;
    // Only an explicitly empty content leads to a removal. An existing voice or a different
    // failure must not make the requester delete its own voice.
    if (m_work->getMixingVoiceName(ContSrv_vst_kelta_keltb::ContType_MultiTemplate, 0, address.getLo(), name) !=
        ContSrv_vst_kelta_keltb::ContRes_EmptyContent)
        return false;
    // The number for the outgoing status byte arrives through the pointer; the returned setting is
    // needed only to see whether the device number is off.
    unsigned char device = 0;
    if (Utility_vst_kelta_keltb::getDeviceNumber(*m_tools, &device) == DeviceNumber_Off)
        return false;
    // The header goes out before the footer, as in a normal set. For part 5 the addresses are 0E
    // 31 45 and 0F 31 45.
    for (unsigned char high : {HeaderHigh, FooterHigh}) {
        std::vector<unsigned char> message{SysEx_Start, CMA_vst_kelta_keltb::sysExManufacturerId,
                                           static_cast<unsigned char>(Status_BulkDump | device),
                                           CMA_vst_kelta_keltb::sysExModelId1, CMA_vst_kelta_keltb::sysExModelId2};
        appendEmptyDump(message, Address(high, MixingVoiceBank, address.getLo() | MixingVoiceRemoval));
        m_bridge->sendBulkDumpFromBDA(message.data(), static_cast<unsigned>(message.size()), port);
    }
    return true;
}

// Here a BDA_SUCCESS_DO_NOTHING from checkAddress() does not stop the message as it does in
// receiveDump(); the request still goes to its receiver.
uint32_t BulkDumpAssistant::receiveRequest(const unsigned char* message, unsigned int length, DevicePortNum port)
{
    const Address address(message[BulkLayout::RequestAddressHigh], message[BulkLayout::RequestAddressHigh + 1],
                          message[BulkLayout::RequestAddressHigh + 2]);
    // Tried first, so neither the mode check nor a running load or save holds back the removal
    // answer.
    if (bulkReqMixVoiceDeletion(address, port))
        return BulkCode_Request;
    // A refused or failed request sent nothing: it is answered as one that
    // produced no message, never as done.
    if (isBdaError(checkAddress(address))) {
        init();
        return BulkCode_RequestProducedNothing;
    }
    // On this port an allowed request is reported as valid but not answered here.
    if (port == DevicePort_PassOn)
        return BulkCode_Request;
    if (m_work != nullptr && m_work->getLoadSaveFlag()) {
        bdaError(AssistantLogUnit, __LINE__, "error : can't receive bulk while loading/saving file !\n");
        init();
        return BulkCode_RequestProducedNothing;
    }
    showMsg(BdaMsg_Answering);
    const uint32_t result = m_requestReceiver->receiveBulkRequest(message, length, port);
    if (isBdaError(result)) {
        showMsg(BdaMsg_Failed);
        init();
        return BulkCode_RequestProducedNothing;
    }
    closeMsg();
    init();
    // A success can still mean that no message was produced, as with the dummy block of the table.
    // The code is tested as a bit because results can be combined.
    return (result & BDA_SUCCESS_DO_NOTHING) != 0 ? BulkCode_RequestProducedNothing : BulkCode_Request;
}

// Turns the result of the mode check into this module's codes and shows the dialog itself, so
// callers only have to reset the set. Edit/compare and sample audition refusals are logged without
// a dialog.
uint32_t BulkDumpAssistant::checkAddress(const Address& address)
{
    const uint32_t checked =
        m_tools->checkModeForReceivedSysExBulk(m_temporary.get(), address.getHi(), address.getMid(), address.getLo());
    switch (checked) {
    case JOB::Result_Success:
        return BDA_SUCCESS;
    // Not an error to the callers, so it causes neither a dialog nor a reset.
    case JOB::Result_UnknownError:
        return BDA_SUCCESS_DO_NOTHING;
    case JOB::Result_CurrentStateError:
        bdaError(AssistantLogUnit, __LINE__, "error : mode error...!\n");
        showMsg(BdaMsg_ModeRefused);
        return BDA_ERROR_ALL;
    case JOB::Result_VoiceTypeError:
        bdaError(AssistantLogUnit, __LINE__, "error : voice type error...!\n");
        showMsg(BdaMsg_ModeRefused);
        return BDA_ERROR_ALL;
    case JOB::Result_EditCompareModeError:
        bdaError(AssistantLogUnit, __LINE__, "error : edit/compare error...!\n");
        return BDA_ERROR_ALL;
    case JOB::Result_SampleAuditionError:
        bdaError(AssistantLogUnit, __LINE__, "error : sample audition error...!\n");
        return BDA_ERROR_ALL;
    case JOB::Result_MixingVoiceFullError:
        bdaError(AssistantLogUnit, __LINE__, "error : mixing voice full !\n");
        showMsg(BdaMsg_MixingVoiceFull);
        return BDA_ERROR_ALL;
    default:
        bdaError(AssistantLogUnit, __LINE__, "error : unknown jobTools check result ! [ JOB::Result = %d ]\n",
                 static_cast<int>(checked));
        showMsg(BdaMsg_Failed);
        return BDA_ERROR_ALL;
    }
}

// Lists by bank the same seven edit buffers that isEditBufferKind() lists by kind, so a new one
// has to be added in both places.
bool BulkDumpAssistant::isEditBufferFooter(const Address& address)
{
    if (address.getHi() != FooterHigh)
        return false;
    switch (address.getMid()) {
    case 0x0F:
    case 0x2F:
    case 0x30:
    case 0x4F:
    case 0x5F:
    case 0x6F:
    case 0x7F:
        return true;
    default:
        return false;
    }
}

void BulkDumpAssistant::showMsg(unsigned short id)
{
    // Has to run before m_shownId is overwritten, or the closing id of the previous dialog would
    // be lost. Each block of a set therefore closes the receiving dialog and opens it again.
    closeMsg();
    if (id == BdaMsg_ReceivingStore) {
        CMA_vst_kelta_keltb::AdditionalParameterModel* additional = m_tools->coreModel()->additional();
        // Clears the dialog result before the store dialog opens, so an answer left from an
        // earlier dialog is not taken for this one.
        if (additional != nullptr)
            additional->dialogResult.param8.set(0, 0, false);
    }
    m_messages.setId(id);
    m_shownId = id;
}

// Calling it twice, or with nothing on display, sends no id, because BdaMsg_None has no closing
// partner.
void BulkDumpAssistant::closeMsg()
{
    const unsigned short closing = closingIdOf(m_shownId);
    if (closing != BdaMsg_None)
        m_messages.setId(closing);
    m_shownId = BdaMsg_None;
}

} // namespace BDA_vst_kelta_keltb
