/*
 * Carries the plug-in's calls to the editor on the GUI thread and the memory API's notifications
 * back to the plug-in. Calls that need an answer from the editor wait through callOnGuiThread with
 * a fallback result; others are posted. Host values and notes pass through the m_hostEvents queue,
 * which getSaveData drains before it saves. State and voice loads follow one pattern: end the
 * synchronisation, stop MIDI output, change the data, allow MIDI again, start a new
 * synchronisation. connectEditor has to come first, since those loads leave the data alone while
 * m_connected is false.
 */
#include "vst/vstserver/CVSTEditorConnect.h"

#include "vst/vstserver/CUserVoiceSendBulk.h"
#include "vst/vstserver/CVSTObserverManager.h"
#include "vst/vstserver/EditorScale.h"
#include "vst/vstserver/GuiThreadCall.h"
#include "vst/vstserver/HostEventQueue.h"
#include "vst/vstserver/HostInputEvents.h"
#include "vst/vstserver/ObserverMemory.h"
#include "vst/vstserver/ProcessGuiThread.h"
#include "vst/vstserver/ValueTextCache.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/addresses/InsideAddresses.h"
#include "console/host/BridgeResults.h"
#include "console/jobs/JobAssistant.h"
#include "console/memapi/J7RIMemAPI.h"
#include "console/midi/CMidiReceive.h"
#include "console/qobject/J7RQObject.h"
#include "console/startup/ProtocolObjects.h"

#include "genericeditor/document/CompIMPInitialise.h"
#include "genericeditor/page/CompIPropertyPage.h"
#include "genericeditor/persistence/ClientIStream.h"
#include "genericeditor/persistence/CompIPersistStream.h"
#include "genericeditor/prefs/PreferenceItems.h"
#include "genericeditor/ui/CUserInterfaceServer.h"

#include "framework/memapi/IClientServices.h"
#include "framework/memapi/IPrefsQuery.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/memapi/TMemProxy.h"
#include "framework/utilities/GuiThread.h"
#include "framework/utilities/ProductName.h"

#include <QApplication>
#include <QBuffer>
#include <QMenu>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QWaitCondition>
#include <QWidget>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace VstServer_vst_kelta_keltb {

using namespace GenericEditor_vst_kelta_keltb;
using BridgeResults_vst_kelta_keltb::kFailed;
using BridgeResults_vst_kelta_keltb::kOk;
using MemAPI_vst_kelta_keltb::IMemAPI;
using MemAPI_vst_kelta_keltb::MemAPI_Success;
namespace EditFlag = ::ConsoleAddresses_vst_kelta_keltb::EditFlag;
namespace EditorState = ::ConsoleAddresses_vst_kelta_keltb::EditorState;
namespace PreferenceItem = GenericEditor_vst_kelta_keltb::PreferenceItem;

namespace {

// Looked up by name at compile time, so the number follows the address table. It is used together
// with kPartSoloElement.
constexpr short kCurrentSelectPart =
    ::ConsoleAddresses_vst_kelta_keltb::parameterNamed(::ConsoleAddresses_vst_kelta_keltb::partSoloParam8Rows,
                                                     "kCurrentSelectPart");
constexpr short kPartSoloElement = ::ConsoleAddresses_vst_kelta_keltb::Block::PartSoloParam8::element;
constexpr int kMidiChannels = 16;
constexpr unsigned long kModeChangeSettleMs = 3000;
// The longest UTF-16 path taken from a host.
constexpr int kMaximumPathLength = 4096;

// Whether the bytes are one whole host state: a big-endian length, then
// that many bytes, within the document's bound.
bool wholeState(const char* data, unsigned int size)
{
    // A size below 4 must be refused before the length is read and before size - 4 is formed,
    // which would wrap around to a huge unsigned number.
    if (data == nullptr || size < 4 || size > CVSTEditorConnect::kMaximumStateSize)
        return false;
    const quint32 length = qFromBigEndian<quint32>(data);
    // With size 20 a length of 16 passes and 17 is refused as cut short. A length of 10 passes
    // too, so bytes after the payload are allowed.
    return length <= CompIPersistStream::MaximumPayload && length <= size - 4;
}

// Streams are reference counted, so a unique_ptr gives its reference back through Release instead
// of deleting the object.
struct ReleaseStream {
    void operator()(ClientIStream* stream) const { stream->Release(); }
};

// The result is borrowed: it is good only while the document lives, and the caller must not
// release it. Null means the document does not offer the interface.
CompIPersistStream* persistenceOf(CompIMPInitialise& document)
{
    void* out = nullptr;
    if (document.QueryInterface(ShellId::PersistStream, &out) != MemAPI_Success || out == nullptr)
        return nullptr;
    // The void pointer is read back as IPersistStream, the interface asked for, before the step
    // down to the class. A direct cast could give a wrong address where the class has several
    // bases.
    auto* persistence = static_cast<CompIPersistStream*>(static_cast<IPersistStream*>(out));
    persistence->Release(); // the document holds it
    return persistence;
}

} // namespace

// The memory API's side of the bridge: forwards to the controller and the
// processor, and to the observers while the bridge is connected.
class CVSTEditorConnect::MemApiConnection final : public VstIVstConnect_vst_kelta_keltb {
public:
    explicit MemApiConnection(CVSTEditorConnect& bridge) : m_bridge(bridge) {}

    void writeMidi(const void* data, int size) override
    {
        // Local copies make the null test and the later call use the same pointer, even when the
        // plug-in sets another one in between.
        VstIControllerInterface_vst_kelta_keltb* controller = m_bridge.m_controller;
        VstIEffectInterface_vst_kelta_keltb* effect = m_bridge.m_effect;
        if (controller == nullptr || effect == nullptr)
            return;
        // A controller that answers true to isConnectAudioPortHost gets MIDI through only once
        // isConnectAudioPort is true as well. For other hosts the second question is not asked.
        if (controller->isConnectAudioPortHost() && !controller->isConnectAudioPort())
            return;
        effect->writeMidi(data, size);
    }
    const VSTiAudioPort_vst_kelta_keltb::AudioPortList* getAudioPortList() override
    {
        VstIControllerInterface_vst_kelta_keltb* controller = m_bridge.m_controller;
        return controller != nullptr ? controller->getAudioPortList() : nullptr;
    }
    void setAudioPortList(const char* const* ports) override
    {
        if (VstIControllerInterface_vst_kelta_keltb* controller = m_bridge.m_controller)
            controller->setAudioPortList(ports);
    }
    const VSTiMidiPort_vst_kelta_keltb::MidiOutPortList* getMidiOutPortList() override
    {
        VstIControllerInterface_vst_kelta_keltb* controller = m_bridge.m_controller;
        return controller != nullptr ? controller->getMidiOutPortList() : nullptr;
    }
    void setMidiOutPort(const char* port) override
    {
        if (VstIControllerInterface_vst_kelta_keltb* controller = m_bridge.m_controller)
            controller->setMidiOutPort(port);
    }
    void editorPartSyncMidiCh(unsigned int part) override
    {
        if (VstIControllerInterface_vst_kelta_keltb* controller = m_bridge.m_controller)
            controller->editorPartSyncMidiCh(part);
    }
    void storeUserBank(int bank, int number) override
    {
        if (VstIControllerInterface_vst_kelta_keltb* controller = m_bridge.m_controller)
            controller->storeUserBank(bank, number);
    }
    void keyMouseEventNotification(int eventType, unsigned int paramId) override
    {
        // Notifications before connectEditor and after disconnectEditor are dropped. The observers
        // are also missing when the memory API could not be created.
        if (m_bridge.m_connected && m_bridge.m_observers)
            m_bridge.m_observers->keyMouseEventFromEditor(eventType, paramId);
    }
    void valueChangedNotification(unsigned int paramId) override
    {
        if (m_bridge.m_connected && m_bridge.m_observers)
            m_bridge.m_observers->valueChangedNotification(paramId);
    }
    void changeLatencyTrigger() override
    {
        if (VstIControllerInterface_vst_kelta_keltb* controller = m_bridge.m_controller)
            controller->changeLatencyTrigger();
    }
    bool isAudioPortConnectNecessaryHost() override
    {
        VstIControllerInterface_vst_kelta_keltb* controller = m_bridge.m_controller;
        // Until a controller is set the answer is yes.
        return controller == nullptr || controller->isConnectAudioPortHost();
    }
    int getVSTHostType() override { return m_bridge.m_hostType; }

private:
    CVSTEditorConnect& m_bridge;
};

// Disconnects the document before giving up the reference, so resetting the pointer is enough to
// take it down in the right order. A unique_ptr does not call its deleter for null.
void CVSTEditorConnect::ReleaseDocument::operator()(CompIMPInitialise* document) const
{
    document->MPDisconnect();
    document->Release();
}

// Resetting m_page both deactivates the page and gives up its reference; no caller has to
// deactivate it first.
void CVSTEditorConnect::ReleasePage::operator()(CompIPropertyPage* page) const
{
    page->Deactivate();
    page->Release();
}

// Builds the bridge on the GUI thread, where its document and later its widgets live. Null means
// there is no such thread or it gave no bridge in time.
CVSTEditorConnect* CVSTEditorConnect::create(DocumentParts parts)
{
    if (!ensureGuiThread())
        return nullptr;
    // A bridge made after its caller stopped waiting is freed at once.
    struct Handover {
        std::mutex mutex;
        bool abandoned = false;
    };
    // Shared by this call and the lambda, because the lambda may still run after this method has
    // returned and its locals are gone.
    auto handover = std::make_shared<Handover>();
    CVSTEditorConnect* made = callOnGuiThread<CVSTEditorConnect*>(
        [handover, parts = std::move(parts)]() mutable -> CVSTEditorConnect* {
            auto* bridge = new CVSTEditorConnect(std::move(parts));
            // The flag is read under the mutex it is set under. A bridge that comes too late is
            // deleted here, on the thread that built it.
            std::lock_guard lock(handover->mutex);
            if (handover->abandoned) {
                delete bridge;
                return nullptr;
            }
            return bridge;
        },
        nullptr);
    // Null is also the fallback for a GUI thread that did not answer, and the lambda may then
    // still be queued; it finds this flag when it runs.
    if (made == nullptr) {
        std::lock_guard lock(handover->mutex);
        handover->abandoned = true;
    }
    return made;
}

CVSTEditorConnect::CVSTEditorConnect(DocumentParts parts)
    : m_memApiConnection(std::make_unique<MemApiConnection>(*this)),
      m_document(new CompIMPInitialise(std::move(parts)))
{
    // When this fails, m_memapi and m_observers stay null but the bridge is still made. That is
    // why the other methods test both and answer with their fallback values.
    if (m_document->createMemAPI() == MemAPI_Success) {
        m_memapi = J7RIMemAPI_vst_kelta_keltb::of(m_document->memoryApi());
        // Made before the observer manager, which is given a plain pointer to it, or null when
        // there is no memory API of this kind.
        if (m_memapi != nullptr)
            m_observerMemory = std::make_unique<MemAPIObserverMemory>(*m_memapi);
        m_observers = std::make_unique<CVSTObserverManager>(m_observerMemory.get());
        if (m_memapi != nullptr) {
            // The memory API gets a plain pointer to the connection, which the bridge goes on
            // owning; the destructor takes it back.
            m_memapi->MAPI_setVSTConnectInterface(m_memApiConnection.get());
            m_userVoice = std::make_unique<CUserVoiceSendBulk>(m_memapi);
        }
    }
    // Made last, because its two callbacks work with the observers and the memory API set up
    // above.
    m_hostEvents = std::make_unique<HostEventQueue>(
        [this](unsigned int paramId, double normalized, std::uint64_t order) {
            takeHostValue(paramId, normalized, order);
        },
        [this](const unsigned char* data, unsigned int size) { takeHostMidi(data, size); });
}

CVSTEditorConnect::~CVSTEditorConnect()
{
    QMutexLocker lock(&m_mutex);
    // The queue goes first, so that its callbacks cannot reach takeHostValue or takeHostMidi while
    // the rest is taken down.
    m_hostEvents.reset();
    if (m_memapi != nullptr) {
        // Closing is announced before the synchronisation is ended. resetEditorData and
        // releaseMidiPort ask for this state by passing false and then do nothing.
        m_memapi->MAPI_closingDown(true);
        m_memapi->MAPI_syncForcedEnd();
        // Withdrawn while the connection object still exists, since members are destroyed only
        // after this body.
        m_memapi->MAPI_setVSTConnectInterface(nullptr);
    }
}

// Ends the bridge's life on the GUI thread. The caller must not use the pointer after this call,
// whether or not the deletion has already run.
void CVSTEditorConnect::release()
{
    // Posted calls run in order: whatever this bridge posted before runs
    // first. When the GUI thread does not answer in time, the bridge goes later.
    runOnGuiThread([this] { delete this; });
}

VstIVstConnect_vst_kelta_keltb& CVSTEditorConnect::memApiConnection()
{
    return *m_memApiConnection;
}

long long CVSTEditorConnect::droppedHostEvents() const
{
    return m_hostEvents ? m_hostEvents->dropped() : 0;
}

// --- State -----------------------------------------------------------------

bool CVSTEditorConnect::busy() const
{
    // While a comparison runs, host values, state loads and voice changes are turned away; the
    // methods that take them ask here first.
    return m_memapi != nullptr && m_memapi->isComparing();
}

bool CVSTEditorConnect::syncReady() const
{
    return m_memapi != nullptr && m_memapi->isSyncReady();
}

int CVSTEditorConnect::initialize()
{
    // kFailed stands for a missing document as well as for a GUI thread that did not answer.
    return callOnGuiThread<int>([this] { return m_document ? m_document->VST_MPConnect() : kFailed; }, kFailed);
}

int CVSTEditorConnect::connectEditor()
{
    return callOnGuiThread<int>(
        [this] {
            // A repeated call changes nothing, so it neither arms the automatic synchronisation
            // again nor touches the MIDI stop.
            if (m_connected)
                return kOk;
            m_connected = true;
            // Leaves a synchronisation owing, which startAutoSync may run. loadState takes this
            // back when the host is ready for its ports.
            m_autoSyncPending = true;
            if (m_memapi != nullptr)
                m_memapi->MAPI_setStopSendMidi(false);
            return kOk;
        },
        kFailed);
}

int CVSTEditorConnect::disconnectEditor()
{
    return callOnGuiThread<int>(
        [this] {
            // Cleared first, so that notifications caused by the reset below no longer reach the
            // observers.
            m_connected = false;
            m_autoSyncPending = true;
            if (m_memapi == nullptr)
                return kOk;
            // The synchronisation has to end before the data under it is reset. MIDI output is
            // stopped only after the reset, and the port is released last.
            m_memapi->MAPI_syncForcedEnd();
            resetEditorData();
            m_memapi->MAPI_setStopSendMidi(true);
            if (!m_document)
                return kOk;
            // The document's answer is kept across the release of the port, which has no result of
            // its own to report.
            const int result = m_document->MPDisconnect();
            releaseMidiPort();
            return result;
        },
        kFailed);
}

void CVSTEditorConnect::resetEditorData()
{
    // Taken here because disconnectEditor holds no lock when it calls; releaseMidiPort does the
    // same for itself.
    QMutexLocker lock(&m_mutex);
    // Passing false only asks. Success means that closing has begun, and then the data is left as
    // it is.
    if (m_memapi == nullptr || m_memapi->MAPI_closingDown(false) == MemAPI_Success)
        return;
    if (m_observers)
        m_observers->clearObserverData();
    const unsigned int flags = m_memapi->MAPI_dirtyAllFlags();
    // Only Ready steps back to Online. Any other value stays, so an editor that was not online
    // does not become so through a reset.
    if (m_memapi->MAPI_getIndParam(EditorState::element, EditorState::kOnline, 0, false) ==
        ::ConsoleAddresses_vst_kelta_keltb::Online::Ready)
        m_memapi->MAPI_setIndParam(EditorState::element, EditorState::kOnline, 0,
                                   ::ConsoleAddresses_vst_kelta_keltb::Online::Online, flags, IMemAPI::kPostDefault);
    // The selected part is held in two places, the part solo block and the editor state. Both go
    // back to 0 together, so that they agree.
    m_memapi->MAPI_setIndParam(kPartSoloElement, kCurrentSelectPart, 0, 0, flags, IMemAPI::kPostDefault);
    m_memapi->MAPI_setIndParam(EditorState::element, EditorState::kSelectPart, 0, 0, flags, IMemAPI::kPostDefault);
    m_memapi->MAPI_editorDataInit();
    if (m_document && m_document->ui() != nullptr)
        m_document->ui()->clearGUIStatus();
    // A count left over from this connection would make the next loadState pause for mode changes
    // that no longer matter.
    if (ConsoleStartup_vst_kelta_keltb::ProtocolObjects* protocol = m_memapi->protocolObjects())
        if (J7REditorMidi_vst_kelta_keltb::CMidiReceive* receive = protocol->receiveDispatcher()) {
            receive->clearModeChageCount();
            receive->clearModeChangeInit();
        }
}

void CVSTEditorConnect::releaseMidiPort()
{
    QMutexLocker lock(&m_mutex);
    // Once closing has begun the port is left alone here.
    if (m_memapi != nullptr && m_document && m_memapi->MAPI_closingDown(false) != MemAPI_Success)
        m_memapi->MAPI_releaseMidiPort();
}

// --- Editor window -----------------------------------------------------------

int CVSTEditorConnect::readyCreateEditorWindow()
{
    return callOnGuiThread<int>(
        [this] {
            if (!viewsPossible())
                return kFailed;
            // An existing page is kept, so repeated calls are harmless. createEditorWindow comes
            // through here too, which makes a separate call beforehand optional.
            if (!m_page)
                m_page.reset(new CompIPropertyPage);
            return kOk;
        },
        kFailed);
}

int CVSTEditorConnect::getEditorWindowRect(::tagRECT* rect)
{
    if (rect == nullptr)
        return kFailed;
    const QSize page(CompIPropertyPage::PageWidth, CompIPropertyPage::PageHeight);
    // The unscaled page size serves as input and as fallback, so the host gets a usable rectangle
    // even when the GUI thread does not answer. As the origin is 0, 0, right and bottom are the
    // width and the height.
    const QSize size = callOnGuiThread<QSize>([page] { return screenPixels(page); }, page);
    *rect = {0, 0, size.width(), size.height()};
    return kOk;
}

int CVSTEditorConnect::setEditorScale(float factor)
{
    // The lambda takes the factor and no bridge, so the scale is not a setting of this one editor.
    // kOk says only that the call ran.
    return runOnGuiThread([factor] { followHostScale(factor); }) ? kOk : kFailed;
}

int CVSTEditorConnect::createEditorWindow(void* parentView, const ::tagRECT& rect)
{
    // The host's rectangle and the editor's are different types of the same name, hence the copy
    // by fields. It is captured by value and does not depend on the host's rectangle staying
    // alive.
    const GenericEditor_vst_kelta_keltb::tagRECT area{rect.left, rect.top, rect.right, rect.bottom};
    return callOnGuiThread<int>(
        [this, parentView, area] {
            if (readyCreateEditorWindow() != kOk || !m_document)
                return kFailed;
            // The page needs its document before it is activated, because activation builds the
            // view that shows it.
            m_page->VST_SetObjects(m_document.get());
            // A window that is not there fails the call.
            return m_page->Activate(static_cast<void**>(parentView), &area, false) == MemAPI_Success ? kOk
                                                                                                    : kFailed;
        },
        kFailed);
}

int CVSTEditorConnect::closeEditorWindow()
{
    return callOnGuiThread<int>(
        [this] {
            // Only the standalone host can be refused. While a synchronisation runs or a modal
            // dialog is open it gets kFailed, and a non-zero answer from closeConfirm is passed on
            // as it is; in both cases the page stays. In other hosts the window closes without
            // questions.
            if (m_hostType == VSTHostType_vst_kelta_keltb::kStandaloneHost && m_memapi != nullptr) {
                if (!syncReady() || NS_Utilities_vst_kelta_keltb::isActiveModalWidget())
                    return kFailed;
                NS_Utilities_vst_kelta_keltb::cancelPopupWidgets();
                if (auto* qobject = qobject_cast<J7RQObject_vst_kelta_keltb*>(m_memapi->MAPI_qself()))
                    if (const int kept = qobject->closeConfirm(); kept != 0)
                        return kept;
            }
            m_page.reset();
            return kOk;
        },
        kFailed);
}

int CVSTEditorConnect::showEditorWindow()
{
    return callOnGuiThread<int>([this] { return m_page ? m_page->Show(5) : kFailed; }, kFailed);
}

void CVSTEditorConnect::setEditorPosition(int x, int y)
{
    // Nobody waits for this call, and the page may be closed before it runs. The test therefore
    // belongs inside the lambda.
    postToGuiThread([this, x, y] {
        if (m_page)
            m_page->VST_SetEditorPosition(x, y);
    });
}

// Null when there is no page, the page has no user interface or that has no main widget. It reads
// widgets and is called on the GUI thread only.
QWidget* CVSTEditorConnect::editorWidget() const
{
    if (!m_page || m_page->ui() == nullptr)
        return nullptr;
    QWidget* main = nullptr;
    m_page->ui()->CS_mainWidget(&main);
    return main;
}

int CVSTEditorConnect::findParameter(int x, int y, unsigned int& paramId)
{
    const std::optional<unsigned int> found = callOnGuiThread<std::optional<unsigned int>>(
        [this, x, y]() -> std::optional<unsigned int> {
            QWidget* main = editorWidget();
            QWidget* parent = main != nullptr ? main->parentWidget() : nullptr;
            // The point is relative to the main widget's parent, as childAt expects. The cast then
            // lets through only controls bound to a memory address; a label or an empty spot ends
            // in kFailed.
            auto* bound = dynamic_cast<MemAPI_vst_kelta_keltb::TMemProxy*>(
                parent != nullptr ? parent->childAt(x, y) : nullptr);
            unsigned int id = 0;
            if (bound == nullptr || !m_observers ||
                !m_observers->findParamId(bound->element, bound->param, bound->channel, id))
                return std::nullopt;
            return id;
        },
        std::nullopt);
    if (!found)
        return kFailed;
    // Written only on success, so the caller's variable keeps its value when no parameter lies
    // under the point.
    paramId = *found;
    return kOk;
}

// --- Observers and values ----------------------------------------------------

void CVSTEditorConnect::addObserver(VstIObserver_vst_kelta_keltb* observer)
{
    // Attaching and detaching run on the caller's thread, unlike connectSimpleNotifier, which goes
    // to the GUI thread.
    if (m_observers)
        m_observers->attach(dynamic_cast<CVSTObserver*>(observer));
}

void CVSTEditorConnect::removeObserver(VstIObserver_vst_kelta_keltb* observer)
{
    if (m_observers)
        m_observers->detach(dynamic_cast<CVSTObserver*>(observer));
}

void CVSTEditorConnect::connectSimpleNotifier()
{
    runOnGuiThread([this] {
        if (m_observers)
            m_observers->connectSimpleNotifier();
    });
}

int CVSTEditorConnect::getValueStepCount(unsigned int paramId)
{
    // Steps are one fewer than values: a range from 0 to 127 has 127 steps for its 128 values. A
    // parameter with a single value gives 0.
    return callOnGuiThread<int>(
        [this, paramId] { return m_observers ? m_observers->getParamMax(paramId) - m_observers->getParamMin(paramId) : 0; },
        0);
}

int CVSTEditorConnect::getVSTValue(unsigned int paramId)
{
    // Zero is also the answer without observers or without a reply from the GUI thread, so a
    // caller cannot tell these from a real zero. The two range getters below work alike.
    return callOnGuiThread<int>([this, paramId] { return m_observers ? m_observers->getVSTValue(paramId) : 0; }, 0);
}

int CVSTEditorConnect::getParamMin(unsigned int paramId)
{
    return callOnGuiThread<int>([this, paramId] { return m_observers ? m_observers->getParamMin(paramId) : 0; }, 0);
}

int CVSTEditorConnect::getParamMax(unsigned int paramId)
{
    return callOnGuiThread<int>([this, paramId] { return m_observers ? m_observers->getParamMax(paramId) : 0; }, 0);
}

void CVSTEditorConnect::getDisplayStringForValue(unsigned int paramId, int value, std::string& text)
{
    // The optional keeps an unanswered call apart from an empty text: the first leaves the
    // caller's string alone, the second empties it.
    const std::optional<std::string> shown = callOnGuiThread<std::optional<std::string>>(
        [this, paramId, value]() -> std::optional<std::string> {
            if (!m_observers || m_memapi == nullptr)
                return std::nullopt;
            std::string made;
            m_observers->getDisplayStringForValue(paramId, value, made);
            return made;
        },
        std::nullopt);
    if (shown)
        text = *shown;
}

// Runs on the GUI thread and needs m_observers, which getParametersFacts has tested. The range and
// value are filled in each case, the texts only when hasTexts accepts the range for the caller's
// limit.
CVSTEditorConnect::ParameterFacts CVSTEditorConnect::readParameterFacts(unsigned int paramId, int mostTexts) const
{
    ParameterFacts made;
    made.minimum = m_observers->getParamMin(paramId);
    made.maximum = m_observers->getParamMax(paramId);
    made.value = m_observers->getVSTValue(paramId);
    if (!ParameterFacts::hasTexts(made.minimum, made.maximum, mostTexts))
        return made;
    // One cache serves the whole process, so a second bridge can reuse texts the first one made.
    // The range is part of the look-up, so texts kept for another range are not taken.
    ValueTextCache& cache = ValueTextCache::process();
    // Texts come from the memory API; without it each stays empty (and none are kept).
    if (auto const kept = m_memapi != nullptr ? cache.find(paramId, made.minimum, made.maximum) : nullptr) {
        made.texts = *kept;
        return made;
    }
    if (m_memapi == nullptr) {
        // One empty text for each value: a range from -2 to 2 gives 4 + 1 = 5. The list thus has
        // the length it would have with real texts.
        made.texts.resize(std::size_t(made.maximum - made.minimum) + 1);
        return made;
    }
    made.texts = m_observers->getDisplayStringsForValues(paramId, made.minimum, made.maximum);
    // The cache gets a copy of its own that can no longer change, while the caller receives the
    // other.
    cache.keep(paramId, made.minimum, made.maximum, std::make_shared<const ValueTextCache::Texts>(made.texts));
    return made;
}

void CVSTEditorConnect::getParameterFacts(unsigned int paramId, int mostTexts, ParameterFacts& facts)
{
    // A list of one, so that single and grouped reads share the same path.
    getParametersFacts(&paramId, 1, mostTexts, &facts);
}

void CVSTEditorConnect::getParametersFacts(const unsigned int* paramIds, std::size_t count, int mostTexts,
                                           ParameterFacts* facts)
{
    // The whole list is read in one trip to the GUI thread instead of one for each parameter. The
    // ids are copied, because the lambda might run after the wait has ended and the caller's array
    // is gone.
    std::optional<std::vector<ParameterFacts>> read = callOnGuiThread<std::optional<std::vector<ParameterFacts>>>(
        [this, ids = std::vector<unsigned int>(paramIds, paramIds + count),
         mostTexts]() -> std::optional<std::vector<ParameterFacts>> {
            if (!m_observers)
                return std::nullopt;
            std::vector<ParameterFacts> made;
            made.reserve(ids.size());
            for (unsigned int const id : ids)
                made.push_back(readParameterFacts(id, mostTexts));
            return made;
        },
        std::nullopt);
    // The caller's array is written here on its own thread, never by the lambda. Each entry is
    // set, to default facts when nothing could be read.
    for (std::size_t i = 0; i < count; ++i)
        facts[i] = read ? std::move((*read)[i]) : ParameterFacts{};
}

void CVSTEditorConnect::getVSTValues(const unsigned int* paramIds, std::size_t count, int* values)
{
    // Works like getParametersFacts, with copied ids and a single trip, but reads the values
    // alone. Without an answer each entry becomes 0.
    std::optional<std::vector<int>> read = callOnGuiThread<std::optional<std::vector<int>>>(
        [this, ids = std::vector<unsigned int>(paramIds, paramIds + count)]() -> std::optional<std::vector<int>> {
            if (!m_observers)
                return std::nullopt;
            std::vector<int> made;
            made.reserve(ids.size());
            for (unsigned int const id : ids)
                made.push_back(m_observers->getVSTValue(id));
            return made;
        },
        std::nullopt);
    for (std::size_t i = 0; i < count; ++i)
        values[i] = read ? (*read)[i] : 0;
}

void CVSTEditorConnect::setVSTValue(unsigned int paramId, double normalized, std::uint64_t order)
{
    // Host values go through the queue, while setControllerValue posts straight to the GUI thread.
    // Both end in takeHostValue, where the controller is given the order number along with the
    // value.
    m_hostEvents->pushValue(paramId, normalized, order);
}

void CVSTEditorConnect::setControllerValue(unsigned int paramId, double normalized, std::uint64_t order)
{
    postToGuiThread([this, paramId, normalized, order] { takeHostValue(paramId, normalized, order); });
}

void CVSTEditorConnect::sendNoteData(unsigned char* data, unsigned int size)
{
    m_hostEvents->pushMidi(data, size);
}

void CVSTEditorConnect::takeHostValue(unsigned int paramId, double normalized, std::uint64_t order)
{
    VstIControllerInterface_vst_kelta_keltb* controller = m_controller;
    // A value that comes during a comparison or a synchronisation is dropped, not kept for later.
    // Without a controller there is nothing to convert it.
    if (m_memapi == nullptr || busy() || controller == nullptr || !syncReady() || !m_observers)
        return;
    int value = 0;
    // The controller decides whether the value counts and turns the normalized number into the
    // parameter's own integer. When it says no, nothing is written.
    if (controller->isSetVSTValue(paramId, normalized, order, value))
        m_observers->setVSTValue(paramId, value);
}

void CVSTEditorConnect::takeHostMidi(const unsigned char* data, unsigned int size)
{
    // Unlike host values, MIDI goes in during a comparison or a synchronisation as well, and needs
    // no controller.
    if (m_memapi != nullptr)
        m_memapi->MAPI_readMIDIFromPort(0, data, int(size), false, true);
}

// --- Host project state ------------------------------------------------------

void CVSTEditorConnect::setLoadData(const char* data, unsigned int size, std::uint64_t order)
{
    // Checked before anything is copied, so null or overlong data never reaches the QByteArray
    // below.
    if (!wholeState(data, size)) {
        const QString reason =
            QStringLiteral("its editor document of %1 bytes is cut short or longer than any").arg(size);
        runOnGuiThread([this, reason] { tellRefused(reason); });
        return;
    }
    // A deep copy, because the load might run after the host has freed its buffer. The lambda then
    // shares these bytes.
    const QByteArray state(data, int(size));
    runOnGuiThread([this, state, order] { loadState(state, order); });
}

void CVSTEditorConnect::loadState(const QByteArray& state, std::uint64_t order)
{
    VstIControllerInterface_vst_kelta_keltb* controller = m_controller;
    // Told before the early returns, so the controller learns of the load even when the state is
    // not taken.
    if (controller != nullptr)
        controller->setInitialStartFileLoad(true);
    if (!m_document || m_memapi == nullptr || busy())
        return;
    // A ready host gets its synchronisation at the end of this load, so none stays owing. Without
    // a controller, or with a host not ready, startSynchronisation would do nothing and
    // startAutoSync is left to do it.
    m_autoSyncPending = !(controller != nullptr && controller->isHostReadyForSetPort());
    CompIPersistStream* persistence = persistenceOf(*m_document);
    if (!m_connected || persistence == nullptr)
        return;
    QMutexLocker lock(&m_mutex);
    std::unique_ptr<ClientIStream, ReleaseStream> stream(new ClientIStream);
    // Whatever else works on the data ends first: a synchronisation, a comparison or a library
    // operation would otherwise go on over the loaded state.
    m_memapi->MAPI_syncForcedEnd();
    m_memapi->MAPI_cancelCompare();
    m_memapi->MAPI_cancelLibrary();
    if (ConsoleStartup_vst_kelta_keltb::ProtocolObjects* protocol = m_memapi->protocolObjects())
        if (J7REditorMidi_vst_kelta_keltb::CMidiReceive* receive = protocol->receiveDispatcher();
            receive != nullptr && receive->getModeChangeCount() != 0) {
            // The instrument's outstanding mode changes settle first.
            QMutex settle;
            // Nothing wakes this condition, so the wait is a pause of up to 3000 ms. It holds up
            // the GUI thread, while receiving goes on in its own thread. The count is then
            // cleared, whatever is left of it.
            QWaitCondition never;
            QMutexLocker settling(&settle);
            never.wait(&settle, kModeChangeSettleMs);
            receive->clearModeChageCount();
        }
    m_memapi->MAPI_setIndParam(EditFlag::element, EditFlag::kVST, 0, 0, m_memapi->MAPI_dirtyAllFlags(),
                               IMemAPI::kPostDefault);
    QBuffer buffer;
    buffer.setData(state);
    buffer.open(QIODevice::ReadOnly);
    stream->setIODevice(buffer);
    // Keeps the load itself from sending its changes to the instrument. The synchronisation at the
    // end brings the two together.
    m_memapi->MAPI_setStopSendMidi(true);
    if (controller != nullptr)
        controller->hostStateLoading(order);
    // The controller's loading and loaded calls enclose the load and are paired even when it
    // fails, so the controller is not left waiting for the end.
    const int loaded = persistence->Load(stream.get());
    if (controller != nullptr)
        controller->hostStateLoaded();
    m_memapi->MAPI_setStopSendMidi(false);
    // A failed load is reported but does not leave early: MIDI has been allowed again and a
    // synchronisation still starts, as after a good one.
    if (loaded != MemAPI_Success)
        tellRefused(QStringLiteral("its editor document is spoiled (%1 bytes)").arg(state.size()));
    buffer.close();
    // The stream was declared before the buffer and would outlive it at the end of the scope. It
    // is released here, while its device still exists.
    stream.reset();
    m_memapi->MAPI_preventOpenSyncDialog(false);
    startSynchronisation();
}

// The pointer leads into m_bytes, which getVoiceData uses too, so its contents last only until the
// next call of either. An empty vector means not connected or nothing to save with; null means
// that the save failed or the GUI thread did not answer.
const std::vector<char>* CVSTEditorConnect::getSaveData()
{
    return callOnGuiThread<const std::vector<char>*>(
        [this]() -> const std::vector<char>* {
            // The host values queued before the save are in what it saves.
            if (m_hostEvents)
                m_hostEvents->drain();
            m_bytes.clear();
            if (!m_connected)
                return &m_bytes;
            if (m_memapi != nullptr) {
                // The edit flag is cleared before the document is written, so it is 0 in memory by
                // then. A host parameter bound to this flag is set to 0 as well, which keeps the
                // host's view in step.
                m_memapi->MAPI_setIndParam(EditFlag::element, EditFlag::kVST, 0, 0, m_memapi->MAPI_dirtyAllFlags(),
                                           IMemAPI::kPostDefault);
                unsigned int flag = 0;
                VstIControllerInterface_vst_kelta_keltb* controller = m_controller;
                if (m_observers && controller != nullptr &&
                    m_observers->findParamId(EditFlag::element, EditFlag::kVST, 0, flag))
                    controller->setVSTManageParameter(flag, 0);
            }
            CompIPersistStream* persistence = m_document ? persistenceOf(*m_document) : nullptr;
            if (persistence == nullptr)
                return &m_bytes;
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            // Declared after the buffer and therefore destroyed before it on each way out.
            std::unique_ptr<ClientIStream, ReleaseStream> stream(new ClientIStream);
            stream->setIODevice(buffer);
            // A failed save gives no state rather than a part of one: the
            // host keeps the last state it had.
            if (persistence->Save(stream.get(), true) != MemAPI_Success)
                return nullptr;
            // Filled only after the whole save has succeeded, so m_bytes never holds part of a
            // document.
            m_bytes.assign(buffer.data().cbegin(), buffer.data().cend());
            return &m_bytes;
        },
        nullptr);
}

// --- Synchronisation ---------------------------------------------------------

int CVSTEditorConnect::startSynchronisation()
{
    VstIControllerInterface_vst_kelta_keltb* controller = m_controller;
    // When the host is not ready for its ports, loadState has left m_autoSyncPending set and the
    // synchronisation can still come through startAutoSync.
    if (m_memapi == nullptr || controller == nullptr || !controller->isHostReadyForSetPort())
        return kFailed;
    // The main editor's window is not known to the bridge: the
    // synchronisation runs without its dialog.
    return m_memapi->MAPI_VSTNoScreenSync();
}

void CVSTEditorConnect::startAutoSync(bool)
{
    postToGuiThread([this] {
        // Applies only to the host type with integration, and only while a synchronisation is
        // owing. The user's preference has the last word: 0 starts nothing.
        if (m_hostType != VSTHostType_vst_kelta_keltb::kHostWithIntegration || !m_autoSyncPending ||
            m_memapi == nullptr || m_memapi->MAPI_prefs() == nullptr)
            return;
        if (m_memapi->MAPI_prefs()->getProperty(PreferenceItem::SynchroniseAtStart).toInt() != 0)
            m_memapi->MAPI_VSTNoScreenSync();
    });
}

void CVSTEditorConnect::reflectionMidiAudioPortPreferences(bool reflect)
{
    postToGuiThread([this, reflect] {
        if (m_memapi != nullptr)
            m_memapi->MAPI_reflectionMidiAudioPortPreferences(reflect);
    });
}

void CVSTEditorConnect::midiChSyncEditorPart(int channel)
{
    // Channels count from 0, so 0 to 15 pass and 16 is ignored.
    if (channel < 0 || channel >= kMidiChannels)
        return;
    postToGuiThread([this, channel] {
        // In mode 0, the one that changeVoice and loadUserVoice switch to, the channel does not
        // move the selected part.
        if (m_memapi == nullptr ||
            m_memapi->MAPI_getIndParam(EditorState::element, EditorState::kMode, 0, false) == 0)
            return;
        // The channel number is used directly as the part number: channel 4 selects part 4, both
        // counted from 0.
        m_memapi->MAPI_setIndParam(kPartSoloElement, kCurrentSelectPart, 0, channel, m_memapi->MAPI_dirtyAllFlags(),
                                   IMemAPI::kPostDefault);
    });
}

void CVSTEditorConnect::setStartMode(bool)
{
    // The argument has no influence; the mode comes from the preferences.
    postToGuiThread([this] {
        if (m_memapi != nullptr && m_memapi->MAPI_prefs() != nullptr)
            m_memapi->MAPI_doModeChange(m_memapi->MAPI_prefs()->getProperty(PreferenceItem::ModeAtStart).toInt());
    });
}

int CVSTEditorConnect::getConnectType()
{
    return callOnGuiThread<int>(
        [this] {
            if (m_memapi == nullptr || m_memapi->MAPI_prefs() == nullptr)
                return 0;
            // The standalone host has a connection preference of its own, so changing it leaves
            // the setting for other hosts alone.
            const int item = m_hostType == VSTHostType_vst_kelta_keltb::kStandaloneHost
                                 ? PreferenceItem::StandaloneConnectionType
                                 : PreferenceItem::ConnectionType;
            return m_memapi->MAPI_prefs()->getProperty(item).toInt();
        },
        0);
}

int CVSTEditorConnect::getInstanceCount()
{
    return callOnGuiThread<int>([this] { return m_document ? m_document->getInstanceCount() : 0; }, 0);
}

bool CVSTEditorConnect::isMyAudioPort(const char* portName)
{
    if (portName == nullptr)
        return false;
    // Copied, since the host's string need not live as long as the lambda.
    const std::string name(portName);
    return callOnGuiThread<bool>(
        [this, name] { return m_memapi != nullptr && m_memapi->MAPI_isMyAudioPort(name.c_str()); }, false);
}

bool CVSTEditorConnect::regularExpComparison(const char* pattern, const char* text)
{
    if (pattern == nullptr || text == nullptr)
        return false;
    // Anchoring makes the pattern cover the whole text: "Port [0-9]" accepts "Port 1" but not
    // "Port 12". An invalid pattern matches nothing. No member is touched, so this runs on the
    // caller's thread.
    const QRegularExpression expression(QRegularExpression::anchoredPattern(QString::fromLatin1(pattern)));
    return expression.isValid() && expression.match(QString::fromLatin1(text)).hasMatch();
}

// --- Voices ------------------------------------------------------------------

const VstIEditorConnect_vst_kelta_keltb::VoiceList* CVSTEditorConnect::getVoiceList()
{
    return callOnGuiThread<const VoiceList*>(
        [this]() -> const VoiceList* {
            // The list is a member, rebuilt by each call, and the returned pointer shows the
            // newest contents. When the voices cannot be read it is empty; null comes back only
            // when the GUI thread does not answer.
            m_voiceList.clear();
            QMap<unsigned, QMap<unsigned, QString>> list;
            if (m_memapi == nullptr || m_memapi->MAPI_getVoiceList(list) != MemAPI_Success)
                return &m_voiceList;
            for (auto bank = list.cbegin(); bank != list.cend(); ++bank)
                for (auto voice = bank->cbegin(); voice != bank->cend(); ++voice)
                    m_voiceList[bank.key()][voice.key()] = voice->toLatin1().toStdString();
            return &m_voiceList;
        },
        nullptr);
}

// Turns an optional name into a result code and fills the buffer. A null buffer is allowed and
// only asks whether the name exists.
int CVSTEditorConnect::copyName(std::optional<QString> name, char* text)
{
    if (!name)
        return kFailed;
    // The name's characters only, no terminating zero: the caller's buffer
    // comes zero-filled, and may be no longer than the name. A name never
    // fills the whole buffer, so that its last byte stays zero.
    if (text != nullptr) {
        const QByteArray bytes = name->toLatin1();
        const auto length = std::min<qsizetype>(bytes.size(), kVoiceNameBufferSize - 1);
        std::memcpy(text, bytes.constData(), size_t(length));
    }
    return kOk;
}

int CVSTEditorConnect::getVoiceCategoryName(unsigned int category, char* text)
{
    // The lambda returns the name, and the copy into the host's buffer happens here on the
    // caller's thread. A lambda that runs late therefore never writes to a buffer the host has
    // given up. The two getters below do the same.
    return copyName(callOnGuiThread<std::optional<QString>>(
                        [this, category]() -> std::optional<QString> {
                            QString name;
                            if (m_memapi == nullptr || m_memapi->MAPI_getVoiceCategoryName(category, &name) != 0)
                                return std::nullopt;
                            return name;
                        },
                        std::nullopt),
                    text);
}

int CVSTEditorConnect::getVoiceSubCategoryName(unsigned int category, unsigned int subCategory, char* text)
{
    return copyName(callOnGuiThread<std::optional<QString>>(
                        [this, category, subCategory]() -> std::optional<QString> {
                            QString name;
                            if (m_memapi == nullptr ||
                                m_memapi->MAPI_getVoiceSubCategoryName(category, subCategory, &name) != 0)
                                return std::nullopt;
                            return name;
                        },
                        std::nullopt),
                    text);
}

int CVSTEditorConnect::getVoiceName(unsigned int bank, unsigned int number, char* text)
{
    return copyName(callOnGuiThread<std::optional<QString>>(
                        [this, bank, number]() -> std::optional<QString> {
                            QString name;
                            if (m_memapi == nullptr || m_memapi->MAPI_getVoiceName(bank, number, &name) != 0)
                                return std::nullopt;
                            return name;
                        },
                        std::nullopt),
                    text);
}

int CVSTEditorConnect::voiceChange(unsigned int bank, unsigned int number)
{
    return callOnGuiThread<int>([this, bank, number] { return changeVoice(bank, number); }, kFailed);
}

int CVSTEditorConnect::changeVoice(unsigned int bank, unsigned int number)
{
    if (m_memapi == nullptr || busy() || !m_connected)
        return kFailed;
    // A bank without bank-select numbers changes nothing, not even the mode.
    unsigned int msb = 0;
    unsigned int lsb = 0;
    if (m_memapi->MAPI_getVoiceMSBLSBFromBank(bank, &msb, &lsb) != MemAPI_Success) {
        tellRefused(QStringLiteral("a voice preset names bank %1, which the instrument does not have").arg(bank));
        return kFailed;
    }
    QMutexLocker lock(&m_mutex);
    // The running synchronisation and library operation end first, and MIDI stays off during the
    // mode and voice change. The instrument gets the result through the synchronisation started at
    // the end.
    m_memapi->MAPI_syncForcedEnd();
    m_memapi->MAPI_cancelLibrary();
    m_memapi->MAPI_setStopSendMidi(true);
    m_memapi->MAPI_doModeChange(0);
    // Read after the mode change, so it is the part selected once mode 0 is in force.
    const int part = m_memapi->MAPI_getIndParam(EditorState::element, EditorState::kSelectPart, 0, false);
    const int result = m_memapi->MAPI_voiceChange(part, msb, lsb, number, false, false);
    m_memapi->MAPI_setStopSendMidi(false);
    m_memapi->MAPI_preventOpenSyncDialog(false);
    startSynchronisation();
    // The caller learns how the voice change went, not the synchronisation, which is started even
    // when the change failed.
    return result;
}

const std::vector<char>* CVSTEditorConnect::getVoiceData(int bank, unsigned int number)
{
    return callOnGuiThread<const std::vector<char>*>(
        [this, bank, number]() -> const std::vector<char>* {
            // Cleared first, so a voice that cannot be read, or has no data, gives an empty vector
            // and not the bytes of an earlier call. getSaveData uses the same vector.
            m_bytes.clear();
            QByteArray data;
            QByteArray related;
            if (m_memapi != nullptr && m_memapi->MAPI_getBankVoiceParam(data, related, bank, int(number)) == 0 &&
                !data.isEmpty())
                m_bytes.assign(data.cbegin(), data.cend());
            return &m_bytes;
        },
        nullptr);
}

void CVSTEditorConnect::loadUserBankData(int bank, unsigned int number, const void* data, unsigned int size)
{
    // Voice data has the same upper bound as a whole state. Size 0 with a pointer passes here and
    // is judged later by userVoiceRefusal.
    if (data == nullptr || size > kMaximumStateSize)
        return;
    const QByteArray voice(static_cast<const char*>(data), int(size));
    runOnGuiThread([this, bank, number, voice] { loadUserVoice(bank, number, voice); });
}

void CVSTEditorConnect::loadUserVoice(int bank, unsigned int number, const QByteArray& data)
{
    if (m_memapi == nullptr || busy() || !m_connected || !m_userVoice)
        return;
    // A voice the part would not take changes nothing: not the mode, not the part's voice.
    if (const QString refused = userVoiceRefusal(bank, data); !refused.isEmpty()) {
        tellRefused(refused);
        return;
    }
    QMutexLocker lock(&m_mutex);
    // The same order as in changeVoice: end what runs, stop MIDI, then change mode and voice.
    m_memapi->MAPI_syncForcedEnd();
    m_memapi->MAPI_cancelLibrary();
    m_memapi->MAPI_setStopSendMidi(true);
    m_memapi->MAPI_doModeChange(0);
    // The final false picks the immediate way, so the answer is known before MIDI is allowed again
    // and no echo has to be awaited.
    const bool loaded =
        m_userVoice->loadUserVoiceData(bank, number, data.constData(), unsigned(data.size()), false);
    m_memapi->MAPI_setStopSendMidi(false);
    m_memapi->MAPI_preventOpenSyncDialog(false);
    // Unlike changeVoice, this starts a synchronisation only when the voice was really stored and
    // loaded.
    if (loaded)
        startSynchronisation();
}

// Gives the reason for a refusal, or an empty string when the voice can be taken. It changes
// nothing and relies on the caller having tested m_memapi.
QString CVSTEditorConnect::userVoiceRefusal(int bank, const QByteArray& data) const
{
    unsigned int msb = 0;
    unsigned int lsb = 0;
    if (bank < 0 || m_memapi->MAPI_getVoiceMSBLSBFromBank(unsigned(bank), &msb, &lsb) != MemAPI_Success)
        return QStringLiteral("a user voice preset names bank %1, which the instrument does not have").arg(bank);
    const int part = m_memapi->MAPI_getIndParam(EditorState::element, EditorState::kSelectPart, 0, false);
    ConsoleJobs_vst_kelta_keltb::JobAssistant* jobs = m_memapi->jobAssistant();
    // Without a job assistant the content cannot be checked, which counts as a refusal.
    if (jobs == nullptr || !jobs->isVoiceContent(part, data.constData(), unsigned(data.size())))
        return QStringLiteral("the %1 bytes of a user voice preset are no voice").arg(data.size());
    return {};
}

// --- Plug-in side ------------------------------------------------------------

void CVSTEditorConnect::setVstEffectInterface(VstIEffectInterface_vst_kelta_keltb* processor)
{
    // The processor is borrowed, not owned. Passing null takes it away, after which writeMidi
    // drops its data.
    m_effect = processor;
}

void CVSTEditorConnect::setVstControllerInterface(VstIControllerInterface_vst_kelta_keltb* controller)
{
    // Borrowed as well. While it is null, host values are dropped and startSynchronisation fails.
    m_controller = controller;
}

void CVSTEditorConnect::setVSTHostType(VSTHostType_vst_kelta_keltb::HostType type)
{
    m_hostType = type;
}

VSTHostType_vst_kelta_keltb::HostType CVSTEditorConnect::getVSTHostType()
{
    // Loaded atomically, as the plug-in may set the type while the GUI thread reads it.
    return static_cast<VSTHostType_vst_kelta_keltb::HostType>(m_hostType.load());
}

void CVSTEditorConnect::hostStateRefused(const char* reason)
{
    if (reason == nullptr)
        return;
    // Converted before the hand-over, so the host's string is no longer needed when the notice is
    // given.
    const QString text = QString::fromUtf8(reason);
    runOnGuiThread([this, text] { tellRefused(text); });
}

void CVSTEditorConnect::tellRefused(const QString& reason)
{
    // The reason has to be a clause without a full stop: "its editor document is spoiled (12
    // bytes)" becomes "The host's state was not loaded: its editor document is spoiled (12
    // bytes)."
    const QString text = QStringLiteral("The host's state was not loaded: %1.").arg(reason);
    std::fprintf(stderr, "%s: %s\n", NS_Utilities_vst_kelta_keltb::ProductTag, text.toLocal8Bit().constData());
    // The line on stderr is written in any case; the notice in the editor needs a memory API with
    // its QObject.
    if (auto* qobject = m_memapi != nullptr ? qobject_cast<J7RQObject_vst_kelta_keltb*>(m_memapi->MAPI_qself())
                                            : nullptr)
        qobject->postNotice(text);
}

// --- Keys, wheel and focus ---------------------------------------------------

void CVSTEditorConnect::setActiveEditor(bool active)
{
    // The widget is looked up when the posted call runs, not when it is posted, so a window closed
    // in between is not touched.
    postToGuiThread([this, active] { setHostFocus(editorWidget(), active); });
}

bool CVSTEditorConnect::sendKeyDownEventToEditor(char character, short virtualKey, short modifiers)
{
    return callOnGuiThread<bool>(
        [character, virtualKey, modifiers] {
            // No widget of this bridge is passed along, unlike for the wheel; the receiver is left
            // to sendHostKeyEvent.
            return sendHostKeyEvent(QEvent::KeyPress, character, virtualKey, modifiers);
        },
        false);
}

bool CVSTEditorConnect::sendKeyUpEventToEditor(char character, short virtualKey, short modifiers)
{
    return callOnGuiThread<bool>(
        [character, virtualKey, modifiers] {
            return sendHostKeyEvent(QEvent::KeyRelease, character, virtualKey, modifiers);
        },
        false);
}

bool CVSTEditorConnect::sendWheelEventToEditor(float distance)
{
    return callOnGuiThread<bool>(
        [this, distance] {
            // The wheel goes to the main widget's parent, the same widget from which findParameter
            // measures its points.
            QWidget* main = editorWidget();
            return sendHostWheelEvent(main != nullptr ? main->parentWidget() : nullptr, distance);
        },
        false);
}

int CVSTEditorConnect::loadEditorFileFromPath(const void* utf16Path)
{
    if (utf16Path == nullptr)
        return kFailed;
    const auto* units = static_cast<const char16_t*>(utf16Path);
    int length = 0;
    // The length is tested before the unit is read, so no more than 4096 units are looked at. A
    // path of 4095 units with its terminator passes; without a zero by then it is refused, not
    // cut.
    while (length < kMaximumPathLength && units[length] != 0)
        ++length;
    if (length == kMaximumPathLength)
        return kFailed;
    const QString path = QString::fromUtf16(units, length);
    return callOnGuiThread<int>(
        [this, path] {
            if (m_hostType != VSTHostType_vst_kelta_keltb::kStandaloneHost ||
                NS_Utilities_vst_kelta_keltb::isActiveModalWidget() || m_memapi == nullptr ||
                editorWidget() == nullptr)
                return kFailed;
            auto* qobject = qobject_cast<J7RQObject_vst_kelta_keltb*>(m_memapi->MAPI_qself());
            MemAPI_vst_kelta_keltb::IClientServices* services = m_memapi->MAPI_cs();
            QMenu* file = nullptr;
            // The File menu acts as the gate: a path from the host is opened only when the menu
            // exists, is enabled and the menu bar is not locked.
            if (qobject == nullptr || services == nullptr ||
                services->CS_menuObject(QCoreApplication::translate("mainEditorAddOn", "&File"), &file) !=
                    MemAPI_Success ||
                file == nullptr || !file->menuAction()->isEnabled() || m_memapi->MAPI_isLockMenuBar())
                return kFailed;
            // The captured path is const inside the lambda, so a local copy is passed on.
            QString opened = path;
            return qobject->postLoadEditorFileFromPath(opened);
        },
        kFailed);
}

} // namespace VstServer_vst_kelta_keltb
