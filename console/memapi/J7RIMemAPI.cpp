#include "console/memapi/J7RIMemAPI.h"
#include "console/display/DisplayStrings.h"
#include "console/display/MemApiDisplayModel.h"
#include "console/names/StackCatalog.h"
#include "console/memapi/J7RUndoAdapter.h"
#include "console/undo/TypeChangeRegistry.h"
#include "console/undo/UndoHistory.h"
#include "console/memapi/J7RIMemAPIComponentPort.h"
#include "console/memapi/J7RDocumentComponents.h"
#include "console/memapi/J7RQObjectPorts.h"
#include "console/memapi/J7RIMemAPIModePort.h"
#include "console/memapi/J7RMidiHooksPort.h"
#include "console/memapi/J7RNamesPort.h"
#include "console/memapi/J7ROutputPort.h"
#include "console/memapi/J7RQObjectHostPort.h"
#include "console/memapi/J7RPortsAdapter.h"

#include "console/addresses/InsideAddresses.h"
#include "console/addresses/ServerAssignment.h"
#include "console/host/VstIVstConnect.h"
#include "console/memapi/J7RBulkSync.h"
#include "console/memapi/WaitingMemAPIList.h"
#include "console/qobject/J7RQObject.h"
#include "console/routing/LeafRouter.h"
#include "console/startup/ContentFiles.h"
#include "console/startup/J7RAssistant.h"

#include "framework/appserver/CAppServer.h"
#include "framework/appserver/TMarshallEvent.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/utilities/GuiThread.h"
#include "framework/utilities/Language.h"
#include "framework/utilities/ModuleLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

#include <exception>

using namespace ConsoleAddresses_vst_kelta_keltb;
using namespace MemAPI_vst_kelta_keltb;
using QtOptServer_vst_kelta_keltb::CAppServer;
using QtOptServer_vst_kelta_keltb::TMarshallEvent;

namespace {

const QString kContentRootPrefix = QStringLiteral("/KELTA_KELTB VST");
const QString kPresetPath = QStringLiteral("/Preset");
const QString kUserTemplatePath = QStringLiteral("/UserTemplate");
// The multi the edit buffer starts with.
constexpr int kStartMulti = 0;
J7RIMemAPI* memoryApiOf(QObject* target)
{
    auto* object = qobject_cast<J7RQObject*>(target);
    return object != nullptr ? J7RIMemAPI::of(object->memoryApi()) : nullptr;
}

void installTranslator_bridge(QObject* target)
{
    if (J7RIMemAPI* memapi = memoryApiOf(target))
        memapi->installTranslator();
}

void initialize_bridge(QObject* target)
{
    if (auto* object = qobject_cast<J7RQObject*>(target))
        object->initialize();
}

// The locale's language and region ("ja_JP"), as the translation files are named.
QString localePart()
{
    return QLocale::system().name();
}

} // namespace

J7RIMemAPI_vst_kelta_keltb::J7RIMemAPI_vst_kelta_keltb(IUnknown* outer, const CFUUIDBytes& factoryId,
                                                       bool registerInstance,
                                                       J7RStartupOptions_vst_kelta_keltb options)
    : m_addressTables(std::make_unique<ConsoleAddresses_vst_kelta_keltb::InstrumentAddressTables>(*this)),
      m_router(std::make_unique<ConsoleRouting_vst_kelta_keltb::LeafRouter>(*this, *m_addressTables)),
      m_hostParameters(std::make_unique<ConsoleHostParams_vst_kelta_keltb::HostParameterMap>(
          *this, *m_addressTables, *this)),
      m_serverAssignment(std::make_unique<ConsoleAddresses_vst_kelta_keltb::ServerAssignment>(*this)),
      m_outer(outer), m_factoryId(factoryId), m_registered(registerInstance), m_options(std::move(options)),
      m_outputPort(std::make_unique<OutputPort>(*this)),
      m_qObjectHostPort(std::make_unique<QObjectHostPort>(*this)),
      m_midiHooksPort(std::make_unique<MidiHooksPort>(*this)),
      m_midiHooks(std::make_unique<MidiHooks_vst_kelta_keltb>(*m_midiHooksPort)),
      m_bulkSync(std::make_unique<J7RBulkSync_vst_kelta_keltb>(*this))
{
    makeNameComponents();
    m_router->attachTo(*this);
    m_portsHost = std::make_unique<PortsAdapter>(*this);
    m_startupResult = initialize();
}

J7RIMemAPI_vst_kelta_keltb::~J7RIMemAPI_vst_kelta_keltb() = default;

// --- Identity ---------------------------------------------------------------

int J7RIMemAPI_vst_kelta_keltb::QueryInterface(CFUUIDBytes iid, void** out)
{
    if (iid == J7RIMemAPIUUID && out != nullptr) {
        AddRef();
        *out = this;
        return MemAPI_Success;
    }
    if (m_outer != nullptr)
        return m_outer->QueryInterface(iid, out);
    if (out == nullptr)
        return MemAPI_NoInterface;
    if (iid == IUnknownUUID || iid == IMemAPIUUID) {
        AddRef();
        *out = static_cast<IMemAPI*>(this);
        return MemAPI_Success;
    }
    *out = nullptr;
    return MemAPI_NoInterface;
}

J7RIMemAPI_vst_kelta_keltb* J7RIMemAPI_vst_kelta_keltb::of(IMemAPI* memapi)
{
    void* instrument = nullptr;
    if (memapi == nullptr || memapi->QueryInterface(J7RIMemAPIUUID, &instrument) != MemAPI_Success)
        return nullptr;
    memapi->Release();
    return static_cast<J7RIMemAPI_vst_kelta_keltb*>(instrument);
}

const J7RIMemAPI_vst_kelta_keltb* J7RIMemAPI_vst_kelta_keltb::of(const IMemAPI* memapi)
{
    return of(const_cast<IMemAPI*>(memapi));
}

unsigned int J7RIMemAPI_vst_kelta_keltb::AddRef()
{
    if (m_outer != nullptr)
        return m_outer->AddRef();
    return static_cast<unsigned int>(++m_refCount);
}

unsigned int J7RIMemAPI_vst_kelta_keltb::Release()
{
    if (m_outer != nullptr)
        return m_outer->Release();
    int const count = --m_refCount;
    if (count != 0)
        return static_cast<unsigned int>(count);
    delete this;
    return 0;
}

// --- Start-up ----------------------------------------------------------------

int J7RIMemAPI_vst_kelta_keltb::initialize()
{
    createUndo();
    createQObjectComponents();
    createModeComponents();
    createBufferComponents();
    m_contentRoot =
        kContentRootPrefix + QString::number(ConsoleProcess_vst_kelta_keltb::nextInstanceNumber());
    registerContents();
    bool built = true;
    try {
        if (m_options.protocol)
            m_protocol = m_options.protocol(*this);
    } catch (const std::exception&) {
        built = false;
    }

    int result = ModelService_vst_kelta_keltb::ModelServiceIMemAPI::initialize();
    QByteArray const presetPath = (m_contentRoot + kPresetPath).toLocal8Bit();
    QByteArray const userTemplatePath = (m_contentRoot + kUserTemplatePath).toLocal8Bit();
    try {
        auto* assistant =
            new J7RAssistant(this, *m_outputPort, presetPath.toStdString(), userTemplatePath.toStdString());
        attachAssistant(assistant);
        attachBufferComponentsToStack();
        // Multi 0 comes in before the address table exists, so nothing reacts to it.
        m_jobAssistant->reflectSongMulti(kStartMulti);
        assistant->initialize();
    } catch (const std::exception&) {
        built = false;
    }

    m_selfCompare = false;
    m_selfAudition = false;
    m_vstConnect = nullptr;
    m_bulkSync->attachStack();

    m_qObject = new J7RQObject(this, *m_qObjectHostPort, m_options.watchdogs);
    setQtObject(m_qObject);
    createDocumentComponents();
    if (NS_Utilities_vst_kelta_keltb::mainThreadRunning()) {
        installTranslator();
        m_qObject->initialize();
    } else {
        CAppServer::post(new TMarshallEvent(m_qObject, &installTranslator_bridge));
        CAppServer::post(new TMarshallEvent(m_qObject, &initialize_bridge));
    }

    try {
        if (m_protocol != nullptr)
            m_protocol->createReceiveSide();
    } catch (const std::exception&) {
        built = false;
    }
    return built ? result : MemAPI_Failure;
}

void J7RIMemAPI_vst_kelta_keltb::registerContents()
{
    if (m_options.content == nullptr)
        return;
    const std::string root = m_contentRoot.toLocal8Bit().toStdString() + "/";
    for (bool const preset : {true, false}) {
        ConsoleContent_vst_kelta_keltb::ContentTable const table =
            preset ? m_options.content->presetTable() : m_options.content->userTemplateTable();
        for (uint32_t i = 0; i < table.count; ++i)
            ConsoleStartup_vst_kelta_keltb::appendContents(root + table.files[i].path, table.files[i].data,
                                                           table.files[i].size, preset);
    }
}

void J7RIMemAPI_vst_kelta_keltb::installTranslator()
{
    QString const locale = localePart();
    QString const path = GetModulePath() + "/vst_kelta_keltb_" + locale + ".qm";
    auto translator = std::make_unique<QTranslator>();
    if (!locale.isEmpty() && translator->load(path, QString(), QString(), QString())) {
        // Japanese fonts and layouts follow a Japanese translation only.
        if (locale.startsWith(QLatin1String("ja")))
            NS_Utilities_vst_kelta_keltb::setIsLanguageJp(true);
        QCoreApplication::installTranslator(translator.get());
        m_translator.reset(translator.release());
    }
    if (m_protocol != nullptr)
        m_protocol->createSyncObjects();
}

QString J7RIMemAPI_vst_kelta_keltb::GetModulePath()
{
    return QDir(NS_Utilities_vst_kelta_keltb::moduleLocation()).path();
}

J7RAssistant_vst_kelta_keltb* J7RIMemAPI_vst_kelta_keltb::j7rAssistant() const
{
    return static_cast<J7RAssistant*>(assistant());
}

// --- Teardown ----------------------------------------------------------------

void J7RIMemAPI_vst_kelta_keltb::TranslatorRemoval::operator()(QTranslator* translator) const
{
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

void J7RIMemAPI_vst_kelta_keltb::stopActiveSense()
{
    if (m_qObject != nullptr)
        m_qObject->stopActiveSense();
}

void J7RIMemAPI_vst_kelta_keltb::closeMidiInput()
{
    m_midiHooks->closeInput();
}

void J7RIMemAPI_vst_kelta_keltb::releaseBulkStack()
{
    m_bulkSync->releaseStack();
}

void J7RIMemAPI_vst_kelta_keltb::removeContents()
{
    ConsoleStartup_vst_kelta_keltb::removeContents(m_contentRoot.toLocal8Bit().toStdString() + "/*");
}

void J7RIMemAPI_vst_kelta_keltb::endServerStack()
{
    terminate();
    m_qObject = nullptr;
}

// --- Small operations ----------------------------------------------------------

bool J7RIMemAPI_vst_kelta_keltb::MAPI_syncForcedEnd() const
{
    ScopedLock lock(*this);
    if (isSyncReady())
        return false;
    // Taken before the abort, which ends the transfer.
    bool const sending = m_bulkSync->isSendingToInstrument();
    if (m_protocol == nullptr || !m_protocol->abortSynchronisation())
        return false;
    if (sending)
        m_bulkSync->sendStoreToFlash();
    return true;
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getVSTHostType() const
{
    return m_vstConnect != nullptr ? m_vstConnect->getVSTHostType()
                                   : VstIVstConnect_vst_kelta_keltb::kOtherHost;
}

void J7RIMemAPI_vst_kelta_keltb::MAPI_emitWaitBulk(bool on) const
{
    if (m_qObject != nullptr)
        emit m_qObject->waitBulk(on);
}

void J7RIMemAPI_vst_kelta_keltb::MAPI_setVSTConnectInterface(VstIVstConnect_vst_kelta_keltb* connect)
{
    m_vstConnect = connect;
}

void J7RIMemAPI_vst_kelta_keltb::updateGlMemAPIList()
{
    if (MAPI_isEditorPortConnection())
        removeFromGlMemAPIList();
    else
        addToGlMemAPIList();
}

void J7RIMemAPI_vst_kelta_keltb::addToGlMemAPIList()
{
    ConsoleProcess_vst_kelta_keltb::addWaiting(this);
}

void J7RIMemAPI_vst_kelta_keltb::removeFromGlMemAPIList()
{
    ConsoleProcess_vst_kelta_keltb::removeWaiting(this);
}

// --- Online state ----------------------------------------------------------------

bool J7RIMemAPI_vst_kelta_keltb::isOnline() const
{
    return m_online.load(std::memory_order_acquire);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_changeOffline()
{
    if (!isOnline())
        return MemAPI_Success;
    MAPI_setIndParam(EditorState::element, EditorState::kOnline, 0, Online::Online, kAllDirtyFlags, kPostDefault);
    m_selfCompare = false;
    if (m_qObject != nullptr)
        emit m_qObject->selfCompare(false);
    m_selfAudition = false;
    if (m_qObject != nullptr)
        emit m_qObject->selfAudition(false);
    return MemAPI_Success;
}

// --- Output ---------------------------------------------------------------------

bool J7RIMemAPI_vst_kelta_keltb::writeMIDI(const void* data, int length) const
{
    return MAPI_writeMIDI(data, length) == MemAPI_Success;
}

void J7RIMemAPI_vst_kelta_keltb::emitBulkError(int error) const
{
    m_bulkSync->emitBulkError(error);
}

bool J7RIMemAPI_vst_kelta_keltb::requestBulkAgain()
{
    return m_bulkSync->transfer().requestAgain() == MemAPI_Success;
}

