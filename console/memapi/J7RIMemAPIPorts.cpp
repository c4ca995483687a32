/*
 * Joins the memory API to the editor's MIDI and audio ports. Calls go either to the EditorPorts
 * components, reached through the protocol objects, or to the host's VST connection; both may be
 * absent, and the calls then fail, return null or an empty list, or do nothing. A rescan is
 * requested through requestPortRescan(), which starts a timer on the Qt object or posts an event
 * to get there, while doPortRescan() hands the scan to the port preferences. The adapter answers
 * what the port components ask of the engine and follows a reconfiguration with synchronisation.
 */
#include "console/memapi/J7RMemAPIEngine.h"
#include "console/memapi/J7RPortsAdapter.h"

#include "console/host/VstIVstConnect.h"
#include "console/memapi/J7RBulkSync.h"
#include "console/memapi/WaitingMemAPIList.h"
#include "console/ports/EditorPorts.h"
#include "console/qobject/J7RQObject.h"

#include "framework/appserver/CAppServer.h"
#include "framework/appserver/TMarshallEvent.h"
#include "framework/memapi/IClientServices.h"
#include "framework/memapi/IPrefsQuery.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/utilities/GuiThread.h"

#include <mutex>

using namespace MemAPI_vst_kelta_keltb;
using Console_vst_kelta_keltb::EditorPorts;
using QtOptServer_vst_kelta_keltb::CAppServer;
using QtOptServer_vst_kelta_keltb::TMarshallEvent;

namespace {

// Whether a rescan that connected the editor port opens the synchronisation dialog automatically.
constexpr int kAutoSyncItem = 566;

// Entry point of the event posted by requestPortRescan(). It finds its way from the bare QObject
// back to the memory API; a target of another class or one without a memory API ends the request
// silently.
void portRescan_bridge(QObject* target)
{
    auto* object = qobject_cast<J7RQObject*>(target);
    // Requests again instead of scanning here: once the main thread runs this, the second request
    // takes the timer branch.
    if (auto* memapi = object != nullptr ? J7RIMemAPI::of(object->memoryApi()) : nullptr)
        memapi->engine().requestPortRescan();
}

} // namespace

bool J7RMemAPIEngine_vst_kelta_keltb::PortsAdapter::isAudioPortConnectNecessaryHost() const
{
    VstIVstConnect_vst_kelta_keltb* connect = m_memapi.m_vstConnect;
    // Without a VST connection the answer is true, so an unknown host is treated as one that needs
    // the audio port connected.
    return connect == nullptr || connect->isAudioPortConnectNecessaryHost();
}

int J7RMemAPIEngine_vst_kelta_keltb::PortsAdapter::getIndParam(short element, short param, short channel) const
{
    return m_memapi.currentValue(element, param, channel);
}

void J7RMemAPIEngine_vst_kelta_keltb::PortsAdapter::setIndParam(short element, short param, short channel, int value)
{
    m_memapi.setValue(element, param, channel, value);
}

void J7RMemAPIEngine_vst_kelta_keltb::PortsAdapter::wakeFirstWaiting()
{
    // Takes one waiting instance and requests a rescan for it; the scan does not run inside this
    // call but follows from that instance's timer or posted event.
    if (J7RIMemAPI* next = ConsoleProcess_vst_kelta_keltb::takeFirstWaiting())
        next->engine().requestPortRescan();
}

void J7RMemAPIEngine_vst_kelta_keltb::PortsAdapter::portsReconfigured()
{
    // The signal goes out before the synchronisation below and does not depend on client services,
    // which may be missing.
    if (m_memapi.m_qObject != nullptr)
        emit m_memapi.m_qObject->portReconfigured();
    IClientServices* services = m_memapi.clientServices();
    if (services == nullptr)
        return;
    QWidget* widget = nullptr;
    // A result of 0 is success, but the widget is tested as well: a successful call that yields no
    // widget still takes the branch without a screen.
    if (services->CS_mainWidget(&widget) == 0 && widget != nullptr) {
        IPrefsQuery* prefs = m_memapi.prefs();
        // Any non-zero number counts as on; missing preferences or text count as off. Off does not
        // skip the call below, it only makes its first argument false.
        bool const automatic = prefs != nullptr && prefs->getProperty(kAutoSyncItem).toInt() != 0;
        m_memapi.m_bulkSync->gate().openSyncDialog(automatic, true, true);
    } else {
        m_memapi.m_bulkSync->hostHooks().VSTNoScreenSync();
    }
}

Console_vst_kelta_keltb::EditorPortsHost& J7RMemAPIEngine_vst_kelta_keltb::portsHost() const
{
    return *m_portsHost;
}

EditorPorts* J7RMemAPIEngine_vst_kelta_keltb::ports() const
{
    // Null while there are no protocol objects, so callers have to test the result each time.
    return m_protocol != nullptr ? m_protocol->ports() : nullptr;
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_setPortsFromPreferences()
{
    return MAPI_setPortsFromPreferences(false);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_setPortsFromPreferences(bool reservedTest)
{
    return m_engine->setPortsFromPreferences(reservedTest);
}

int J7RMemAPIEngine_vst_kelta_keltb::setPortsFromPreferences(bool reservedTest)
{
    EditorPorts* components = ports();
    return components != nullptr ? components->preferences().setPortsFromPreferences(reservedTest) : MemAPI_Failure;
}

Console_vst_kelta_keltb::IMidiPortNameManager* J7RIMemAPI_vst_kelta_keltb::MAPI_getMidiPortNameManager() const
{
    EditorPorts* components = m_engine->ports();
    // Points into the port components and is valid no longer than they are; callers must not keep
    // it across their removal.
    return components != nullptr ? &components->nameManager() : nullptr;
}

bool J7RIMemAPI_vst_kelta_keltb::MAPI_portPrefsAutoSettting()
{
    EditorPorts* components = m_engine->ports();
    // False can mean that there are no port components yet, not just that the setting is off.
    return components != nullptr && components->preferences().portPrefsAutoSettting();
}

void J7RIMemAPI_vst_kelta_keltb::MAPI_releaseMidiPort()
{
    m_engine->releaseMidiPorts();
}

void J7RMemAPIEngine_vst_kelta_keltb::releaseMidiPorts()
{
    // One process-wide mutex covers both the release and the removal from the list, so no other
    // holder of it sees an instance that is listed but has already given up its port.
    std::lock_guard lock(ConsoleProcess_vst_kelta_keltb::portMutex());
    if (m_protocol != nullptr)
        m_protocol->releaseMidiPort();
    // Done even without protocol objects, so an instance that never had a port leaves the list
    // too.
    removeFromGlMemAPIList();
}

const VSTiAudioPort_vst_kelta_keltb::AudioPortList* J7RIMemAPI_vst_kelta_keltb::MAPI_getAudioPortList() const
{
    return m_engine->audioPortList();
}

const VSTiAudioPort_vst_kelta_keltb::AudioPortList* J7RMemAPIEngine_vst_kelta_keltb::audioPortList() const
{
    return m_vstConnect != nullptr ? m_vstConnect->getAudioPortList() : nullptr;
}

QList<VSTiAudioPort_vst_kelta_keltb::AudioPortInfo>
J7RIMemAPI_vst_kelta_keltb::MAPI_getSortedAudioPortList(const AudioPortList* list) const
{
    EditorPorts* components = m_engine->ports();
    return components != nullptr ? components->audioPorts().getSortedAudioPortList(list) : QList<AudioPortInfo>();
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getAudioPortAutoSetList(QList<AudioPortInfo> sorted,
                                                             Console_vst_kelta_keltb::AudioPortSlots* inputs) const
{
    EditorPorts* components = m_engine->ports();
    return components != nullptr ? components->audioPorts().getAudioPortAutoSetList(sorted, inputs) : MemAPI_Failure;
}

void J7RIMemAPI_vst_kelta_keltb::MAPI_setAudioPort(const char* const* ports)
{
    m_engine->setAudioPortList(ports);
}

void J7RMemAPIEngine_vst_kelta_keltb::setAudioPortList(const char* const* ports)
{
    // Without a connection the list is dropped, not remembered for later; setMidiOutPort() treats
    // its identifier in the same way.
    if (m_vstConnect != nullptr)
        m_vstConnect->setAudioPortList(ports);
}

const VSTiMidiPort_vst_kelta_keltb::MidiOutPortList*
J7RIMemAPI_vst_kelta_keltb::MAPI_getMidiOutPortList() const
{
    return m_engine->midiOutPortList();
}

const VSTiMidiPort_vst_kelta_keltb::MidiOutPortList* J7RMemAPIEngine_vst_kelta_keltb::midiOutPortList() const
{
    return m_vstConnect != nullptr ? m_vstConnect->getMidiOutPortList() : nullptr;
}

void J7RIMemAPI_vst_kelta_keltb::MAPI_setMidiOutPort(const char* identifier)
{
    m_engine->setMidiOutPort(identifier);
}

void J7RMemAPIEngine_vst_kelta_keltb::setMidiOutPort(const char* identifier)
{
    if (m_vstConnect != nullptr)
        m_vstConnect->setMidiOutPort(identifier);
}

void J7RIMemAPI_vst_kelta_keltb::MAPI_reflectionMidiAudioPortPreferences(bool automatic)
{
    if (EditorPorts* components = m_engine->ports())
        components->preferences().reflectionMidiAudioPortPreferences(automatic);
}

void J7RIMemAPI_vst_kelta_keltb::MAPI_takePortsForNewService()
{
    if (EditorPorts* components = m_engine->ports())
        components->preferences().takePortsForNewService();
}

bool J7RIMemAPI_vst_kelta_keltb::MAPI_isAudioPortConnection() const
{
    EditorPorts* components = m_engine->ports();
    return components != nullptr && components->isAudioPortConnection();
}

bool J7RIMemAPI_vst_kelta_keltb::MAPI_isMyAudioPort(const char* name) const
{
    return Console_vst_kelta_keltb::isMyAudioPort(name);
}

bool J7RIMemAPI_vst_kelta_keltb::MAPI_isEditorPortConnection() const
{
    return m_engine->isEditorPortConnection();
}

bool J7RMemAPIEngine_vst_kelta_keltb::isEditorPortConnection() const
{
    return m_protocol != nullptr && m_protocol->isEditorPortConnection();
}

void J7RIMemAPI_vst_kelta_keltb::MAPI_portRescan()
{
    m_engine->requestPortRescan();
}

void J7RMemAPIEngine_vst_kelta_keltb::requestPortRescan()
{
    // The Qt object is both the timer's owner and the event's target, so without it the request is
    // dropped.
    if (m_qObject == nullptr)
        return;
    // Qt timers have to be started in the thread of their object. On the main thread the timer
    // starts at once; from another thread an event is posted that repeats the request through
    // portRescan_bridge().
    if (NS_Utilities_vst_kelta_keltb::mainThreadRunning())
        m_qObject->startPortRescanTimer();
    else
        CAppServer::post(new TMarshallEvent(m_qObject, &portRescan_bridge));
}

void J7RIMemAPI_vst_kelta_keltb::MAPI_doPortRescan()
{
    m_engine->doPortRescan();
}

void J7RMemAPIEngine_vst_kelta_keltb::doPortRescan()
{
    if (EditorPorts* components = ports())
        components->preferences().doPortRescan();
}

int J7RMemAPIEngine_vst_kelta_keltb::getAudioInputPortFromIdentifier(const J7RIMemAPI_vst_kelta_keltb::AudioPortList* list,
                                                                const QString& identifier) const
{
    return Console_vst_kelta_keltb::getAudioInputPortFromIdentifier(list, identifier);
}
