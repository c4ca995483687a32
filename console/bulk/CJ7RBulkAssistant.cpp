/*
 * Walks a list of bulk addresses step by step in either direction with the same request message:
 * receiving, it is written to the instrument; transmitting, it is handed to the dump engine, which
 * answers with dumps through the send bridge. makeAddressList fills the list and takeNext consumes
 * it for both directions. A step records what it sent, either as requests or as one entry, and
 * repeatStep works from that record. Dumps from the instrument enter the engine through
 * receiveBulk.
 */
#include "console/bulk/CJ7RBulkAssistant.h"

#include "console/bulk/CEditorSendBulk.h"
#include "console/midi/AddressConstants.h"
#include "console/midi/SysExMessages.h"

#include "model/bda/BulkDumpAssistant.h"
#include "model/bda/BulkExecuterCreator.h"
#include "model/cma/core/HubJobPort.h"
#include "model/cma/jobs/JobEvents.h"
#include "model/cma/hub/Assistant.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "servers/modelsrv/ModelResults.h"

namespace {

using namespace CMA_vst_kelta_keltb;
using namespace J7REditorMidi_vst_kelta_keltb;
namespace Bda = ::BDA_vst_kelta_keltb;
using Bda::BulkDumpAssistant;
using Bda::BulkExecuterRegistry;

constexpr uint16_t kFromInstrument = 7;
constexpr uint8_t kAnyPort = 255;
constexpr unsigned char kDrumVoice = 1;

std::vector<JobReceiver*> reflectAndStoreJobs(Assistant& hub)
{
    std::vector<JobReceiver*> jobs;
    for (uint32_t id : {EvtTyp_ReflectOfVoice, EvtTyp_ReflectOfMulti, EvtTyp_ReflectOfSystem, EvtTyp_StoreOfVoice,
                        EvtTyp_StoreOfMix, EvtTyp_StoreOfMixVoice})
        jobs.push_back(hub.getJobReceiver(id));
    return jobs;
}

template <typename Message> Message addressed(const Address& address, int device)
{
    Message message;
    message.setAddress(address);
    message.setDeviceNumber(device);
    return message;
}

// Whether the kind is shown to the user while its blocks travel.
bool isReportedKind(Bulk_vst_kelta_keltb::BulkType kind)
{
    // A kind outside these still becomes the current one in takeNext, only without a report.
    return (kind >= Bulk_vst_kelta_keltb::kCurrentMulti &&
            kind <= Bulk_vst_kelta_keltb::kPresetFavoriteFlags) ||
           kind == Bulk_vst_kelta_keltb::kUserWaveNames || kind == Bulk_vst_kelta_keltb::kUserArpeggioNames;
}

} // namespace

CJ7RBulkAssistant_vst_kelta_keltb::CJ7RBulkAssistant_vst_kelta_keltb(
    Assistant* hub, EvtSrv_vst_kelta_keltb::EventPortManager* manager,
    const ConsoleBulk_vst_kelta_keltb::BulkOutput& output)
    : CJ7RBulkAssistant_vst_kelta_keltb(BulkExecuterRegistry::engine(), hub, manager, output)
{
}

// Members are initialised in the order the class declares them, and that order matters: the job
// list must be filled before the engine takes its address, and the engine must exist before the
// bridge registers with it. `hub` is dereferenced here, so it must not be null.
CJ7RBulkAssistant_vst_kelta_keltb::CJ7RBulkAssistant_vst_kelta_keltb(
    const BulkExecuterRegistry& registry, Assistant* hub, EvtSrv_vst_kelta_keltb::EventPortManager* manager,
    const ConsoleBulk_vst_kelta_keltb::BulkOutput& output)
    : m_hub(hub), m_output(output), m_jobReceivers(reflectAndStoreJobs(*hub)),
      m_engine(std::make_unique<BulkDumpAssistant>(registry, manager, &m_jobReceivers,
                                                   &hub->getBulkReceiver(), hub->getJobTools(),
                                                   hub->getWork(), false)),
      m_sendBridge(std::make_unique<CEditorSendBulk>(m_engine.get(), output))
{
}

CJ7RBulkAssistant_vst_kelta_keltb::~CJ7RBulkAssistant_vst_kelta_keltb()
{
    // The bridge goes first because it was built on the engine.
    m_sendBridge.reset();
    m_engine.reset();
}

::BDA_vst_kelta_keltb::ReceivedBlocks& CJ7RBulkAssistant_vst_kelta_keltb::receivedBlocks()
{
    return m_engine->receivedBlocks();
}

bool CJ7RBulkAssistant_vst_kelta_keltb::makeAddressList(Bulk_vst_kelta_keltb::BulkType kind)
{
    // The voice type is read from the model only for kind 3.
    return m_list.append(kind, kind == Bulk_vst_kelta_keltb::kCurrentVoice && isPart1Drum());
}

bool CJ7RBulkAssistant_vst_kelta_keltb::makeAddressList(int bank, int number)
{
    return m_list.appendVoice(bank, number);
}

void CJ7RBulkAssistant_vst_kelta_keltb::clearAddressList()
{
    m_list.clear();
    // With both step records empty mayRepeat is false, so a retry after an abort sends nothing.
    m_stepRequests.clear();
    m_sentStep.reset();
    m_receiving = true;
}

std::optional<ConsoleBulk_vst_kelta_keltb::AddressHasBulktype> CJ7RBulkAssistant_vst_kelta_keltb::takeNext()
{
    auto entry = m_list.takeFront();
    if (!entry) {
        // Back to the plain kind, so that the next transfer reports its first kind even when it
        // equals the last one of this transfer.
        m_currentKind = Bulk_vst_kelta_keltb::kPlainAddress;
        return entry;
    }
    // Entries of kinds 3, 3 and 0 after a fresh start give two reports, at the first and the
    // third.
    if (entry->getBulkType() != m_currentKind) {
        m_currentKind = entry->getBulkType();
        if (isReportedKind(m_currentKind))
            m_output.emitBulkTypeChange(m_currentKind);
    }
    return entry;
}

bool CJ7RBulkAssistant_vst_kelta_keltb::requestNextBulk()
{
    m_receiving = true;
    m_stepRequests.clear();
    m_sentStep.reset();
    m_repeatsLeft = kStepRepeats;
    // Goes on past multi part voices and stops at the first other block. With two part voices and
    // a block at the front, three requests go out in one step and all three are awaited.
    while (auto entry = takeNext()) {
        if (ConsoleBulk_vst_kelta_keltb::BulkAddressList::isStoreMarker(*entry))
            continue;
        auto const request = addressed<CBulkDumpRequest>(entry->getAddress(), m_deviceNumber);
        bool const written = m_sendBridge->writeMIDI(request.data(), request.size());
        m_stepRequests.push_back(entry->getAddress());
        if (!ConsoleBulk_vst_kelta_keltb::BulkAddressList::isMultiPartVoice(*entry))
            return written;
    }
    // The list ended without a block to close the step. Awaiting nothing keeps mayRepeat false.
    m_stepRequests.clear();
    return false;
}

bool CJ7RBulkAssistant_vst_kelta_keltb::mayRepeat() const
{
    // With kStepRepeats at 3, a step goes out at most four times, its first sending included.
    return (!m_stepRequests.empty() || m_sentStep) && m_repeatsLeft > 0;
}

bool CJ7RBulkAssistant_vst_kelta_keltb::repeatStep()
{
    if (!mayRepeat())
        return false;
    // Counted before sending, so a repeat that fails is used up as well.
    --m_repeatsLeft;
    if (m_sentStep)
        return send(*m_sentStep);
    bool written = true;
    for (const Address& address : m_stepRequests) {
        auto const request = addressed<CBulkDumpRequest>(address, m_deviceNumber);
        // The write stands before `&& written`, so the remaining requests still go out after one
        // has failed.
        written = m_sendBridge->writeMIDI(request.data(), request.size()) && written;
    }
    return written;
}

bool CJ7RBulkAssistant_vst_kelta_keltb::sendNextBulk()
{
    m_stepRequests.clear();
    m_sentStep.reset();
    // Tested before takeNext, so m_sentStep surely holds an entry when it is dereferenced below.
    // An empty list also leaves the direction as it was.
    if (m_list.empty()) {
        m_currentKind = Bulk_vst_kelta_keltb::kPlainAddress;
        return false;
    }
    m_receiving = false;
    m_sentStep = takeNext();
    m_repeatsLeft = kStepRepeats;
    return send(*m_sentStep);
}

bool CJ7RBulkAssistant_vst_kelta_keltb::send(const ConsoleBulk_vst_kelta_keltb::AddressHasBulktype& entry)
{
    if (ConsoleBulk_vst_kelta_keltb::BulkAddressList::isStoreMarker(entry))
        return sendStoreToFlash();
    auto request = addressed<CBulkDumpRequest>(entry.getAddress(), m_deviceNumber);
    // True means that the engine took the message as a request, not that its dumps were written; a
    // failed write shows up as the bridge's bulk error.
    return m_engine->receiveBulkDump(request.data(), static_cast<unsigned>(request.size()),
                                     Bda::DevicePort_Instrument) ==
           Bda::BulkCode_Request;
}

bool CJ7RBulkAssistant_vst_kelta_keltb::receiveBulk(const unsigned char* data, int length)
{
    // Must come before the cast, which would turn a length of -1 into 4294967295.
    if (data == nullptr || length <= 0)
        return false;
    auto const size = static_cast<unsigned>(length);
    // The engine's receiveBulkDump also answers requests, as send relies on, so without this check
    // a request arriving here could set off a transmission.
    if (m_engine->checkBulkDumpMessage(data, size) != Bda::BulkCode_Dump)
        return false;
    // The engine's result is not passed on: true says that a dump was handed over.
    m_engine->receiveBulkDump(data, size, Bda::DevicePort_Instrument);
    return true;
}

bool CJ7RBulkAssistant_vst_kelta_keltb::sendStoreToFlash()
{
    auto dump = addressed<CBulkDump>(kStoreToFlashAdrs, m_deviceNumber);
    // Follows the filling in of address and device number, so that the checksum belongs to the
    // finished message.
    dump.updateCheckSum();
    return m_sendBridge->writeMIDI(dump.data(), dump.size());
}

bool CJ7RBulkAssistant_vst_kelta_keltb::sendParameterChange(const Address& address)
{
    // The same message as in sendParameterRequest, but given to the hub instead of written out, so
    // the value travels to the instrument rather than from it.
    auto const request = addressed<CParameterRequest>(address, m_deviceNumber);
    return m_hub->receiveSystemExclusive(static_cast<uint32_t>(request.size()), request.data(), kFromInstrument,
                                         kAnyPort) == ModelSrv_vst_kelta_keltb::ModelRes_Success;
}

bool CJ7RBulkAssistant_vst_kelta_keltb::sendParameterRequest(const Address& address)
{
    auto const request = addressed<CParameterRequest>(address, m_deviceNumber);
    return m_sendBridge->writeMIDI(request.data(), request.size());
}

bool CJ7RBulkAssistant_vst_kelta_keltb::isPart1Drum() const
{
    VoiceParameterModel* voice = m_hub->getCoreModel().voice(0);
    unsigned char type = 0;
    // A missing voice or a failed read counts as not a drum voice. The read has to stand before
    // the comparison, since it fills `type`.
    return voice != nullptr && voice->common.type.get(type, false) == ModelSrv_vst_kelta_keltb::ModelRes_Success &&
           type == kDrumVoice;
}
