/*
 * Turns stored port choices into open ports and keeps the process's registry informed, so that
 * instances do not choose each other's ports. With automatic choice, portPrefsAutoSettting may
 * first write a free device into the preferences; the setting methods then read them back, let
 * validPort correct outdated identities, and select the ports on the proxies or in the host.
 * portChange and vstPortChange record the selection in the registry. Its mutex is locked again by
 * nested calls on the same thread, as from the automatic choice into isUsingReservedPort, so it
 * has to be recursive.
 */
#include "console/ports/MidiPortPreferences.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/ports/PortData.h"
#include "console/ports/PortPattern.h"

#include "framework/transport/IMIDIPortAccessor.h"

#include <mutex>

namespace Console_vst_kelta_keltb {

namespace {

constexpr int kNoPreferences = int(0x80000008);

namespace EditFlag = ConsoleAddresses_vst_kelta_keltb::EditFlag;
namespace SystemParam8 = ConsoleAddresses_vst_kelta_keltb::Block::SystemParam8;

// Matches names that begin with an exclamation mark and a blank, such as "! KELTA"; the automatic
// choice passes over such merged devices.
const PortPattern& incompletePortName()
{
    static const PortPattern pattern(QStringLiteral("^! .*"));
    return pattern;
}

// A port of a merged device: its name and identity, null when missing.
struct DevicePort {
    QString name;
    QUuid guid;
    QString identifier;
};

// The memory API's lock, held for a scope.
class MemAPIHold {
public:
    explicit MemAPIHold(MidiPortPreferencesHost& host) : m_host(host) { m_host.lockMemAPI(true); }
    ~MemAPIHold() { m_host.lockMemAPI(false); }
    // A copy would release the lock a second time.
    MemAPIHold(const MemAPIHold&) = delete;
    MemAPIHold& operator=(const MemAPIHold&) = delete;

private:
    MidiPortPreferencesHost& m_host;
};

} // namespace

// The preference items of one kind of host. The MIDI port's items of kind 2
// are used where the kind item holds 2.
struct MidiPortPreferences::Items {
    int kind;
    int midiIn, midiOut, midiInName, midiOutName;      // standalone host
    int midiIn2, midiOut2, midiInName2, midiOutName2;  // standalone host, kind 2
    int dawOut, dawOutName, dawOut2, dawOutName2;       // other hosts
    int editorIn, editorOut, editorInName, editorOutName;
    int deviceName;
    int deviceNumber2;
};

// The tables are filled by position, so their order has to follow the members of Items: editorIn
// is 574 in the standalone host and 522 elsewhere. A 0 marks an item this kind of host does not
// use. As 0 is also the device number's item, such a member must not be read or written in the
// wrong kind of host.
const MidiPortPreferences::Items& MidiPortPreferences::items() const
{
    // kind, MIDI port, MIDI port of kind 2, DAW output, editor port, device name, device number of kind 2
    static const Items standaloneItems{573, 569, 570, 571, 572, 582, 583, 584, 585, 0,  0,
                                       0,   0,   574, 575, 576, 577, 578, 579};
    static const Items otherItems{521, 0,   0,  0,   0,   0,   0,   0,   0,   558,
                                  12,  559, 535, 522, 523, 524, 525, 526, 527};
    return standalone() ? standaloneItems : otherItems;
}

MidiPortPreferences::MidiPortPreferences(MidiPortPreferencesHost& host, IMidiPortNameManager& manager,
                                         HostAudioPorts& audio, PortRegistry& registry)
    : m_host(host), m_manager(manager), m_audio(audio), m_registry(registry)
{
}

bool MidiPortPreferences::standalone() const
{
    return m_host.vstHostType() == 1;
}

// Text that is no GUID gives the null GUID. The preferences are not tested for null here, so
// callers have to do that first.
QUuid MidiPortPreferences::guidItem(int item) const
{
    return QUuid(m_host.prefs()->getProperty(item).toString());
}

int MidiPortPreferences::setPortsFromPreferences(bool reservedTest)
{
    const MemAPIHold hold(m_host);
    PortPreferences* prefs = m_host.prefs();
    if (!prefs)
        return kNoPreferences;
    // The results of both steps are dropped: the 0 returned below tells only that there were
    // preferences, not that ports were opened.
    setMIDIPortsFromPref(reservedTest);
    setEditorPortsFromPref(reservedTest);
    m_host.setIndParam(SystemParam8::element, SystemParam8::kDeviceNumber, 0,
                       int(prefs->getProperty(kDeviceNumberItem).toUInt()));
    return 0;
}

// Example: GUID A is stored, and the port of the stored name now has GUID B. getValidPortGUID
// gives B, which is written to `item` and returned. If the reserved test finds B taken, the null
// GUID is returned before the write, so A stays stored.
QUuid MidiPortPreferences::validPort(const QUuid& stored, int nameItem, bool output, int item, bool reservedTest)
{
    PortPreferences* prefs = m_host.prefs();
    const QUuid valid = m_manager.getValidPortGUID(stored, prefs->getProperty(nameItem).toString(), output);
    if (valid.isNull())
        return stored; // gone for now: handed on as stored, the preference kept
    if (reservedTest && m_registry.takenByOthers(valid, this))
        return QUuid(); // another instance holds it: no port, the stored choice kept
    if (valid != stored)
        prefs->setProperty(item, valid.toString());
    return valid;
}

// In the standalone host both directions of proxy 0 are selected by GUID. In other hosts there is
// only an output, which the host routes by identifier, and proxy 0 is left alone.
int MidiPortPreferences::setMIDIPortsFromPref(bool reservedTest)
{
    PortPreferences* prefs = m_host.prefs();
    if (!prefs)
        return kNoPreferences;
    const Items& it = items();
    const bool kind2 = prefs->getProperty(it.kind).toInt() == 2;
    if (!standalone()) {
        const int item = kind2 ? it.dawOut2 : it.dawOut;
        QString identifier = prefs->getProperty(item).toString();
        const QString valid = m_manager.getValidVSTOutPortIdentifier(
            identifier, prefs->getProperty(kind2 ? it.dawOutName2 : it.dawOutName).toString());
        // When no current port fits, the stored identifier goes to the host unchanged and without
        // the reserved test.
        if (!valid.isEmpty()) {
            if (reservedTest && m_registry.takenByOthers(valid, this)) {
                identifier.clear(); // no port, the stored choice kept
            } else if (valid != identifier) {
                identifier = valid;
                prefs->setProperty(item, identifier);
            }
        }
        // The byte array is a temporary, so the pointer is valid only until this statement ends.
        m_host.setMidiOutPort(identifier.isEmpty() ? "" : identifier.toLocal8Bit().constData());
        vstPortChange(identifier);
        return 0;
    }
    MidiPortProxy* proxy = m_host.portProxy(0);
    if (!proxy)
        return kNoPreferences;
    QUuid pair[2] = {prefs->getGUID(false), prefs->getGUID(true)};
    pair[0] = validPort(pair[0], kind2 ? it.midiInName2 : it.midiInName, false, kind2 ? it.midiIn2 : it.midiIn,
                        reservedTest);
    pair[1] = validPort(pair[1], kind2 ? it.midiOutName2 : it.midiOutName, true, kind2 ? it.midiOut2 : it.midiOut,
                        reservedTest);
    const int result = proxy->selectPorts(pair, 0);
    portChange(pair, 0);
    return result;
}

// An instance without both editor ports joins the waiting list, from which another instance's
// releaseMidiPort can wake it. The proxy is asked after selectPorts, so what counts is the ports
// that are open, not those requested.
int MidiPortPreferences::setEditorPortsFromPref(bool reservedTest)
{
    MidiPortProxy* proxy = m_host.portProxy(1);
    if (!proxy || !m_host.prefs())
        return kNoPreferences;
    const Items& it = items();
    QUuid pair[2] = {guidItem(it.editorIn), guidItem(it.editorOut)};
    pair[0] = validPort(pair[0], it.editorInName, false, it.editorIn, reservedTest);
    pair[1] = validPort(pair[1], it.editorOutName, true, it.editorOut, reservedTest);
    proxy->selectPorts(pair, 1);
    portChange(pair, 1);
    if (isEditorPortConnection())
        m_host.removeFromWaitingList();
    else
        m_host.addToWaitingList();
    return 0;
}

// The registry is given the former port along with the new one, so m_currentPorts may be
// overwritten only after select, and under the same lock.
void MidiPortPreferences::portChange(const QUuid* ports, int proxy)
{
    std::lock_guard lock(m_registry.mutex());
    for (int direction = 0; direction < 2; ++direction) {
        m_registry.select(this, m_currentPorts[proxy][direction], ports[direction]);
        m_currentPorts[proxy][direction] = ports[direction];
    }
}

void MidiPortPreferences::vstPortChange(const QString& identifier)
{
    std::lock_guard lock(m_registry.mutex());
    m_registry.select(this, m_currentVstOutPort, identifier);
    m_currentVstOutPort = identifier;
}

// The order matters: the ports are given back before another instance is woken to look for them,
// and this one leaves the waiting list first so that it does not wake itself.
void MidiPortPreferences::releaseMidiPort()
{
    std::lock_guard lock(m_registry.mutex());
    m_registry.release(this);
    m_host.removeFromWaitingList();
    m_host.wakeFirstWaiting();
}

bool MidiPortPreferences::isEditorPortConnection() const
{
    const MidiPortProxy* proxy = m_host.portProxy(1);
    return proxy && !proxy->portIdentity(0).isNull() && !proxy->portIdentity(1).isNull();
}

// Decides whether the stored ports stand or a free device replaces them. If ports are stored and
// the registry reports none held by others, the search runs only for a fresh document with kAll at
// 0 whose editor ports are gone. Otherwise it runs at once and can overwrite a stored choice. A
// search that finds nothing leaves the preferences as they were and gives false.
bool MidiPortPreferences::portPrefsAutoSettting()
{
    m_host.lockMemAPI(true);
    m_manager.renew();
    bool result = false;
    if (m_host.prefs()) {
        std::lock_guard lock(m_registry.mutex());
        if (!m_registry.heldByOthers(this) && portPrefsAlreadySet()) {
            // The user's own choice stands, unless a fresh, unedited document
            // finds its editor ports gone.
            if (m_host.isFreshDocument() && m_host.getIndParam(EditFlag::element, EditFlag::kAll, 0) == 0)
                result = !isUserPrefsPort() && portPrefsAutoSettting_USB();
        } else {
            result = portPrefsAutoSettting_USB();
        }
    }
    m_host.lockMemAPI(false);
    return result;
}

// For kind 2 only the MIDI port and the device number count. Otherwise a single stored editor port
// is enough, even without a MIDI port.
bool MidiPortPreferences::portPrefsAlreadySet() const
{
    const PortPreferences* prefs = m_host.prefs();
    if (!prefs)
        return false;
    const Items& it = items();
    const bool kind2 = prefs->getProperty(it.kind).toInt() == 2;
    const auto set = [this](int item) { return !guidItem(item).isNull(); };
    if (kind2 && standalone())
        return set(it.midiIn2) || set(it.midiOut2) || prefs->getProperty(it.deviceNumber2).toULongLong() != 0;
    if (kind2)
        return prefs->getProperty(it.deviceNumber2).toULongLong() != 0
            || !prefs->getProperty(it.dawOut2).toString().isEmpty();
    if (standalone())
        return !prefs->getGUID(false).isNull() || !prefs->getGUID(true).isNull() || set(it.editorIn)
            || set(it.editorOut);
    return !prefs->getProperty(it.dawOut).toString().isEmpty() || set(it.editorIn) || set(it.editorOut);
}

// Looks for each editor port by GUID in the MIDI service's enumeration, then by its stored name;
// both ports have to be found. Without an accessor the answer is false, which lets
// portPrefsAutoSettting go on to its search.
bool MidiPortPreferences::isUserPrefsPort() const
{
    const MidiPortProxy* proxy = m_host.portProxy(0);
    const Transport_vst_kelta_keltb::IMIDIPortAccessor* accessor = proxy ? proxy->portAccessor() : nullptr;
    const PortPreferences* prefs = m_host.prefs();
    if (!accessor || !prefs)
        return false;
    const Items& it = items();
    const QString unknown = QString::fromLatin1(Transport_vst_kelta_keltb::unknownPortName);
    const auto present = [&](int item, int nameItem, bool output) {
        return accessor->portName(guidItem(item)) != unknown
            || !findPortGUID(prefs->getProperty(nameItem).toString(), output).isNull();
    };
    return present(it.editorIn, it.editorInName, false) && present(it.editorOut, it.editorOutName, true);
}

// Compares with the short names exactly; of several equal names the first wins. "Not Assigned" is
// found at index 0 but yields the null GUID, as if missing.
QUuid MidiPortPreferences::findPortGUID(const QString& name, bool output) const
{
    const qsizetype index = m_manager.getPortNameList(output).indexOf(name);
    return index < 0 ? QUuid() : m_manager.getPortGUID(int(index), output);
}

QString MidiPortPreferences::findVSTOutPortIdentifier(const QString& name) const
{
    const qsizetype index = m_manager.getVSTOutPortNameList().indexOf(name);
    return index < 0 ? QString() : m_manager.getVSTOutPortIdentifier(int(index));
}

// In the standalone host `identifier` is ignored; in other hosts port 1 is judged by `identifier`
// alone, and input1 and output1 are ignored.
bool MidiPortPreferences::isUsingReservedPort(const QUuid& input1, const QUuid& input4, const QUuid& output1,
                                              const QUuid& output4, const QString& identifier) const
{
    std::lock_guard lock(m_registry.mutex());
    const auto taken = [this](const QUuid& port) { return m_registry.takenByOthers(port, this); };
    if (standalone())
        return !taken(input1) && !taken(input4) && !taken(output1) && !taken(output4);
    return !m_registry.takenByOthers(identifier, this) && !taken(input4) && !taken(output4);
}

// Stores and reserves the first merged device whose ports are free. The lock spans the test and
// the reservation; otherwise two instances could both find the same device free.
bool MidiPortPreferences::portPrefsAutoSettting_USB()
{
    PortPreferences* prefs = m_host.prefs();
    if (!prefs)
        return false;
    std::lock_guard lock(m_registry.mutex());
    const QStringList devices = m_manager.getMergedPortNameList();
    const QStringList inputs = m_manager.getPortNameList(false);
    const QStringList outputs = m_manager.getPortNameList(true);
    const QStringList dawOutputs = m_manager.getVSTOutPortNameList();
    const bool alone = standalone();
    // An index of -1, for a port the device lacks, gives an empty DevicePort, which is tested and
    // stored like the others.
    const auto systemPort = [&](int index, bool output) {
        const QStringList& names = output ? outputs : inputs;
        if (index < 0 || index >= names.size())
            return DevicePort{};
        return DevicePort{names[index], m_manager.getPortGUID(index, output), {}};
    };
    for (int i = 0; i < devices.size(); ++i) {
        if (devices[i] == kNotAssignedPortName || incompletePortName().matchesWhole(devices[i]))
            continue;
        const DevicePort in1 = alone ? systemPort(m_manager.getInputPort1FromMergedPort(i), false) : DevicePort{};
        const DevicePort in4 = systemPort(m_manager.getInputPort4FromMergedPort(i), false);
        const DevicePort out4 = systemPort(m_manager.getOutputPort4FromMergedPort(i), true);
        // This index counts in the system outputs in the standalone host but in the host's MIDI
        // outputs elsewhere, so it has to be looked up in the matching list.
        const int out1Index = m_manager.getOutputPort1FromMergedPort(i);
        DevicePort out1;
        if (alone)
            out1 = systemPort(out1Index, true);
        else if (out1Index >= 0 && out1Index < dawOutputs.size())
            out1 = {dawOutputs[out1Index], {}, m_manager.getVSTOutPortIdentifier(out1Index)};
        if (!isUsingReservedPort(in1.guid, in4.guid, out1.guid, out4.guid, out1.identifier))
            continue;

        const Items& it = items();
        // With 2 left here, later reads would use the second set of items and miss the ports
        // written below.
        prefs->setProperty(it.kind, 0);
        if (alone) {
            prefs->setProperty(it.midiIn, in1.guid.toString());
            prefs->setProperty(it.midiInName, in1.name);
            prefs->setProperty(it.midiOut, out1.guid.toString());
            prefs->setProperty(it.midiOutName, out1.name);
            m_registry.reserve(this, in1.guid);
            m_registry.reserve(this, out1.guid);
        } else {
            prefs->setProperty(it.dawOutName, out1.name);
            prefs->setProperty(it.dawOut, out1.identifier);
            m_registry.reserve(this, out1.identifier);
        }
        prefs->setProperty(it.editorIn, in4.guid.toString());
        prefs->setProperty(it.editorInName, in4.name);
        prefs->setProperty(it.editorOut, out4.guid.toString());
        prefs->setProperty(it.editorOutName, out4.name);
        prefs->setProperty(it.deviceName, devices[i]);
        m_registry.reserve(this, in4.guid);
        m_registry.reserve(this, out4.guid);
        return true;
    }
    return false;
}

// The automatic choice has to come before the edit flags are cleared, since portPrefsAutoSettting
// reads kAll to see whether the document was edited.
void MidiPortPreferences::reflectionMidiAudioPortPreferences(bool automatic)
{
    bool chosen = false;
    if (automatic)
        chosen = portPrefsAutoSettting();
    else
        m_manager.renew();
    m_host.setIndParam(EditFlag::element, EditFlag::kAll, 0, 0);
    m_host.setIndParam(EditFlag::element, EditFlag::kMulti, 0, 0);
    // Ports just chosen are reserved for this instance: no reserved test.
    setPortsFromPreferences(automatic && !chosen);
    m_audio.reflectPreferences(chosen);
}

// The inner block ends the hold on the memory API's lock before the audio ports are handled.
// portPrefsAutoSettting has already released its own hold by then.
void MidiPortPreferences::takePortsForNewService()
{
    const bool chosen = portPrefsAutoSettting();
    {
        const MemAPIHold hold(m_host);
        if (m_host.prefs() == nullptr)
            return;
        // Ports just chosen are reserved for this instance: no reserved test.
        setMIDIPortsFromPref(!chosen);
        setEditorPortsFromPref(!chosen);
    }
    m_audio.reflectPreferences(chosen);
}

// The reload comes first so that the newly read choices are applied. Passing false means neither
// an automatic choice nor the reserved test, so a port left out earlier because another instance
// held it is selected now.
void MidiPortPreferences::doPortRescan()
{
    PortPreferences* prefs = m_host.prefs();
    if (m_host.isClosingDown() || !prefs)
        return;
    prefs->reload();
    reflectionMidiAudioPortPreferences(false);
    if (isEditorPortConnection())
        m_host.portsReconfigured();
}

} // namespace Console_vst_kelta_keltb
