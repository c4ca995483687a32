/*
 * Starts one instrument memory API, answers for its identity and reference count, and ends its
 * threads and server stack. The face, J7RIMemAPI, owns an engine that holds the components and the
 * state; the face forwards calls to it, and the engine calls back through m_face. Construction
 * runs prepare() and then initialize(), which builds the parts in an order where later ones use
 * earlier ones. An exception caught on the way does not stop the remaining steps but turns the
 * final result into a failure. The last Release() stops the threads before anything is destroyed.
 */
#include "console/memapi/J7RMemAPIEngine.h"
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
#include "console/startup/SharedPresetFiles.h"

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

// The interface id that hands out the instrument memory API itself.
constexpr CFUUIDBytes J7RIMemAPIUUID{
    {0x51, 0xDC, 0xE1, 0xCA, 0x79, 0xCC, 0x4C, 0x49, 0xAD, 0x70, 0x74, 0xAD, 0x1F, 0x1B, 0x55, 0x77}};
// The instance number is appended to this prefix, so that memory APIs in one process keep separate
// contents. Instance 3 has its presets under the prefix followed by "3/Preset".
const QString kContentRootPrefix = QStringLiteral("/KELTA_KELTB VST");
const QString kPresetPath = QStringLiteral("/Preset");
const QString kUserTemplatePath = QStringLiteral("/UserTemplate");
// The multi the edit buffer starts with.
constexpr int kStartMulti = 0;
// Null for a null target, for an object of another class, or when its memory API is not the
// instrument's. The pointer carries no reference of its own.
J7RIMemAPI* memoryApiOf(QObject* target)
{
    auto* object = qobject_cast<J7RQObject*>(target);
    return object != nullptr ? J7RIMemAPI::of(object->memoryApi()) : nullptr;
}

// Runs from a posted event when start-up happens off the GUI thread, so the target is looked up
// again when the event arrives.
void installTranslator_bridge(QObject* target)
{
    if (J7RIMemAPI* memapi = memoryApiOf(target))
        memapi->engine().installTranslator();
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

// The engine's constructor gets a face whose m_engine is not set yet. It may therefore only store
// the reference; a face method that goes through m_engine would meet a null pointer.
J7RIMemAPI_vst_kelta_keltb::J7RIMemAPI_vst_kelta_keltb(IUnknown* outer, const CFUUIDBytes& factoryId,
                                                       bool registerInstance,
                                                       J7RStartupOptions_vst_kelta_keltb options)
    : m_engine(std::make_unique<J7RMemAPIEngine_vst_kelta_keltb>(*this, outer, factoryId, registerInstance,
                                                                 std::move(options)))
{
    // Kept out of the engine's constructor because it hands the face to other components, which by
    // now can call it.
    m_engine->prepare();
    // A constructor cannot return a result, so it is stored for startupResult(), which the creator
    // has to check before using the object.
    m_engine->m_startupResult = initialize();
}

// C++ initialises members in the order of their declaration, not of this list. In the class,
// m_addressTables has to stay ahead of m_router and m_hostParameters, and m_midiHooksPort ahead of
// m_midiHooks, because the later ones dereference the earlier.
J7RMemAPIEngine_vst_kelta_keltb::J7RMemAPIEngine_vst_kelta_keltb(Face& face, IUnknown* outer,
                                                                 const CFUUIDBytes& factoryId, bool registered,
                                                                 J7RStartupOptions_vst_kelta_keltb options)
    : m_face(face),
      m_addressTables(std::make_unique<ConsoleAddresses_vst_kelta_keltb::InstrumentAddressTables>(face)),
      m_router(std::make_unique<ConsoleRouting_vst_kelta_keltb::LeafRouter>(*this, *m_addressTables)),
      m_hostParameters(std::make_unique<ConsoleHostParams_vst_kelta_keltb::HostParameterMap>(
          face, *m_addressTables, *this)),
      m_serverAssignment(std::make_unique<ConsoleAddresses_vst_kelta_keltb::ServerAssignment>(face)),
      m_outer(outer), m_factoryId(factoryId), m_registered(registered), m_options(std::move(options)),
      m_outputPort(std::make_unique<OutputPort>(*this)),
      m_qObjectHostPort(std::make_unique<QObjectHostPort>(*this)),
      m_midiHooksPort(std::make_unique<MidiHooksPort>(*this)),
      m_midiHooks(std::make_unique<MidiHooks_vst_kelta_keltb>(*m_midiHooksPort)),
      m_bulkSync(std::make_unique<J7RBulkSync_vst_kelta_keltb>(*this))
{
}

J7RMemAPIEngine_vst_kelta_keltb::~J7RMemAPIEngine_vst_kelta_keltb() = default;

void J7RMemAPIEngine_vst_kelta_keltb::prepare()
{
    makeNameComponents();
    m_router->attachTo(m_face);
    m_portsHost = std::make_unique<PortsAdapter>(*this);
}

J7RIMemAPI_vst_kelta_keltb::~J7RIMemAPI_vst_kelta_keltb() = default;

// --- Identity ---------------------------------------------------------------

int J7RIMemAPI_vst_kelta_keltb::QueryInterface(CFUUIDBytes iid, void** out)
{
    // The instrument's own id is answered before the outer object is asked. of() can thus find the
    // instrument behind an aggregate whose outer object knows nothing of this id.
    if (iid == J7RIMemAPIUUID && out != nullptr) {
        AddRef();
        *out = this;
        return MemAPI_Success;
    }
    if (offerInstrumentTables(iid, out, m_engine->addressTables()))
        return MemAPI_Success;
    // When aggregated, the object leaves the remaining ids to the outer one, so that a client sees
    // a single identity whichever interface it asks through.
    if (m_engine->m_outer != nullptr)
        return m_engine->m_outer->QueryInterface(iid, out);
    if (out == nullptr)
        return MemAPI_NoInterface;
    // Both ids yield the same IMemAPI pointer, so clients can compare pointers to tell whether
    // they hold the same object.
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
    // The reference from the query is given back at once, so the result is borrowed: it stays
    // valid only as long as the caller's own hold on memapi. The caller must not release it.
    memapi->Release();
    // QueryInterface() stored this very type in the void pointer for this id, so the cast back
    // needs no adjustment.
    return static_cast<J7RIMemAPI_vst_kelta_keltb*>(instrument);
}

const J7RIMemAPI_vst_kelta_keltb* J7RIMemAPI_vst_kelta_keltb::of(const IMemAPI* memapi)
{
    // The query needs a non-const object, but it only raises the count and of() lowers it again.
    return of(const_cast<IMemAPI*>(memapi));
}

unsigned int J7RIMemAPI_vst_kelta_keltb::AddRef()
{
    // An aggregated object shares the outer object's count and leaves its own untouched. Release()
    // has to follow the same rule or the counts would drift apart.
    if (m_engine->m_outer != nullptr)
        return m_engine->m_outer->AddRef();
    return static_cast<unsigned int>(++m_engine->m_refCount);
}

unsigned int J7RIMemAPI_vst_kelta_keltb::Release()
{
    if (m_engine->m_outer != nullptr)
        return m_engine->m_outer->Release();
    // The result of the decrement is kept and tested, not a second read of the count, which
    // another thread could have changed meanwhile. From 2 it returns 1; from 1 it goes on to the
    // teardown.
    int const count = --m_engine->m_refCount;
    if (count != 0)
        return static_cast<unsigned int>(count);
    // The threads must end while the object is still whole; once the destructor has begun, they
    // could call into parts that are already gone.
    m_engine->endThreads();
    delete this;
    // A literal, since the engine that held the count no longer exists.
    return 0;
}

// --- Start-up ----------------------------------------------------------------

int J7RIMemAPI_vst_kelta_keltb::initialize()
{
    m_engine->createUndo();
    m_engine->createQObjectComponents();
    m_engine->createModeComponents();
    m_engine->createBufferComponents();
    // Fixed once per memory API, because registering, the assistant's paths and removal all build
    // on the same root.
    m_engine->m_contentRoot =
        kContentRootPrefix + QString::number(ConsoleProcess_vst_kelta_keltb::nextInstanceNumber());
    // Has to come before the assistant is made, which is given the preset and template paths under
    // this root.
    m_engine->registerContents();
    bool built = true;
    try {
        if (m_engine->m_options.protocol)
            m_engine->m_protocol = m_engine->m_options.protocol(*this);
    } catch (const std::exception&) {
        // The protocol objects stay absent and start-up goes on, which is why later code tests
        // m_protocol. The failure comes out in the return value.
        built = false;
    }

    int result = ModelService_vst_kelta_keltb::ModelServiceIMemAPI::initialize();
    QByteArray const presetPath = (m_engine->m_contentRoot + kPresetPath).toLocal8Bit();
    QByteArray const userTemplatePath = (m_engine->m_contentRoot + kUserTemplatePath).toLocal8Bit();
    try {
        auto* assistant =
            new J7RAssistant(this, *m_engine->m_outputPort, presetPath.toStdString(), userTemplatePath.toStdString());
        // j7rAssistant() asks the face for the assistant, so it has to be attached before
        // attachStack() below looks for its hub.
        attachAssistant(assistant);
        m_engine->attachBufferComponentsToStack();
        // Multi 0 comes in before the address table exists, so nothing reacts to it.
        m_engine->m_jobAssistant->reflectSongMulti(kStartMulti);
        assistant->initialize();
    } catch (const std::exception&) {
        built = false;
    }

    m_engine->m_selfCompare = false;
    m_engine->m_selfAudition = false;
    // Until MAPI_setVSTConnectInterface() supplies a connection, hostType() answers kOtherHost.
    m_engine->m_vstConnect = nullptr;
    // Needs the attached assistant; without one or without its hub, no bulk assistant is built.
    m_engine->m_bulkSync->attachStack();

    m_engine->m_qObject = new J7RQObject(this, *m_engine->m_qObjectHostPort, m_engine->m_options.watchdogs);
    setQtObject(m_engine->m_qObject);
    m_engine->createDocumentComponents();
    // Both branches keep the same order, the translator and synchronisation objects first and the
    // Qt object's initialisation second. Off the GUI thread the two steps are only posted, so this
    // method can return before they have run.
    if (NS_Utilities_vst_kelta_keltb::mainThreadRunning()) {
        m_engine->installTranslator();
        m_engine->m_qObject->initialize();
    } else {
        CAppServer::post(new TMarshallEvent(m_engine->m_qObject, &installTranslator_bridge));
        CAppServer::post(new TMarshallEvent(m_engine->m_qObject, &initialize_bridge));
    }

    try {
        // The receive side comes last, when the buffers, the Qt object and the document components
        // it may lead to have been set up.
        if (m_engine->m_protocol != nullptr)
            m_engine->m_protocol->createReceiveSide();
    } catch (const std::exception&) {
        built = false;
    }
    // A failure in any guarded step outweighs the base class's result: if the base reports success
    // but the protocol objects threw, the answer is MemAPI_Failure.
    return built ? result : MemAPI_Failure;
}

void J7RMemAPIEngine_vst_kelta_keltb::registerContents()
{
    // Content is optional; without it no presets or templates are registered.
    if (m_options.content == nullptr)
        return;
    const std::string root = m_contentRoot.toLocal8Bit().toStdString() + "/";
    // Held under this root until removeContents() releases them with the same string, so both
    // methods must build the root alike.
    ConsoleStartup_vst_kelta_keltb::holdPresetFiles(*m_options.content, root);
    ConsoleContent_vst_kelta_keltb::ContentTable const table = m_options.content->userTemplateTable();
    for (uint32_t i = 0; i < table.count; ++i)
        ConsoleStartup_vst_kelta_keltb::appendContents(root + table.files[i].path, table.files[i].data,
                                                       table.files[i].size, false);
}

void J7RMemAPIEngine_vst_kelta_keltb::installTranslator()
{
    QString const locale = localePart();
    // For the locale "ja_JP" the name ends in "_ja_JP.qm", and the file is looked for beside the
    // module.
    QString const path = GetModulePath() + "/vst_kelta_keltb_" + locale + ".qm";
    auto translator = std::make_unique<QTranslator>();
    // If the file is missing or cannot be loaded, the local pointer deletes the translator and the
    // texts stay untranslated.
    if (!locale.isEmpty() && translator->load(path, QString(), QString(), QString())) {
        // Japanese fonts and layouts follow a Japanese translation only.
        if (locale.startsWith(QLatin1String("ja")))
            NS_Utilities_vst_kelta_keltb::setIsLanguageJp(true);
        QCoreApplication::installTranslator(translator.get());
        // Ownership moves from a plain pointer to one whose deleter also takes the translator out
        // of the application. A repeated call removes the earlier translator in the same way.
        m_translator.reset(translator.release());
    }
    // Done here whether or not a translation was found, because start-up arranges for this method
    // to run on the GUI thread.
    if (m_protocol != nullptr)
        m_protocol->createSyncObjects();
}

QString J7RMemAPIEngine_vst_kelta_keltb::GetModulePath()
{
    return QDir(NS_Utilities_vst_kelta_keltb::moduleLocation()).path();
}

J7RAssistant_vst_kelta_keltb* J7RMemAPIEngine_vst_kelta_keltb::j7rAssistant() const
{
    // The cast is unchecked: it holds because initialize() attaches a J7RAssistant, and another
    // kind of assistant must not be attached to this face. Null stays null.
    return static_cast<J7RAssistant*>(m_face.assistant());
}

// --- Teardown ----------------------------------------------------------------

void J7RMemAPIEngine_vst_kelta_keltb::TranslatorRemoval::operator()(QTranslator* translator) const
{
    // Taken out before it is deleted, so the application does not look up texts in a destroyed
    // translator.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

void J7RMemAPIEngine_vst_kelta_keltb::endThreads()
{
    m_face.stopTask();
    if (m_qObject != nullptr)
        m_qObject->stopActiveSense();
    // The input is closed before the receive side stops, so that no new data is on its way to a
    // side that has ended.
    closeMidiInput();
    if (m_protocol != nullptr)
        m_protocol->stopReceiveSide();
}

void J7RMemAPIEngine_vst_kelta_keltb::closeMidiInput()
{
    m_midiHooks->closeInput();
}

void J7RMemAPIEngine_vst_kelta_keltb::releaseBulkStack()
{
    m_bulkSync->releaseStack();
}

void J7RMemAPIEngine_vst_kelta_keltb::removeContents()
{
    const std::string root = m_contentRoot.toLocal8Bit().toStdString() + "/";
    ConsoleStartup_vst_kelta_keltb::removeContents(root + "*");
    ConsoleStartup_vst_kelta_keltb::releasePresetFiles(root);
}

void J7RMemAPIEngine_vst_kelta_keltb::endServerStack()
{
    m_face.terminate();
    // The face was given the Qt object through setQtObject(), so the engine's pointer must not be
    // used after terminate(). Null makes the later checks skip the signals.
    m_qObject = nullptr;
}

// --- Small operations ----------------------------------------------------------

bool J7RIMemAPI_vst_kelta_keltb::MAPI_syncForcedEnd() const
{
    // Held for the whole method, so that the ready state, the direction and the abort belong to
    // the same transfer.
    ScopedLock lock(*this);
    if (m_engine->isSyncReady())
        return false;
    // Taken before the abort, which ends the transfer.
    bool const sending = m_engine->m_bulkSync->isSendingToInstrument();
    // False means there was nothing to end: no protocol objects, or an abort that was refused. The
    // instrument is then told nothing.
    if (m_engine->m_protocol == nullptr || !m_engine->m_protocol->abortSynchronisation())
        return false;
    if (sending)
        m_engine->m_bulkSync->sendStoreToFlash();
    return true;
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getVSTHostType() const
{
    return m_engine->hostType();
}

int J7RMemAPIEngine_vst_kelta_keltb::hostType() const
{
    return m_vstConnect != nullptr ? m_vstConnect->getVSTHostType()
                                   : VstIVstConnect_vst_kelta_keltb::kOtherHost;
}

void J7RIMemAPI_vst_kelta_keltb::MAPI_emitWaitBulk(bool on) const
{
    m_engine->emitWaitBulk(on);
}

void J7RMemAPIEngine_vst_kelta_keltb::emitWaitBulk(bool on) const
{
    if (m_qObject != nullptr)
        emit m_qObject->waitBulk(on);
}

void J7RIMemAPI_vst_kelta_keltb::MAPI_setVSTConnectInterface(VstIVstConnect_vst_kelta_keltb* connect)
{
    // Only the pointer is kept, so the connection has to outlive its use here or be replaced with
    // null first.
    m_engine->m_vstConnect = connect;
}

void J7RMemAPIEngine_vst_kelta_keltb::updateGlMemAPIList()
{
    // The list holds the memory APIs without an editor port connection, so this has to be called
    // again whenever the connection changes.
    if (isEditorPortConnection())
        removeFromGlMemAPIList();
    else
        addToGlMemAPIList();
}

void J7RMemAPIEngine_vst_kelta_keltb::addToGlMemAPIList()
{
    // The list gets the address of the face, so the entry has to be removed before the face is
    // destroyed.
    ConsoleProcess_vst_kelta_keltb::addWaiting(&m_face);
}

void J7RMemAPIEngine_vst_kelta_keltb::removeFromGlMemAPIList()
{
    ConsoleProcess_vst_kelta_keltb::removeWaiting(&m_face);
}

// --- Online state ----------------------------------------------------------------

bool J7RIMemAPI_vst_kelta_keltb::isOnline() const
{
    // The acquire order lets a thread that sees the new state also see what was written before a
    // matching release store.
    return m_engine->m_online.load(std::memory_order_acquire);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_changeOffline()
{
    return m_engine->goOffline();
}

int J7RMemAPIEngine_vst_kelta_keltb::goOffline()
{
    // A second call ends here, so listeners do not get the compare and audition signals twice.
    if (!m_face.isOnline())
        return MemAPI_Success;
    setValue(EditorState::element, EditorState::kOnline, 0, Online::Online);
    m_selfCompare = false;
    if (m_qObject != nullptr)
        emit m_qObject->selfCompare(false);
    m_selfAudition = false;
    if (m_qObject != nullptr)
        emit m_qObject->selfAudition(false);
    return MemAPI_Success;
}

// --- Output ---------------------------------------------------------------------

int J7RMemAPIEngine_vst_kelta_keltb::writeMIDI(const void* data, int length) const
{
    return m_face.MAPI_writeMIDI(data, length);
}

bool J7RMemAPIEngine_vst_kelta_keltb::tryLockModel() const
{
    // True means the caller now holds the lock and has to release it; after false it must not.
    return m_face.MAPI_tryLock() == MemAPI_Success;
}

QString J7RMemAPIEngine_vst_kelta_keltb::resultText(int code) const
{
    QString text;
    // The text stays empty if the translation writes nothing into it.
    m_face.MAPI_translateErrorCode(code, &text);
    return text;
}

void J7RMemAPIEngine_vst_kelta_keltb::emitBulkError(int error) const
{
    m_bulkSync->emitBulkError(error);
}

bool J7RMemAPIEngine_vst_kelta_keltb::repeatBulkStep()
{
    // Other result codes become false, so the caller learns that the step was not repeated but not
    // why.
    return m_bulkSync->transfer().repeatStep() == MemAPI_Success;
}


// --- What callers outside the engine reach through the face -----------------

J7RMemAPIEngine_vst_kelta_keltb& J7RIMemAPI_vst_kelta_keltb::engine() const { return *m_engine; }
int J7RIMemAPI_vst_kelta_keltb::startupResult() const { return m_engine->m_startupResult; }
J7RAssistant_vst_kelta_keltb* J7RIMemAPI_vst_kelta_keltb::MAPI_getJ7RAssistant() const { return m_engine->j7rAssistant(); }
J7RQObject_vst_kelta_keltb* J7RIMemAPI_vst_kelta_keltb::qObject() const { return m_engine->qObject(); }
ConsoleStartup_vst_kelta_keltb::ProtocolObjects* J7RIMemAPI_vst_kelta_keltb::protocolObjects() const
{
    return m_engine->protocolObjects();
}
bool J7RIMemAPI_vst_kelta_keltb::isSyncReady() const { return m_engine->isSyncReady(); }
void J7RIMemAPI_vst_kelta_keltb::emitSelfCompare(bool on) { m_engine->emitSelfCompare(on); }
bool J7RIMemAPI_vst_kelta_keltb::isBulkTransmitting() const { return m_engine->isBulkTransmitting(); }
bool J7RIMemAPI_vst_kelta_keltb::isComparing() const { return m_engine->isComparing(); }
ConsoleJobs_vst_kelta_keltb::JobAssistant* J7RIMemAPI_vst_kelta_keltb::jobAssistant() const
{
    return m_engine->jobAssistant();
}

