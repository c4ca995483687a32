/*
 * Builds the shell's document from its parts, connects it to a host and takes it apart again.
 * MPConnect() and VST_MPConnect() create the memory API if there is none, apply the preference
 * defaults, associate the port proxies and initialise the add-ons. The last Release() arrives in
 * destroy(), which disconnects and lets finishTeardown() free the parts on the GUI thread. Methods
 * holding m_lock call others that lock it again, so it has to be a recursive mutex.
 */
#include "genericeditor/document/CompIMPInitialise.h"

#include "genericeditor/auxiliary/AuxiliaryComponents.h"
#include "genericeditor/components/ConnectionPoints.h"
#include "genericeditor/components/ShellIds.h"
#include "genericeditor/components/ShellResults.h"
#include "genericeditor/persistence/CompIPersistStream.h"
#include "genericeditor/ui/AddOnMenus.h"
#include "genericeditor/ui/CUserInterfaceServer.h"

#include "console/memapi/J7RIMemAPI.h"

#include "framework/appserver/CAppServer.h"
#include "framework/appserver/IWithoutProtection.h"
#include "framework/memapi/IMemAPI.h"
#include "framework/memapi/IPrefsQuery.h"
#include "framework/memapi/TMIDIProxyInOut.h"
#include "framework/utilities/DocuSaveLoad.h"
#include "framework/utilities/EditorSettings.h"
#include "framework/utilities/GuiThread.h"
#include "framework/utilities/MenuStyle.h"

#include <QCoreApplication>
#include <QThread>
#include <QWidget>

#include <cstdio>
#include <utility>

namespace GenericEditor_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::IMemAPI;
using MemAPI_vst_kelta_keltb::MemAPI_BadArgument;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_NoInterface;
using MemAPI_vst_kelta_keltb::MemAPI_Success;
using NS_Utilities_vst_kelta_keltb::mainThreadRunning;

namespace {

// The one bit MPConnect() leaves in the host's capability word: 0xC1 becomes 0x40, 0x3F becomes 0.
constexpr unsigned long KeptCapabilities = 0x40;

// The document as the target of its posted teardown.
class ObjectWrapper final : public QObject, public QtOptServer_vst_kelta_keltb::IWithoutProtection {
public:
    explicit ObjectWrapper(CompIMPInitialise* document) : document(document) {}
    CompIMPInitialise* document;
};

// Takes the document's pointer out before deleting the wrapper, as finishTeardown() either deletes
// the document or posts a new wrapper. Events already waiting are handled first, without user
// input.
void doReleaseSelf_bridge(QObject* object)
{
    auto* wrapper = dynamic_cast<ObjectWrapper*>(object);
    if (wrapper == nullptr)
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    CompIMPInitialise* document = wrapper->document;
    delete wrapper;
    document->finishTeardown();
}

void postTeardown(CompIMPInitialise* document)
{
    // The wrapper may be made on any thread, but is handled and deleted on the dispatcher's. A
    // QObject can only be pushed to another thread from its own, so it moves here, before it is
    // posted.
    auto* wrapper = new ObjectWrapper(document);
    if (QObject* dispatcher = QtOptServer_vst_kelta_keltb::CAppServer::s_marshallDispatcher.load())
        wrapper->moveToThread(dispatcher->thread());
    QtOptServer_vst_kelta_keltb::CAppServer::post(
        new QtOptServer_vst_kelta_keltb::TMarshallEvent(wrapper, &doReleaseSelf_bridge));
}

// Null without a memory API, or when its object is no TDocuSaveLoad; the callers then skip the
// dirty flag.
NS_Utilities_vst_kelta_keltb::TDocuSaveLoad* documentObject(IMemAPI* api)
{
    return api != nullptr ? dynamic_cast<NS_Utilities_vst_kelta_keltb::TDocuSaveLoad*>(api->MAPI_qself())
                          : nullptr;
}

} // namespace

CompIMPInitialise::CompIMPInitialise(DocumentParts parts)
    : Component<IMPInitialise>(ShellId::Document), m_parts(std::move(parts))
{
    if (m_parts.preferences)
        m_preferences = m_parts.preferences(*this);
    m_menuStyle = std::make_unique<NS_Utilities_vst_kelta_keltb::CMenuStyle>();
    m_ui = std::make_unique<CUserInterfaceServer>(*this);
    AddOnScan scan = loadAddOns(m_parts.moduleFolder);
    m_addOns = std::move(scan.addOns);
    m_addOnRefusals = scan.refusals;
    for (const QString& refusal : m_addOnRefusals)
        std::fprintf(stderr, "add-on refused: %s\n", qPrintable(refusal));
    if (m_parts.instrumentFactory)
        m_instrumentFactory.reset(m_parts.instrumentFactory());
    // The document is outer component and count to these five, so references taken on them count
    // on the document. Once its count is 0, their Release() falls back to their own count of 1,
    // and dropping these handles destroys them.
    m_notificationSink.reset(new CompIMPNotificationSink(*this, this, this));
    m_propertyPages.reset(new CompISpecifyPropertyPages(this, this));
    m_eventFilter.reset(new CompIMPEventFilter(*this, this, this));
    m_persistence.reset(new CompIPersistStream(*this, this, this));
    m_services.reset(new CompIMPServices(*this, this, this));
}

CompIMPInitialise::~CompIMPInitialise() = default;

int CompIMPInitialise::NonDelegatingQueryInterface(CFUUIDBytes iid, void** out)
{
    if (out == nullptr)
        return MemAPI_NoInterface;
    // Component answers IUnknown for an inner component too, with that one's own pointer. Testing
    // the document first keeps a single IUnknown identity for the whole aggregate.
    if (iid == MemAPI_vst_kelta_keltb::IUnknownUUID || iid == ShellId::Document)
        return Component<IMPInitialise>::NonDelegatingQueryInterface(iid, out);
    // The non-delegating form is needed: an inner component's QueryInterface() would come straight
    // back here and recurse without end. A hit still adds its reference to the document.
    if (m_services->NonDelegatingQueryInterface(iid, out) == MemAPI_Success ||
        m_eventFilter->NonDelegatingQueryInterface(iid, out) == MemAPI_Success ||
        m_persistence->NonDelegatingQueryInterface(iid, out) == MemAPI_Success ||
        m_notificationSink->NonDelegatingQueryInterface(iid, out) == MemAPI_Success ||
        m_propertyPages->NonDelegatingQueryInterface(iid, out) == MemAPI_Success)
        return MemAPI_Success;
    *out = nullptr;
    return MemAPI_NoInterface;
}

std::vector<TAddOnDescriptor*> CompIMPInitialise::addOns() const
{
    // Fixed from construction until the teardown: read without the lock,
    // which the window manager never takes under the memory API's.
    std::vector<TAddOnDescriptor*> list;
    for (const auto& descriptor : m_addOns)
        list.push_back(descriptor.get());
    return list;
}

// The reference QueryInterface() hands over stays in m_memapi until finishTeardown() releases it.
// Both connecting methods judge by m_memapi, so an API that was made counts as success whatever
// result came with it.
int CompIMPInitialise::createMemAPI()
{
    if (m_memapi != nullptr)
        return MemAPI_Success;
    if (!m_instrumentFactory)
        return UnexpectedState;
    void* made = nullptr;
    const int result = m_instrumentFactory->QueryInterface(MemAPI_vst_kelta_keltb::IMemAPIUUID, &made);
    m_memapi = static_cast<IMemAPI*>(made);
    m_instrument = J7RIMemAPI::of(m_memapi.load());
    return result;
}

void CompIMPInitialise::connectProxies()
{
    const int needed = m_memapi.load()->MAPI_proxiesNeeded();
    // A negative count becomes 0 before the cast, which would otherwise turn -1 into an enormous
    // size.
    m_proxies.resize(std::size_t(std::max(needed, 0)));
    for (int index = 0; index < needed; ++index) {
        if (m_parts.midiPort)
            m_proxies[std::size_t(index)] = m_parts.midiPort(index);
        ShellMidiPort* port = m_proxies[std::size_t(index)].get();
        // An empty slot is associated as a null proxy. The memory API learns of a proxy before
        // setMemAPI() lets that proxy deliver to it.
        m_memapi.load()->MAPI_associate(port != nullptr ? &port->proxy() : nullptr,
                                 m_preferences ? &m_preferences->query() : nullptr, index, m_ui.get());
        if (port != nullptr)
            port->setMemAPI(m_memapi);
    }
}

// Detaches all proxies before destroying one. As setMemAPI(nullptr) waits for a delivery under
// way, clear() runs after the last has ended. The empty list also tells VST_MPConnect() to connect
// anew.
void CompIMPInitialise::dropProxies()
{
    for (auto& port : m_proxies)
        if (port)
            port->setMemAPI(nullptr);
    m_proxies.clear();
}

void CompIMPInitialise::readStoredPreferences()
{
    if (!m_preferences)
        return;
    NS_Utilities_vst_kelta_keltb::EditorSettings settings;
    m_preferences->query().getDefaultPreferences(settings);
}

// Called after the preferences are read and before the add-ons are initialised, so setting up does
// not count as a change, while one made by an add-on in GP_initialize() still does.
void CompIMPInitialise::clearDocumentDirty()
{
    if (auto* document = documentObject(m_memapi))
        document->DSL_setDocumentDirty(false);
}

// out must not be null; it is cleared first, so it reads null when there is no host. A pointer
// returned carries a reference for the caller.
int CompIMPInitialise::hostClientInfo(void** out) const
{
    QMutexLocker lock(&m_lock);
    *out = nullptr;
    return m_host ? m_host->QueryInterface(ShellId::ClientInfo, out) : MemAPI_Failure;
}

int CompIMPInitialise::VST_MPConnect()
{
    {
        QMutexLocker lock(&m_lock);
        m_hostOutput.reset();
        m_host.reset();
        if (m_memapi == nullptr)
            createMemAPI();
        // The defaults enter once there is a memory API to tell the host kind.
        if (m_preferences)
            m_preferences->setDefaults();
        // Proxies already present mean an earlier call did this work, and only the defaults are
        // applied again. A memory API needing 0 proxies leaves the list empty, so the block then
        // runs on each call; initializeAddOnModules() guards itself against that.
        if (m_memapi != nullptr && m_proxies.empty()) {
            connectProxies();
            m_memapi.load()->MAPI_ioProxy(0);
            readStoredPreferences();
            if (m_instrument != nullptr)
                m_instrument->MAPI_setColorHueFromPreferences();
            clearDocumentDirty();
            initializeAddOnModules();
        }
    }
    if (m_memapi == nullptr) {
        dropProxies();
        return MemAPI_Failure;
    }
    return MemAPI_Success;
}

int CompIMPInitialise::MPConnect(MemAPI_vst_kelta_keltb::IUnknown* host, IMPAsyncOutput* output,
                                 _MPINITIALISE_MODE, unsigned int, unsigned long* capabilities)
{
    QMutexLocker lock(&m_lock);
    if (host == nullptr || capabilities == nullptr)
        return MemAPI_BadArgument;
    *capabilities &= KeptCapabilities;
    // The former host is unadvised while m_host still points to it, before the new one takes its
    // place.
    if (m_host)
        MPDisconnect();
    // m_host and m_hostOutput each own one reference, so it is added before the handle takes the
    // pointer.
    host->AddRef();
    m_host.reset(host);
    if (output != nullptr)
        output->AddRef();
    m_hostOutput.reset(output);
    int result = MemAPI_Success;
    if (m_memapi == nullptr) {
        result = createMemAPI();
        if (m_memapi != nullptr) {
            if (m_preferences)
                m_preferences->setDefaults();
            connectProxies();
            if (m_memapi.load()->MAPI_ioProxy(0) != nullptr) {
                readStoredPreferences();
                if (m_instrument != nullptr) {
                    m_instrument->MAPI_setModeFromPreferences();
                    m_instrument->MAPI_setColorHueFromPreferences();
                }
            }
            clearDocumentDirty();
            initializeAddOnModules();
            result = MemAPI_Success;
        }
    }
    // Advise() runs the host's code. Were the lock still held, a host waiting there for another
    // thread that calls into the document would block both.
    lock.unlock();
    // The host hears of the document through its notification point.
    ConnectionAdvise(host, ShellId::NotificationSink, this, true, &m_hostCookie);
    if (result != MemAPI_Success)
        dropProxies();
    return result;
}

int CompIMPInitialise::MPDisconnect()
{
    QMutexLocker lock(&m_lock);
    if (m_host && m_hostCookie != 0) {
        ConnectionUnadvise(m_host.get(), ShellId::NotificationSink, this, true, m_hostCookie);
        // Cleared so that a second disconnect does not unadvise the same connection again.
        m_hostCookie = 0;
    }
    m_hostOutput.reset();
    m_host.reset();
    // The proxies' deliveries end before the memory API lets go of them.
    dropProxies();
    // The memory API outlives the disconnect, so it must forget the proxies, the preferences and
    // the user interface: with two proxies needed, indexes 0 and 1 are set to null.
    if (m_memapi != nullptr)
        for (int index = 0; index < m_memapi.load()->MAPI_proxiesNeeded(); ++index)
            m_memapi.load()->MAPI_associate(nullptr, nullptr, index, nullptr);
    return MemAPI_Success;
}

void CompIMPInitialise::initializeAddOnModules()
{
    QMutexLocker lock(&m_lock);
    if (m_addOnsInitialised || m_memapi == nullptr)
        return;
    // Set before the loop, so an add-on that leads back here from GP_initialize() does not start a
    // second round. MPDisconnect() leaves it set, so reconnecting initialises nothing twice;
    // without a memory API it stays unset and a later call can try again.
    m_addOnsInitialised = true;
    for (const auto& descriptor : m_addOns)
        descriptor->addOn->GP_initialize(m_memapi, m_ui.get());
}

void CompIMPInitialise::doNotifyAboutUIEvent(unsigned int code)
{
    QMutexLocker lock(&m_lock);
    for (const auto& descriptor : m_addOns)
        descriptor->addOn->GP_uiEvent(code);
}

void CompIMPInitialise::createUIElements()
{
    QMutexLocker lock(&m_lock);
    // The add-ons have to be initialised before menus are built from them, and they hear event 0
    // only when their menus and the default ones are in place.
    initializeAddOnModules();
    buildAddOnMenus(*m_ui, addOns(), m_memapi, m_menuStyle.get());
    m_ui->UI_setupDefaultMenus(m_menuStyle.get());
    doNotifyAboutUIEvent(0);
}

QWidget* CompIMPInitialise::mainWidget(QWidget* parent)
{
    // Qt widgets may be made and reparented on the GUI thread only; other threads get the present
    // widget, or null.
    if (!mainThreadRunning())
        return m_mainWidget;
    if (m_mainWidget) {
        if (parent == nullptr && m_memapi != nullptr && m_memapi.load()->MAPI_closingDown(false) == MemAPI_Failure)
            parent = m_ui->stepParent(true);
        // Clearing the type bits makes a former window a plain child while its hints stay:
        // Qt::Window with Qt::FramelessWindowHint, 0x801, becomes 0x800. setParent() hides the
        // widget, so it has to be shown again.
        m_mainWidget->setParent(parent, m_mainWidget->windowFlags() & ~Qt::WindowType_Mask);
        m_mainWidget->setGeometry(QRect(QPoint(0, 0), m_mainWidget->size()));
        return m_mainWidget;
    }
    auto* widget = new QWidget(parent);
    widget->setWindowTitle(QStringLiteral("KELTA/KELTB"));
    widget->setFocusPolicy(Qt::ClickFocus);
    m_mainWidget = widget;
    return widget;
}

// With two proxies, 0 and 1 are valid while -1 and 2 give null, as does an empty slot. The pointer
// is used after the lock is gone and holds only until dropProxies().
ShellMidiPort* CompIMPInitialise::inputOutput(int index)
{
    QMutexLocker lock(&m_lock);
    if (index < 0 || std::size_t(index) >= m_proxies.size())
        return nullptr;
    return m_proxies[std::size_t(index)].get();
}

bool CompIMPInitialise::updatePortInformationForAll()
{
    QMutexLocker lock(&m_lock);
    for (auto port = m_proxies.rbegin(); port != m_proxies.rend(); ++port)
        if (*port)
            (*port)->updatePortInformation();
    return true;
}

void CompIMPInitialise::selectStoredPorts()
{
    ShellMidiPort* port = inputOutput(0);
    if (port == nullptr || !m_preferences)
        return;
    // Input first, then output; only the proxy of index 0 gets the stored ports.
    const QUuid ports[2] = {m_preferences->portId(false), m_preferences->portId(true)};
    port->proxy().selectPorts(ports, 0);
}

bool CompIMPInitialise::documentDirty() const
{
    QMutexLocker lock(&m_lock);
    const auto* document = documentObject(m_memapi);
    return document != nullptr && document->DSL_documentDirty();
}

void CompIMPInitialise::setDocumentDirty(bool dirty)
{
    QMutexLocker lock(&m_lock);
    if (auto* document = documentObject(m_memapi))
        document->DSL_setDocumentDirty(dirty);
}

// Runs on whichever thread drops the last reference. Off the GUI thread the document stays alive,
// its count at 0, until the posted teardown arrives.
void CompIMPInitialise::destroy()
{
    if (!m_teardownStarted) {
        m_teardownStarted = true;
        // Held for this block only, because finishTeardown() deletes the document and the mutex
        // with it.
        QMutexLocker lock(&m_lock);
        if (m_host)
            MPDisconnect();
        if (m_memapi != nullptr)
            m_memapi.load()->MAPI_closingDown(true);
    }
    if (!mainThreadRunning()) {
        postTeardown(this);
        return;
    }
    finishTeardown();
}

void CompIMPInitialise::finishTeardown()
{
    // Open dialogs still have event loops on the stack that may use the document. They are
    // cancelled and the whole step is posted again, until the observer reports nothing more to
    // process.
    if (m_ui && m_ui->modalDialogObserver().moreProcessingNeeded()) {
        m_ui->modalDialogObserver().cancelAllDialogs();
        postTeardown(this);
        return;
    }
    // Read now, since m_instrument is cleared before the answer is needed.
    const bool standaloneHost = m_instrument != nullptr && m_instrument->MAPI_getVSTHostType() == 1;
    // While the parts go, an AddRef() and Release() pair takes the count from 0 to 1 and back,
    // which calls destroy() again. That nested run ends here and leaves the delete to the outer
    // one.
    if (m_destroyed)
        return;
    m_destroyed = true;
    {
        QMutexLocker lock(&m_lock);
        m_ui.reset();
        // A widget with a parent belongs to it and is deleted along with it.
        if (m_mainWidget && m_mainWidget->parent() == nullptr)
            delete m_mainWidget.data();
        m_menuStyle.reset();
        // The add-ons were handed the memory API in GP_initialize(), so they go before its
        // reference is released.
        m_addOns.clear();
        dropProxies();
        // The preferences ask the document for its memory API while it goes.
        m_instrument = nullptr;
        // The exchange empties m_memapi before the release, so whoever asks the document during it
        // finds null, not an object being destroyed.
        if (IMemAPI* memapi = m_memapi.exchange(nullptr))
            memapi->Release();
        m_preferences.reset();
        m_instrumentFactory.reset();
    }
    // With an event loop running, the framework use passes to a posted event and m_framework's
    // destructor has nothing left to do. Otherwise that destructor ends the use at once, as part
    // of the delete below.
    if (standaloneHost && QThread::currentThread()->loopLevel() > 0)
        m_framework.endOnGuiThreadWhenLoopsAreDone();
    delete this;
}

} // namespace GenericEditor_vst_kelta_keltb
