#include "console/memapi/J7RBulkSync.h"

#include "console/addresses/InsideAddresses.h"
#include "console/buffers/VoiceBank.h"
#include "console/bulk/CJ7RBulkAssistant.h"
#include "console/host/VstIVstConnect.h"
#include "console/jobs/EditorJobs.h"
#include "console/jobs/JobAssistant.h"
#include "console/memapi/J7RIMemAPI.h"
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

using namespace ConsoleAddresses;

namespace {

// The sync and setup add-on as the editor shell lists it; its editor 7 is
// the synchronisation dialog.
const QUuid kSyncSetupAddOn(0x5AC2D8E3, 0x2ED2, 0x314F, 0xBC, 0x92, 0xEB, 0x36, 0x64, 0x5B, 0x1D, 0x80);
constexpr int kSyncDialog = 7;
constexpr int kNoServices = -1;

} // namespace

J7RBulkSync::J7RBulkSync(J7RIMemAPI_vst_kelta_keltb& memapi)
    : m_memapi(memapi), m_transfer(*this), m_reporter(*this), m_gate(*this), m_commands(*this), m_hostHooks(*this)
{
}

J7RBulkSync::~J7RBulkSync() = default;

void J7RBulkSync::attachStack()
{
    J7RAssistant* assistant = m_memapi.j7rAssistant();
    if (assistant == nullptr || assistant->hub() == nullptr)
        return;
    m_bulkAssistant = std::make_unique<CJ7RBulkAssistant>(assistant->hub(), assistant->portManager(), *this);
}

void J7RBulkSync::releaseStack()
{
    m_memapi.MAPI_lock(true);
    m_bulkAssistant.reset();
    m_memapi.MAPI_lock(false);
}

// --- Output and reports ---------------------------------------------------------

bool J7RBulkSync::writeMIDI(const void* data, int length) const
{
    return m_memapi.MAPI_writeMIDI(data, length) == MemAPI_vst_kelta_keltb::MemAPI_Success;
}

void J7RBulkSync::emitBulkError(Bulk::Error error) const
{
    m_reporter.emitBulkError(error);
}

void J7RBulkSync::emitBulkTypeChange(Bulk::BulkType kind) const
{
    m_reporter.emitBulkTypeChange(kind);
}

bool J7RBulkSync::isClosingDown() const
{
    return m_memapi.MAPI_closingDown(false) == MemAPI_vst_kelta_keltb::MemAPI_Success || m_memapi.qObject() == nullptr;
}

bool J7RBulkSync::onGuiThread() const
{
    return NS_Utilities_vst_kelta_keltb::mainThreadRunning();
}

void J7RBulkSync::postToGuiThread(std::function<void()> call)
{
    if (J7RQObject* object = m_memapi.qObject())
        QMetaObject::invokeMethod(object, std::move(call), Qt::QueuedConnection);
}

void J7RBulkSync::bulkEndedToSender(bool complete)
{
    if (ConsoleStartup::ProtocolObjects* protocol = m_memapi.protocolObjects())
        protocol->bulkEnded(complete);
}

void J7RBulkSync::signalBulkTypeChange(Bulk::BulkType kind)
{
    if (J7RQObject* object = m_memapi.qObject())
        emit object->bulkTypeChange(kind);
}

void J7RBulkSync::signalBulkProgress(int percent)
{
    if (J7RQObject* object = m_memapi.qObject())
        emit object->bulkProgress(percent);
}

void J7RBulkSync::signalBulkError(Bulk::Error error)
{
    if (J7RQObject* object = m_memapi.qObject())
        emit object->bulkError(error);
}

void J7RBulkSync::signalBulkEnd(bool complete)
{
    if (J7RQObject* object = m_memapi.qObject())
        emit object->bulkEnd(complete);
}

void J7RBulkSync::signalSyncDialogStart()
{
    if (J7RQObject* object = m_memapi.qObject())
        emit object->syncDialogStart();
}

void J7RBulkSync::signalSyncDialogRestart()
{
    if (J7RQObject* object = m_memapi.qObject())
        emit object->syncDialogRestart();
}

void J7RBulkSync::signalTranslucentScreenSync()
{
    if (J7RQObject* object = m_memapi.qObject())
        emit object->translucentScreenSync();
}

// --- The memory API's state --------------------------------------------------------

void J7RBulkSync::lock(bool on)
{
    m_memapi.MAPI_lock(on);
}

ConsoleBulk::BulkProtocolPort* J7RBulkSync::bulkProtocol()
{
    return m_memapi.protocolObjects();
}

ConsoleSync::SyncProtocolPort* J7RBulkSync::syncProtocol()
{
    return m_memapi.protocolObjects();
}

std::optional<int> J7RBulkSync::deviceNumber() const
{
    if (!hasPreferences())
        return std::nullopt;
    return preference(0);
}

bool J7RBulkSync::hasPreferences() const
{
    return m_memapi.MAPI_prefs() != nullptr;
}

int J7RBulkSync::preference(int item) const
{
    MemAPI_vst_kelta_keltb::IPrefsQuery* prefs = m_memapi.MAPI_prefs();
    return prefs != nullptr ? prefs->getProperty(item).toInt() : 0;
}

bool J7RBulkSync::isVoiceMode() const
{
    return m_memapi.routing().isVoiceMode();
}

void J7RBulkSync::startBulkTimer()
{
    if (J7RQObject* object = m_memapi.qObject())
        object->startBulkTimer();
}

void J7RBulkSync::stopBulkTimer()
{
    if (J7RQObject* object = m_memapi.qObject())
        object->stopBulkTimer();
}

int J7RBulkSync::onlineState() const
{
    return m_memapi.MAPI_getIndParam(EditorState::element, EditorState::kOnline, 0, false);
}

bool J7RBulkSync::isEdited() const
{
    return m_memapi.MAPI_getIndParam(EditFlag::element, EditFlag::kAll, 0, false) != 0;
}

bool J7RBulkSync::isDocumentNew() const
{
    return m_memapi.isDocumentNew();
}

int J7RBulkSync::modeByte() const
{
    return m_memapi.MAPI_getIndParam(EditorState::element, EditorState::kMode, 0, false);
}

int J7RBulkSync::isSyncDialogOpen(QWidget** widget)
{
    MemAPI_vst_kelta_keltb::IClientServices* services = m_memapi.MAPI_cs();
    return services != nullptr ? services->CS_isEditorOpened(kSyncSetupAddOn, kSyncDialog, widget) : kNoServices;
}

int J7RBulkSync::openSyncDialogEditor(QWidget** widget)
{
    MemAPI_vst_kelta_keltb::IClientServices* services = m_memapi.MAPI_cs();
    return services != nullptr ? services->CS_openEditor(kSyncSetupAddOn, kSyncDialog, widget, 0, 1) : kNoServices;
}

// --- Commands ---------------------------------------------------------------------

int J7RBulkSync::writeMIDI(const ConsoleSync::Message& message)
{
    return m_memapi.MAPI_writeMIDI(message.data(), static_cast<int>(message.size()));
}

int J7RBulkSync::receiveMIDI(const ConsoleSync::Message& message)
{
    return m_memapi.MAPI_receiveMIDI(static_cast<int>(message.size()), message.data());
}

bool J7RBulkSync::isStandaloneHost() const
{
    return m_memapi.MAPI_getVSTHostType() == VstIVstConnect::kStandaloneHost;
}

// --- Host hooks ----------------------------------------------------------------------

VstIVstConnect* J7RBulkSync::hostConnection() const
{
    return m_memapi.vstConnect();
}

bool J7RBulkSync::isKnownBank(int bank) const
{
    return VoiceBank::bankInfo(bank) != nullptr;
}

int J7RBulkSync::selectedPart() const
{
    return m_memapi.MAPI_getIndParam(EditorState::element, EditorState::kSelectPart, 0, false);
}

bool J7RBulkSync::hasInstrumentAssistant() const
{
    return m_memapi.j7rAssistant() != nullptr;
}

bool J7RBulkSync::writeUserBankDataToVoice(const void* data, unsigned int size)
{
    ConsoleJobs::JobAssistant* jobs = m_memapi.jobAssistant();
    return jobs != nullptr && jobs->writeUserBankDataToVce(data, size);
}

bool J7RBulkSync::reflectVoiceFile(int part)
{
    ConsoleJobs::JobAssistant* jobs = m_memapi.jobAssistant();
    return jobs != nullptr && jobs->reflectVoiceFile(part);
}

void J7RBulkSync::markVoiceChangePending(int part)
{
    m_memapi.editorJobs().markVoiceChangePending(part);
}

void J7RBulkSync::waitForVoiceChange(int part)
{
    m_memapi.editorJobs().waitForVoiceChange(part);
}

void J7RBulkSync::dropVoiceChange(int part)
{
    m_memapi.editorJobs().confirmVoiceChange(part);
}

bool J7RBulkSync::isSendingToInstrument() const
{
    return m_bulkAssistant != nullptr && !m_bulkAssistant->isBulkReceive();
}

void J7RBulkSync::sendStoreToFlash()
{
    if (m_bulkAssistant != nullptr)
        m_bulkAssistant->sendStoreToFlash();
}
