// The memory API's parameter buffers and jobs: the object's side of them.
#include "console/memapi/J7RIMemAPIComponentPort.h"

#include "console/buffers/VoiceBank.h"
#include "console/jobs/BankVoices.h"
#include "console/routing/LeafRouter.h"
#include "console/startup/J7RAssistant.h"

#include "framework/memapi/MemAPIResults.h"
#include "model/cma/hub/Assistant.h"

#include <stdexcept>

using namespace MemAPI_vst_kelta_keltb;

namespace {

// The message source of a program change the editor hands to the model as its own.
constexpr uint16_t kEditorProgramChangeSource = 4;

} // namespace

// First of two stages: the components exist from here on, but without model images or a job
// runner. Those need the instrument's hub and are supplied by attachBufferComponentsToStack.
void J7RMemAPIEngine_vst_kelta_keltb::createBufferComponents()
{
    // The port comes first because both components are constructed with a reference to it.
    m_componentPort = std::make_unique<ComponentPort>(*this);
    m_buffers = std::make_unique<ConsoleBuffers_vst_kelta_keltb::ParameterBuffers>(*m_componentPort, nullptr);
    m_jobs = std::make_unique<ConsoleJobs_vst_kelta_keltb::EditorJobs>(*m_componentPort, nullptr);
}

// Needs createBufferComponents to have run and the instrument assistant to exist, as neither is
// tested here. Attaching a second time replaces objects that the components still point to, so
// detachBufferComponents has to come in between.
void J7RMemAPIEngine_vst_kelta_keltb::attachBufferComponentsToStack()
{
    J7RAssistant* instrument = j7rAssistant();
    m_modelImages = std::make_unique<ConsoleBuffers_vst_kelta_keltb::ModelImages>(*instrument->hub());
    // The buffers get a plain pointer; the engine's m_modelImages remains the owner and must stay
    // alive as long as the pointer is set.
    m_buffers->setImages(m_modelImages.get());
    m_jobAssistant =
        ConsoleJobs_vst_kelta_keltb::JobAssistant::create(*instrument->hub(), instrument->portManager());
    // Creation can fail, and the jobs cannot do without a runner, so attaching ends with an
    // exception. At this point the buffers already have their images while the jobs still have no
    // runner.
    if (m_jobAssistant == nullptr)
        throw std::runtime_error("the parameter model has no voice initialisation jobs");
    m_jobs->setRunner(m_jobAssistant.get());
}

// Takes back the borrowed pointers only; the images and the job assistant stay with the engine's
// members. The null tests allow a call before the components were created, and a repeated call
// just sets null again.
void J7RMemAPIEngine_vst_kelta_keltb::detachBufferComponents()
{
    // The reverse of attaching: the runner, set last, goes first, so the jobs lose it while the
    // buffers still have their images.
    if (m_jobs != nullptr)
        m_jobs->setRunner(nullptr);
    if (m_buffers != nullptr)
        m_buffers->setImages(nullptr);
}

void J7RMemAPIEngine_vst_kelta_keltb::setVoiceChangeTimeout(std::chrono::milliseconds timeout)
{
    // The limit is kept by the jobs, so this can be called only once createBufferComponents has
    // run.
    m_jobs->setVoiceChangeTimeout(timeout);
}

// --- Bank mapping -------------------------------------------------------------------

int J7RIMemAPI_vst_kelta_keltb::MAPI_getVoiceBankFromMSBLSB(unsigned int msb, unsigned int lsb,
                                                            unsigned int* bank) const
{
    const std::optional<VoiceBank_vst_kelta_keltb::Bank> found =
        VoiceBank_vst_kelta_keltb::bankFromMsbLsb(msb, lsb);
    // One failure code covers both an unknown MSB/LSB pair and a missing output pointer. The
    // output is written only on success, so on failure the caller's variable keeps its old value.
    if (!found || bank == nullptr)
        return MemAPI_Failure;
    *bank = static_cast<unsigned int>(*found);
    return MemAPI_Success;
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getVoiceMSBLSBFromBank(unsigned int bank, unsigned int* msb,
                                                            unsigned int* lsb) const
{
    // The lookup takes a signed number, so a very large bank turns negative on the usual
    // platforms: 4294967295 is looked up as -1.
    const VoiceBank_vst_kelta_keltb::BankInfo* info =
        VoiceBank_vst_kelta_keltb::bankInfo(static_cast<int>(bank));
    // Having an entry is not enough: a bank numbered above MV is refused even when bankInfo knows
    // it. Both pointers are tested before either is written, so a caller does not end up with an
    // MSB but no LSB.
    if (info == nullptr || bank > VoiceBank_vst_kelta_keltb::MV || msb == nullptr || lsb == nullptr)
        return MemAPI_Failure;
    *msb = info->msb;
    *lsb = info->lsb;
    return MemAPI_Success;
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getBankVoiceParam(QByteArray& data, QByteArray& related, int bank,
                                                       int program)
{
    std::vector<std::string> files;
    // The assistant exists only after attachBufferComponentsToStack; before that the call fails
    // without reaching getBankVoice. The cast to Bank checks nothing, so the number arrives there
    // as the caller gave it.
    if (m_engine->m_jobAssistant == nullptr ||
        !m_engine->m_jobAssistant->getBankVoice(static_cast<VoiceBank_vst_kelta_keltb::Bank>(bank), program, data,
                                      files))
        return MemAPI_Failure;
    // Reached only on success, so after a failure the caller's related buffer is as it was. The
    // list is packed into the form that MAPI_setBankVoiceParam decodes again.
    related = ConsoleJobs_vst_kelta_keltb::encodeRelatedFiles(files);
    return MemAPI_Success;
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_setBankVoiceParam(const char* name, QByteArray& data, QByteArray& related,
                                                       int bank, int program)
{
    // An empty buffer means a voice without related files and skips the decoder. That keeps two
    // cases apart: an empty list is valid, while an empty optional means the buffer could not be
    // decoded.
    const std::optional<std::vector<std::string>> files =
        related.isEmpty() ? std::vector<std::string>()
                          : ConsoleJobs_vst_kelta_keltb::decodeRelatedFiles(related);
    // Both tests come before the store, so an undecodable file list leaves the bank untouched.
    // They also make the dereference of files below valid.
    if (m_engine->m_jobAssistant == nullptr || !files)
        return MemAPI_Failure;
    const bool stored = m_engine->m_jobAssistant->setBankVoice(
        name, data, *files, static_cast<VoiceBank_vst_kelta_keltb::Bank>(bank), program);
    // Queued only after the store succeeded, so the instrument is not sent a voice that the bank
    // did not accept.
    if (stored)
        m_engine->queueBankVoiceForInstrument(bank, program);
    return stored ? MemAPI_Success : MemAPI_Failure;
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getVoiceBankType(int bank) const
{
    return VoiceBank_vst_kelta_keltb::bankType(bank);
}

bool J7RIMemAPI_vst_kelta_keltb::MAPI_canStoreVoiceBank(int bank) const
{
    return VoiceBank_vst_kelta_keltb::canStore(bank);
}

// --- Image buffers ------------------------------------------------------------------

int J7RIMemAPI_vst_kelta_keltb::MAPI_getMultiParam(QByteArray& out) const
{
    // The image calls from here on hand the component's result code back unchanged and take no
    // lock at this level. They need m_buffers, and so createBufferComponents, but do not test for
    // it.
    return m_engine->m_buffers->getMultiParam(out);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_setMultiParam(const QByteArray& in)
{
    return m_engine->m_buffers->setMultiParam(in);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getMultiPartParam(QByteArray& out, int part) const
{
    return m_engine->m_buffers->getMultiPartParam(out, part);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_setMultiPartParam(const QByteArray& in, int part)
{
    return m_engine->m_buffers->setMultiPartParam(in, part);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getMultiWithVoiceParam(QByteArray& out, int part) const
{
    return m_engine->m_buffers->getMultiWithVoiceParam(out, part);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_setMultiWithVoiceParam(const QByteArray& in, int part)
{
    return m_engine->m_buffers->setMultiWithVoiceParam(in, part);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getArpeggioParam(QByteArray& out) const
{
    return m_engine->m_buffers->getArpeggioParam(out);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_setArpeggioParam(const QByteArray& in)
{
    return m_engine->m_buffers->setArpeggioParam(in);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getArpeggioPartParam(QByteArray& out, int part) const
{
    return m_engine->m_buffers->getArpeggioPartParam(out, part);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_setArpeggioPartParam(const QByteArray& in, int part)
{
    return m_engine->m_buffers->setArpeggioPartParam(in, part);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getArpeggioPartFlag(QByteArray& out, int part) const
{
    return m_engine->m_buffers->getArpeggioPartFlag(out, part);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_setArpeggioPartFlag(const QByteArray& in, int part)
{
    return m_engine->m_buffers->setArpeggioPartFlag(in, part);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getVoiceParam(QByteArray& out, int part) const
{
    return m_engine->m_buffers->getVoiceParam(out, part);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_setVoiceParam(const QByteArray& in, int part)
{
    return m_engine->m_buffers->setVoiceParam(in, part);
}

// --- Initial copies and compare --------------------------------------------------------

int J7RIMemAPI_vst_kelta_keltb::MAPI_initialMultiParam()
{
    return m_engine->m_buffers->initialMultiParam();
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_initialVoiceParam(int part)
{
    // The change routing reaches this same operation through takeInitialVoice, so an initial copy
    // can be replaced without a call from the interface.
    return m_engine->m_buffers->initialVoiceParam(part);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_compareMultiParam(bool on)
{
    // The state switched here and in compareVoiceParam is what isComparing reports to the engine.
    return m_engine->m_buffers->compareMultiParam(on);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_compareVoiceParam(int part, bool on)
{
    return m_engine->m_buffers->compareVoiceParam(part, on);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_compareVoiceAbort(int part)
{
    return m_engine->m_buffers->compareVoiceAbort(part);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getInitialVoiceParam(int part, QByteArray& out) const
{
    // In the initial voice calls the part comes first and the buffer second, the other way round
    // from getVoiceParam and getSavedVoiceParam.
    return m_engine->m_buffers->getInitialVoiceParam(part, out);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_setInitialVoiceParam(int part, const QByteArray& in)
{
    return m_engine->m_buffers->setInitialVoiceParam(part, in);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getInitialMultiParam(QByteArray& out) const
{
    return m_engine->m_buffers->getInitialMultiParam(out);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_setInitialMultiParam(const QByteArray& in)
{
    return m_engine->m_buffers->setInitialMultiParam(in);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getInitialArpeggioParam(QByteArray& out) const
{
    return m_engine->m_buffers->getInitialArpeggioParam(out);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_setInitialArpeggioParam(const QByteArray& in)
{
    return m_engine->m_buffers->setInitialArpeggioParam(in);
}

// --- Saved sets, corrections and small states ---------------------------------------------

bool J7RIMemAPI_vst_kelta_keltb::MAPI_isSavedParam() const
{
    return m_engine->m_buffers->isSavedParam();
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getSavedMultiParam(QByteArray& out) const
{
    return m_engine->m_buffers->getSavedMultiParam(out);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_setSavedMultiParam(const QByteArray& in)
{
    return m_engine->m_buffers->setSavedMultiParam(in);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getSavedArpeggioParam(QByteArray& out) const
{
    return m_engine->m_buffers->getSavedArpeggioParam(out);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_setSavedArpeggioParam(const QByteArray& in)
{
    return m_engine->m_buffers->setSavedArpeggioParam(in);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getSavedVoiceParam(QByteArray& out, int part) const
{
    return m_engine->m_buffers->getSavedVoiceParam(out, part);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_setSavedVoiceParam(const QByteArray& in, int part)
{
    return m_engine->m_buffers->setSavedVoiceParam(in, part);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_changeCorrectType(int part, int element, bool on)
{
    return m_engine->m_buffers->changeCorrectType(part, element, on);
}

int J7RMemAPIEngine_vst_kelta_keltb::checkSelectedBank()
{
    return m_buffers->checkSelectedBank();
}

void J7RIMemAPI_vst_kelta_keltb::MAPI_setStopSendMidi(bool stop)
{
    // Sets the same state in the buffers that the engine's own setStopSendMidi sets and its
    // stopSendMidi reads, so a change made on one side is seen on the other.
    m_engine->m_buffers->setStopSendMidi(stop);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_cancelCompare()
{
    return m_engine->m_buffers->cancelCompare();
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_cancelLibrary()
{
    return m_engine->m_buffers->cancelLibrary();
}

void J7RIMemAPI_vst_kelta_keltb::MAPI_lockMenuBarReset()
{
    m_engine->m_buffers->lockMenuBarReset();
}

void J7RIMemAPI_vst_kelta_keltb::MAPI_lockMenuBar(bool lock)
{
    m_engine->m_buffers->lockMenuBar(lock);
}

bool J7RIMemAPI_vst_kelta_keltb::MAPI_isLockMenuBar() const
{
    return m_engine->m_buffers->isLockMenuBar();
}

bool J7RIMemAPI_vst_kelta_keltb::MAPI_isVoiceMode() const
{
    // The answer comes from the router, not the buffers: it is the same one that the engine's
    // isVoiceMode gives.
    return m_engine->m_router->isVoiceMode();
}

// --- Jobs -------------------------------------------------------------------------------------

int J7RIMemAPI_vst_kelta_keltb::MAPI_initializeIndParam(short element, short param, short channel)
{
    return m_engine->m_jobs->initializeIndParam(element, param, channel);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_initializeControllerAssign()
{
    return m_engine->m_jobs->initializeControllerAssign();
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_storeSystem()
{
    return m_engine->m_jobs->storeSystem();
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_storeCurrentMulti()
{
    return m_engine->m_jobs->storeCurrentMulti();
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_storeMixVoice(int part, int bank, int program)
{
    // The store calls name their target by bank number, while voiceChange takes MSB and LSB.
    // MAPI_getVoiceMSBLSBFromBank translates between the two. The number is cast to Bank without a
    // range check.
    return m_engine->m_jobs->storeMixVoice(part, static_cast<VoiceBank_vst_kelta_keltb::Bank>(bank), program);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_storeVoice(int bank, int program)
{
    return m_engine->m_jobs->storeVoice(static_cast<VoiceBank_vst_kelta_keltb::Bank>(bank), program);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_mixInit(bool all, bool gm, bool common, bool* parts, bool* options,
                                             bool useTemplate, int templateNumber)
{
    // The parts and options arrays travel as bare pointers without a length, so the caller must
    // provide as many entries as the job reads.
    return m_engine->m_jobs->mixInit(all, gm, common, parts, options, useTemplate, templateNumber);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_voiceInitNormal(int part, bool all, bool withWaves, bool common,
                                                     bool* elements)
{
    // As in mixInit, the array has no length with it. It selects elements here and keys in
    // voiceInitDrum, so an array made for one is not fit for the other.
    return m_engine->m_jobs->voiceInitNormal(part, all, withWaves, common, elements);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_voiceInitDrum(int part, bool all, bool withWaves, bool common, bool* keys)
{
    return m_engine->m_jobs->voiceInitDrum(part, all, withWaves, common, keys);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_editorDataInit()
{
    return m_engine->m_jobs->editorDataInit();
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getArpeggioAssignTypeParam(unsigned int slot, short* element,
                                                                short* param) const
{
    // A static function: it uses no state of the jobs object, so this call works even before
    // createBufferComponents has run.
    return ConsoleJobs_vst_kelta_keltb::EditorJobs::getArpeggioAssignTypeParam(slot, element, param);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_voiceChange(int part, unsigned int msb, unsigned int lsb, unsigned int program,
                                                 bool wait, bool force)
{
    // The job's pending state for a part is the one that the routing marks, queries and confirms
    // through the engine's methods further down.
    return m_engine->m_jobs->voiceChange(part, msb, lsb, program, wait, force);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_arpeggioChange(int part, int slot, unsigned int type)
{
    return m_engine->m_jobs->arpeggioChange(part, slot, type);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_sendCompareAuditionRequest()
{
    return m_engine->m_jobs->sendCompareAuditionRequest();
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_sendStoreToFlash()
{
    return m_engine->m_jobs->sendStoreToFlash();
}

// --- What the change routing asks of the buffers and jobs --------------------------------------

void J7RMemAPIEngine_vst_kelta_keltb::takeInitialVoice(int part)
{
    // The result code is dropped, so the routing does not learn of a failed copy. A caller that
    // needs to know has to use MAPI_initialVoiceParam.
    m_buffers->initialVoiceParam(part);
}

void J7RMemAPIEngine_vst_kelta_keltb::markVoiceChangePending(int part)
{
    // Pending changes are tracked for each part inside the jobs. This, isVoiceChangePending and
    // confirmVoiceChange are only the routing's way to that state; the engine keeps no copy that
    // could fall out of step.
    m_jobs->markVoiceChangePending(part);
}

bool J7RMemAPIEngine_vst_kelta_keltb::isVoiceChangePending(int part) const
{
    return m_jobs->isVoiceChangePending(part);
}

void J7RMemAPIEngine_vst_kelta_keltb::confirmVoiceChange(int part)
{
    m_jobs->confirmVoiceChange(part);
}

// Hands the program change straight to the model's hub as if it had been received, without going
// through the jobs, so this method itself marks no voice change as pending.
void J7RMemAPIEngine_vst_kelta_keltb::voiceChangeWithoutExcludingVoice(int part, int program)
{
    // Without an instrument nothing happens and the caller is not told. The casts keep only the
    // low eight bits: program 256 would arrive as 0, so part and program have to lie within 0 to
    // 255.
    if (J7RAssistant* instrument = j7rAssistant())
        instrument->hub()->receiveProgramChange(static_cast<uint8_t>(part), static_cast<uint8_t>(program),
                                                kEditorProgramChangeSource);
}

bool J7RMemAPIEngine_vst_kelta_keltb::stopSendMidi() const
{
    return m_buffers->isStopSendMidi();
}

void J7RMemAPIEngine_vst_kelta_keltb::setStopSendMidi(bool stop)
{
    m_buffers->setStopSendMidi(stop);
}

bool J7RMemAPIEngine_vst_kelta_keltb::isComparing() const
{
    // Either kind of comparison is enough. The voice state is asked for without a part, so the
    // answer does not say which part is being compared.
    return m_buffers->isMultiCompareOn() || m_buffers->isVoiceCompareOn();
}
