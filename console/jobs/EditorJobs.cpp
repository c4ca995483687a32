/*
 * Carries out the editor's larger jobs: storing, initialising and changing voices and arpeggios,
 * on the host's model, on the instrument or on both. Checks come first; then a job sends through
 * the host or runs the JobRunner, and the store and init jobs afterwards bring edit flags, compare
 * references or undo buffers into line. Storing a voice ends in voiceChange, which marks the part
 * as pending before anything is sent and may wait for its confirmation. In voiceChange and
 * arpeggioChange the ready state helps decide whether the model is written directly.
 */
#include "console/jobs/EditorJobs.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/buffers/EditorValues.h"
#include "console/buffers/HostLock.h"
#include "console/midi/AddressConstants.h"

#include "framework/memapi/MemAPIResults.h"

namespace ConsoleJobs_vst_kelta_keltb {

using namespace ConsoleBuffers_vst_kelta_keltb;
using namespace MemAPI_vst_kelta_keltb;
using J7REditorMidi_vst_kelta_keltb::Address;

namespace {

namespace MultiPartVoice = ConsoleAddresses_vst_kelta_keltb::Block::MultiPartVoice;
namespace ArpeggioPartParam16 = ConsoleAddresses_vst_kelta_keltb::Block::ArpeggioPartParam16;
namespace VoiceCommon = ConsoleAddresses_vst_kelta_keltb::Block::VoiceCommon;
namespace SystemParam8 = ConsoleAddresses_vst_kelta_keltb::Block::SystemParam8;

// Tells the leaf update that the editor data are initialised for a scope.
class EditorDataInitializing {
public:
    // The flag is cleared in the destructor so that early returns end the scope too; copying is
    // barred because a copy would clear it a second time.
    explicit EditorDataInitializing(JobHost& host) : m_host(host) { m_host.setEditorDataInitializing(true); }
    ~EditorDataInitializing() { m_host.setEditorDataInitializing(false); }
    EditorDataInitializing(const EditorDataInitializing&) = delete;
    EditorDataInitializing& operator=(const EditorDataInitializing&) = delete;

private:
    JobHost& m_host;
};

} // namespace

EditorJobs::EditorJobs(JobHost& host, JobRunner* runner, std::chrono::milliseconds voiceChangeTimeout)
    : m_host(host), m_runner(runner), m_voiceChanges(voiceChangeTimeout)
{
}

int EditorJobs::sendStore(const Address& address)
{
    // Without a ready editor nothing is sent and that counts as success, so callers check
    // readiness themselves to tell it from a real store.
    if (!m_host.isEditorReady())
        return MemAPI_Success;
    const std::optional<int> device = m_host.deviceNumber();
    if (!device)
        return MemAPI_Failure;
    return m_host.writeMidi(storeCommand(address, *device));
}

int EditorJobs::storeSystem()
{
    // Taken before the send, since sendStore also reports success without sending; the global edit
    // flag may be cleared only after a store that went out.
    const bool ready = m_host.isEditorReady();
    const int result = sendStore(J7REditorMidi_vst_kelta_keltb::kSystemStoreAdrs);
    if (ready && result == MemAPI_Success)
        m_host.setParameter(kEditFlagGlobal.element, kEditFlagGlobal.param, 0, 0);
    return result;
}

int EditorJobs::storeCurrentMulti()
{
    const bool ready = m_host.isEditorReady();
    const int result = sendStore(J7REditorMidi_vst_kelta_keltb::kCurrentMultiStoreAdrs);
    if (ready && result == MemAPI_Success) {
        m_host.setParameter(kEditFlagMulti.element, kEditFlagMulti.param, 0, 0);
        m_host.initialMultiParam();
    }
    return result;
}

int EditorJobs::storeMixVoice(int part, VoiceBank_vst_kelta_keltb::Bank bank, int program)
{
    if (!isPart(part) || m_runner == nullptr)
        return MemAPI_Failure;
    bool stored = false;
    {
        // The lock covers the runner's work alone; storeAndSelect may wait for the instrument's
        // confirmation and runs after the release.
        ConsoleBuffers_vst_kelta_keltb::HostLock lock(m_host);
        stored = m_runner->storeMixVoice(part, bank, program);
    }
    return storeAndSelect(part, bank, program, stored);
}

int EditorJobs::storeVoice(VoiceBank_vst_kelta_keltb::Bank bank, int program)
{
    if (m_runner == nullptr)
        return MemAPI_Failure;
    bool stored = false;
    {
        ConsoleBuffers_vst_kelta_keltb::HostLock lock(m_host);
        stored = m_runner->storeVoice(bank, program);
    }
    return storeAndSelect(0, bank, program, stored);
}

// The stored voice becomes the part's compare reference and is selected;
// a store that failed still selects the slot.
int EditorJobs::storeAndSelect(int part, VoiceBank_vst_kelta_keltb::Bank bank, int program, bool stored)
{
    const VoiceBank_vst_kelta_keltb::BankInfo* info = VoiceBank_vst_kelta_keltb::bankInfo(bank);
    if (info == nullptr)
        return MemAPI_Failure;
    // Done before the selection, and only for a stored voice: after a failed store the old compare
    // reference stays.
    if (stored)
        m_host.initialVoiceParam(part);
    return voiceChange(part, info->msb, info->lsb, static_cast<unsigned int>(program), true, false);
}

int EditorJobs::mixInit(bool all, bool gm, bool common, const bool* parts, const bool* options, bool useTemplate,
                        int templateNumber)
{
    // The arrays are checked even when a template is used: parts also chooses the edit flags to
    // clear below and is read for up to kParts entries.
    if (m_runner == nullptr || parts == nullptr || options == nullptr)
        return MemAPI_Failure;
    const bool done = useTemplate ? m_runner->reflectInitialMulti(templateNumber, false)
                                  : m_runner->mixInit(all, gm, common, parts, options);
    if (!done)
        return MemAPI_Failure;
    m_host.initialMultiParam();
    for (int part = 0; part < ConsoleAddresses_vst_kelta_keltb::kParts; ++part)
        if (all || parts[part])
            clearVoiceEditFlag(part);
    m_host.flushUndoBuffers();
    LateSynchronizer::resynchronise(m_host);
    return MemAPI_Success;
}

int EditorJobs::voiceInitNormal(int part, bool all, bool withWaves, bool common, const bool* elements)
{
    if (m_runner == nullptr || elements == nullptr || !isPart(part))
        return MemAPI_Failure;
    return afterVoiceInit(part, m_runner->voiceInitNormal(part, all, withWaves, common, elements));
}

int EditorJobs::voiceInitDrum(int part, bool all, bool withWaves, bool common, const bool* keys)
{
    if (m_runner == nullptr || keys == nullptr || !isPart(part))
        return MemAPI_Failure;
    return afterVoiceInit(part, m_runner->voiceInitDrum(part, all, withWaves, common, keys));
}

// Shared end of both voice inits. The runner has finished by the time this is entered, and when it
// failed, the edit flag, undo buffers and compare reference are not touched here.
int EditorJobs::afterVoiceInit(int part, bool done)
{
    if (!done)
        return MemAPI_Failure;
    clearVoiceEditFlag(part);
    m_host.flushUndoBuffers();
    m_host.initialVoiceParam(part);
    LateSynchronizer::resynchronise(m_host);
    return MemAPI_Success;
}

void EditorJobs::clearVoiceEditFlag(int part)
{
    m_host.setParameter(kEditFlagVoice.element, kEditFlagVoice.param, static_cast<short>(part), 0);
}

int EditorJobs::editorDataInit()
{
    EditorDataInitializing initializing(m_host);
    // The mode parameters are set up only once the user data directory is there; if either fails,
    // none of the defaults below is written.
    if (!m_host.initUserDataDir() || !m_host.initializeModeParam())
        return MemAPI_Failure;
    initializeControllerAssign();
    initializeIndParam(SystemParam8::element, SystemParam8::kMasterVolume, 0);
    m_host.clearAllModeParamBuffer();
    m_host.eraseCurrentDocument();
    m_host.flushUndoBuffers();
    return MemAPI_Success;
}

int EditorJobs::initializeIndParam(short element, short param, short channel)
{
    return m_host.setParameter(element, param, channel, m_host.parameterDefault(element, param, channel));
}

int EditorJobs::initializeControllerAssign()
{
    for (short param = SystemParam8::controllerAssigns.first; param <= SystemParam8::controllerAssigns.last;
         ++param)
        initializeIndParam(SystemParam8::element, param, 0);
    return MemAPI_Success;
}

int EditorJobs::setVoiceInModel(int part, unsigned int msb, unsigned int lsb, unsigned int program)
{
    const auto channel = static_cast<short>(part);
    // Bank first, program last, as in MIDI, where a bank select takes effect with the next program
    // change.
    m_host.setParameter(MultiPartVoice::element, MultiPartVoice::kBankSelectMsb, channel,
                        static_cast<int>(msb));
    m_host.setParameter(MultiPartVoice::element, MultiPartVoice::kBankSelectLsb, channel,
                        static_cast<int>(lsb));
    m_host.setParameter(MultiPartVoice::element, MultiPartVoice::kProgramNumber, channel,
                        static_cast<int>(program));
    return MemAPI_Success;
}

bool EditorJobs::modelHoldsVoice(int part, unsigned int msb, unsigned int lsb, unsigned int program) const
{
    const auto channel = static_cast<short>(part);
    const auto held = [&](short param) {
        return static_cast<unsigned int>(m_host.parameter(MultiPartVoice::element, param, channel));
    };
    return held(MultiPartVoice::kBankSelectMsb) == msb && held(MultiPartVoice::kBankSelectLsb) == lsb &&
           held(MultiPartVoice::kProgramNumber) == program;
}

int EditorJobs::voiceChange(int part, unsigned int msb, unsigned int lsb, unsigned int program, bool wait,
                            bool force)
{
    if (!isPart(part))
        return MemAPI_Failure;
    // Comes before any message goes out, or a quick answer could arrive while nothing is pending
    // and the wait would miss it.
    m_voiceChanges.markPending(part);
    const bool ready = m_host.isEditorReady();
    // Force sends even when the editor is not ready or sending is stopped. Ready with sending
    // stopped and no force gives false, so the change goes to the model only.
    const bool askInstrument = force || (ready && !m_host.isStopSendMidi());
    int result = MemAPI_Success;
    if (askInstrument) {
        const std::optional<int> device = m_host.deviceNumber();
        if (!device) {
            // Nothing was sent, so the pending mark is taken back before leaving; no answer could
            // come to clear it.
            m_voiceChanges.confirm(part);
            return MemAPI_Failure;
        }
        for (const Message& message : voiceChangeMessages(m_host.isVoiceMode(), part, msb, lsb, program, *device))
            result = m_host.writeMidi(message);
    }
    // With force and no ready editor the change is both sent and written here. A change sent to a
    // ready editor outside voice mode takes neither branch: its model values are left to the
    // instrument's answer.
    if (!askInstrument || !ready) {
        setVoiceInModel(part, msb, lsb, program);
    } else if (m_host.isVoiceMode() && result == MemAPI_Success) {
        // Voice mode's changes are plain ones the instrument takes without
        // an answer: the model takes the voice as well, without sending it
        // a second time.
        const bool held = m_host.isStopSendMidi();
        m_host.setStopSendMidi(true);
        setVoiceInModel(part, msb, lsb, program);
        // Back to the earlier state, not simply off: a forced change can get here while sending
        // was already stopped.
        m_host.setStopSendMidi(held);
    }
    // Only a change the model took or the instrument received can be
    // confirmed: a model that kept another voice never confirms one.
    if (!askInstrument && !modelHoldsVoice(part, msb, lsb, program) && m_voiceChanges.confirm(part))
        return MemAPI_Failure;
    if (wait && result == MemAPI_Success && !m_voiceChanges.wait(part))
        return MemAPI_TimeOut;
    return result;
}

int EditorJobs::getArpeggioAssignTypeParam(unsigned int slot, short* element, short* param)
{
    if (element == nullptr || param == nullptr)
        return MemAPI_Failure;
    *element = ArpeggioPartParam16::element;
    // The element is already written when a slot is refused, the param is not. An accepted slot
    // counts on from the first type: slot 2 gives first + 2.
    if (slot >= static_cast<unsigned int>(ArpeggioPartParam16::assignTypes.count()))
        return MemAPI_Failure;
    *param = static_cast<short>(ArpeggioPartParam16::assignTypes.first + slot);
    return MemAPI_Success;
}

int EditorJobs::arpeggioChange(int part, int slot, unsigned int type)
{
    short element = 0;
    short param = 0;
    // The cast turns a negative slot such as -1 into a huge unsigned number, so the one range
    // check refuses it as well.
    if (!isPart(part) || getArpeggioAssignTypeParam(static_cast<unsigned int>(slot), &element, &param) != 0)
        return MemAPI_Failure;
    if (!m_host.isEditorReady())
        return m_host.setParameter(element, param, static_cast<short>(part), static_cast<int>(type)) == 0
                   ? MemAPI_Success
                   : MemAPI_Failure;
    const std::optional<int> device = m_host.deviceNumber();
    if (!device)
        return MemAPI_Failure;
    const bool voiceMode = m_host.isVoiceMode();
    // The voice type is read only in voice mode; outside it drumVoice is false whatever the part
    // plays.
    const bool drumVoice = voiceMode && m_host.parameter(VoiceCommon::element, VoiceCommon::kType, 0) != 0;
    return m_host.writeMidi(arpeggioChangeMessage(arpeggioChangeAddress(voiceMode, drumVoice, part, slot), type,
                                                  *device));
}

int EditorJobs::sendStoreToFlash()
{
    // Unlike sendStore, which answers success when nothing was sent, this answers 1, so a caller
    // can tell the two apart.
    if (!m_host.isEditorReady())
        return 1;
    const std::optional<int> device = m_host.deviceNumber();
    if (!device)
        return MemAPI_Failure;
    return m_host.writeBulk(storeToFlash(*device)) ? MemAPI_Success : MemAPI_Failure;
}

int EditorJobs::sendCompareAuditionRequest()
{
    // Sent whether or not the editor is ready; here only a missing device number stops it.
    const std::optional<int> device = m_host.deviceNumber();
    if (!device)
        return MemAPI_Failure;
    return m_host.writeMidi(compareAuditionRequest(*device));
}

} // namespace ConsoleJobs_vst_kelta_keltb
