/*
 * Joins the bulk transfer, its reporter, the synchronisation gate, the editor commands and the
 * host hooks to the engine. These parts are members that hold this object as their host, so a call
 * goes from a part through an override here to the engine, its Qt object or its protocol objects,
 * or across to a sibling part. Much of what they reach can be absent, and the overrides then
 * answer with a neutral value or do nothing. The bulk assistant has a shorter life than the rest:
 * attachStack() builds it and releaseStack() destroys it under the model lock.
 */
#include "console/memapi/J7RBulkSync.h"

#include "console/addresses/InsideAddresses.h"
#include "console/buffers/VoiceBank.h"
#include "console/bulk/CJ7RBulkAssistant.h"
#include "console/host/VstIVstConnect.h"
#include "console/jobs/EditorJobs.h"
#include "console/jobs/JobAssistant.h"
#include "console/memapi/J7RMemAPIEngine.h"
#include "console/qobject/J7RQObject.h"
#include "console/routing/LeafRouter.h"
#include "console/startup/J7RAssistant.h"
#include "console/startup/ProtocolObjects.h"

#include "framework/memapi/IClientServices.h"
#include "framework/memapi/IPrefsQuery.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/utilities/GuiThread.h"

#include <QMetaObject>
#include <QUuid>

using namespace ConsoleAddresses_vst_kelta_keltb;

namespace {

// The sync and setup add-on as the editor shell lists it; its editor 7 is
// the synchronisation dialog.
const QUuid kSyncSetupAddOn(0x5AC2D8E3, 0x2ED2, 0x314F, 0xBC, 0x92, 0xEB, 0x36, 0x64, 0x5B, 0x1D, 0x80);
constexpr int kSyncDialog = 7;
// Answer of both dialog calls when the engine has no client services to ask.
constexpr int kNoServices = -1;

} // namespace

// The parts receive this object while it is still being built. When m_transfer is constructed,
// m_gate and m_reporter do not exist yet, so a part's constructor may keep the reference but must
// not call back through it.
J7RBulkSync_vst_kelta_keltb::J7RBulkSync_vst_kelta_keltb(J7RMemAPIEngine_vst_kelta_keltb& engine)
    : m_engine(engine), m_transfer(*this), m_reporter(*this), m_gate(*this), m_commands(*this),
      m_hostHooks(*this)
{
}

// Members go in reverse order of declaration: first the parts, then the hand-over their posted
// calls use, and last a bulk assistant that releaseStack() has not already dropped.
J7RBulkSync_vst_kelta_keltb::~J7RBulkSync_vst_kelta_keltb() = default;

void J7RBulkSync_vst_kelta_keltb::attachStack()
{
    J7RAssistant* assistant = m_engine.j7rAssistant();
    if (assistant == nullptr || assistant->hub() == nullptr)
        return;
    // The assistant works on the hub and port manager of the server stack and writes through this
    // object as its BulkOutput. It therefore has to be released while all three still exist.
    m_bulkAssistant = std::make_unique<CJ7RBulkAssistant>(assistant->hub(), assistant->portManager(), *this);
}

void J7RBulkSync_vst_kelta_keltb::releaseStack()
{
    // bulkAssistant() hands out a plain pointer, so the assistant is destroyed under the model
    // lock: code that uses the pointer while holding that lock cannot lose it halfway.
    m_engine.lockModel(true);
    m_bulkAssistant.reset();
    m_engine.lockModel(false);
}

// --- Output and reports ---------------------------------------------------------

bool J7RBulkSync_vst_kelta_keltb::writeMIDI(const void* data, int length) const
{
    // Reduces the engine's result code to yes or no for the bulk side; the overload for the editor
    // commands passes the code on unchanged.
    return m_engine.writeMIDI(data, length) == MemAPI_vst_kelta_keltb::MemAPI_Success;
}

void J7RBulkSync_vst_kelta_keltb::emitBulkError(Bulk_vst_kelta_keltb::Error error) const
{
    m_reporter.emitBulkError(error);
}

void J7RBulkSync_vst_kelta_keltb::emitBulkTypeChange(Bulk_vst_kelta_keltb::BulkType kind) const
{
    m_reporter.emitBulkTypeChange(kind);
}

bool J7RBulkSync_vst_kelta_keltb::isClosingDown() const
{
    // A missing Qt object counts as closing down too, since there is then nothing left to emit a
    // report from.
    return m_engine.isClosingDown() || m_engine.qObject() == nullptr;
}

bool J7RBulkSync_vst_kelta_keltb::onGuiThread() const
{
    return NS_Utilities_vst_kelta_keltb::mainThreadRunning();
}

void J7RBulkSync_vst_kelta_keltb::postToGuiThread(std::function<void()> call)
{
    // The Qt object is the context of the queued call, so the call runs in that object's thread
    // and Qt discards it if the object is destroyed first. Without a Qt object the call is dropped
    // and never runs, so a caller must not wait for it.
    if (J7RQObject* object = m_engine.qObject())
        QMetaObject::invokeMethod(object, m_guiHandOver.wrap(std::move(call)), Qt::QueuedConnection);
}

void J7RBulkSync_vst_kelta_keltb::bulkEndedToSender(bool complete)
{
    // Without protocol objects no sender is waiting to hear of the end.
    if (ConsoleStartup_vst_kelta_keltb::ProtocolObjects* protocol = m_engine.protocolObjects())
        protocol->bulkEnded(complete);
}

void J7RBulkSync_vst_kelta_keltb::signalBulkTypeChange(Bulk_vst_kelta_keltb::BulkType kind)
{
    if (J7RQObject* object = m_engine.qObject())
        emit object->bulkTypeChange(kind);
}

void J7RBulkSync_vst_kelta_keltb::signalBulkProgress(int percent)
{
    if (J7RQObject* object = m_engine.qObject())
        emit object->bulkProgress(percent);
}

void J7RBulkSync_vst_kelta_keltb::signalBulkError(Bulk_vst_kelta_keltb::Error error)
{
    if (J7RQObject* object = m_engine.qObject())
        emit object->bulkError(error);
}

void J7RBulkSync_vst_kelta_keltb::signalBulkEnd(bool complete)
{
    if (J7RQObject* object = m_engine.qObject())
        emit object->bulkEnd(complete);
}

void J7RBulkSync_vst_kelta_keltb::signalSyncDialogStart()
{
    if (J7RQObject* object = m_engine.qObject())
        emit object->syncDialogStart();
}

void J7RBulkSync_vst_kelta_keltb::signalSyncDialogRestart()
{
    if (J7RQObject* object = m_engine.qObject())
        emit object->syncDialogRestart();
}

void J7RBulkSync_vst_kelta_keltb::signalTranslucentScreenSync()
{
    if (J7RQObject* object = m_engine.qObject())
        emit object->translucentScreenSync();
}

// --- The memory API's state --------------------------------------------------------

void J7RBulkSync_vst_kelta_keltb::lock(bool on)
{
    // Calls come in pairs: a lock(true) without its lock(false) would keep the model closed to
    // other threads.
    m_engine.lockModel(on);
}

ConsoleBulk_vst_kelta_keltb::BulkProtocolPort* J7RBulkSync_vst_kelta_keltb::bulkProtocol()
{
    // The protocol objects serve both as this port and as the one syncProtocol() returns. A null
    // pointer stays null in the conversion, so the transfer can receive no port at all.
    return m_engine.protocolObjects();
}

ConsoleSync_vst_kelta_keltb::SyncProtocolPort* J7RBulkSync_vst_kelta_keltb::syncProtocol()
{
    return m_engine.protocolObjects();
}

std::optional<int> J7RBulkSync_vst_kelta_keltb::deviceNumber() const
{
    // preference() answers 0 without preferences, which would look the same as a stored device
    // number 0. The empty optional keeps the two apart: stored 0 gives 0, no preferences gives
    // nothing.
    if (!hasPreferences())
        return std::nullopt;
    return preference(0);
}

bool J7RBulkSync_vst_kelta_keltb::hasPreferences() const
{
    return m_engine.prefs() != nullptr;
}

int J7RBulkSync_vst_kelta_keltb::preference(int item) const
{
    MemAPI_vst_kelta_keltb::IPrefsQuery* prefs = m_engine.prefs();
    // The answer is also 0 when the stored value cannot be converted to an integer, so 0 alone
    // does not prove that the item was set. Ask hasPreferences() where the difference matters.
    return prefs != nullptr ? prefs->getProperty(item).toInt() : 0;
}

bool J7RBulkSync_vst_kelta_keltb::isVoiceMode() const
{
    return m_engine.routing().isVoiceMode();
}

void J7RBulkSync_vst_kelta_keltb::startBulkTimer()
{
    if (J7RQObject* object = m_engine.qObject())
        object->startBulkTimer();
}

void J7RBulkSync_vst_kelta_keltb::stopBulkTimer()
{
    if (J7RQObject* object = m_engine.qObject())
        object->stopBulkTimer();
}

int J7RBulkSync_vst_kelta_keltb::onlineState() const
{
    return m_engine.currentValue(EditorState::element, EditorState::kOnline, 0);
}

bool J7RBulkSync_vst_kelta_keltb::isEdited() const
{
    // The value is read as a whole, so anything other than 0 counts as edited, not just 1.
    return m_engine.currentValue(EditFlag::element, EditFlag::kAll, 0) != 0;
}

bool J7RBulkSync_vst_kelta_keltb::isDocumentNew() const
{
    return m_engine.isDocumentNew();
}

int J7RBulkSync_vst_kelta_keltb::modeByte() const
{
    return m_engine.currentValue(EditorState::element, EditorState::kMode, 0);
}

int J7RBulkSync_vst_kelta_keltb::isSyncDialogOpen(QWidget** widget)
{
    MemAPI_vst_kelta_keltb::IClientServices* services = m_engine.clientServices();
    // The shell's own answer is passed on as it is. A caller has to allow for kNoServices, which
    // as a plain truth value would read as an open dialog.
    return services != nullptr ? services->CS_isEditorOpened(kSyncSetupAddOn, kSyncDialog, widget) : kNoServices;
}

int J7RBulkSync_vst_kelta_keltb::openSyncDialogEditor(QWidget** widget)
{
    MemAPI_vst_kelta_keltb::IClientServices* services = m_engine.clientServices();
    return services != nullptr ? services->CS_openEditor(kSyncSetupAddOn, kSyncDialog, widget, nullptr, true) : kNoServices;
}

// --- Commands ---------------------------------------------------------------------

int J7RBulkSync_vst_kelta_keltb::writeMIDI(const ConsoleSync_vst_kelta_keltb::Message& message)
{
    return m_engine.writeMIDI(message.data(), static_cast<int>(message.size()));
}

int J7RBulkSync_vst_kelta_keltb::receiveMIDI(const ConsoleSync_vst_kelta_keltb::Message& message)
{
    // The engine takes the length first here and the data second, the reverse of writeMIDI().
    return m_engine.receiveMIDI(static_cast<int>(message.size()), message.data());
}

bool J7RBulkSync_vst_kelta_keltb::isStandaloneHost() const
{
    return m_engine.hostType() == VstIVstConnect_vst_kelta_keltb::kStandaloneHost;
}

// --- Host hooks ----------------------------------------------------------------------

VstIVstConnect_vst_kelta_keltb* J7RBulkSync_vst_kelta_keltb::hostConnection() const
{
    return m_engine.vstConnect();
}

bool J7RBulkSync_vst_kelta_keltb::isKnownBank(int bank) const
{
    // A bank counts as known when the voice bank table has an entry for it; the entry itself is
    // not used.
    return VoiceBank_vst_kelta_keltb::bankInfo(bank) != nullptr;
}

int J7RBulkSync_vst_kelta_keltb::selectedPart() const
{
    return m_engine.currentValue(EditorState::element, EditorState::kSelectPart, 0);
}

bool J7RBulkSync_vst_kelta_keltb::hasInstrumentAssistant() const
{
    return m_engine.j7rAssistant() != nullptr;
}

bool J7RBulkSync_vst_kelta_keltb::writeUserBankDataToVoice(const void* data, unsigned int size)
{
    ConsoleJobs_vst_kelta_keltb::JobAssistant* jobs = m_engine.jobAssistant();
    // False covers two cases, no job assistant and a write that failed, and the caller cannot tell
    // them apart.
    return jobs != nullptr && jobs->writeUserBankDataToVce(data, size);
}

bool J7RBulkSync_vst_kelta_keltb::reflectVoiceFile(int part)
{
    ConsoleJobs_vst_kelta_keltb::JobAssistant* jobs = m_engine.jobAssistant();
    return jobs != nullptr && jobs->reflectVoiceFile(part);
}

void J7RBulkSync_vst_kelta_keltb::markVoiceChangePending(int part)
{
    m_engine.editorJobs().markVoiceChangePending(part);
}

void J7RBulkSync_vst_kelta_keltb::waitForVoiceChange(int part)
{
    m_engine.editorJobs().waitForVoiceChange(part);
}

void J7RBulkSync_vst_kelta_keltb::dropVoiceChange(int part)
{
    m_engine.editorJobs().confirmVoiceChange(part);
}

bool J7RBulkSync_vst_kelta_keltb::isSendingToInstrument() const
{
    // Sending is inferred from the assistant not being set to receive. Without an assistant the
    // answer is false, so a missing stack is not mistaken for a transfer to the instrument.
    return m_bulkAssistant != nullptr && !m_bulkAssistant->isBulkReceive();
}

void J7RBulkSync_vst_kelta_keltb::sendStoreToFlash()
{
    if (m_bulkAssistant != nullptr)
        m_bulkAssistant->sendStoreToFlash();
}
