/*
 * Collects the MIDI ports of the system and of the plug-in host and answers queries for their
 * names, identities and positions. A renew reads the raw records, builds the unsorted lists, sorts
 * each by the USB and by the network strategies, and merges the ports into devices. The queries
 * only read these lists, so a position is valid just for the order it came from and until the next
 * renew. Strategies compare and merge by instrument names, while the port lists keep the names the
 * system gave.
 */
#include "console/ports/CMidiPortNameManager.h"

#include "console/ports/InstrumentPortName.h"

#include "framework/transport/TMIDITransport.h"
#include "framework/utilities/WideString.h"

#include <QByteArray>

#include <cstdlib>

namespace Console_vst_kelta_keltb {

using Transport_vst_kelta_keltb::TMIDIPortList;
using Transport_vst_kelta_keltb::TMIDITransport;

namespace {

// Finds a name that carries the maker's name twice. Captures 1 and 3 are the optional number
// prefixes such as "2- ", captures 2 and 4 the text after each maker's name. The pattern is built
// once, on first use.
const PortPattern& portRepeatNameRemove()
{
    static const PortPattern pattern(QStringLiteral(
        "^([0-9]+- )?O[Rr][Vv][Aa][Nn][Ee] (.+) ([0-9]+- )?O[Rr][Vv][Aa][Nn][Ee] (.+)$"));
    return pattern;
}

// Capture 1 keeps the number prefix, so that two devices of the same model stay distinct: "2-
// Orvane XY" gives "2- " and "XY".
const PortPattern& portOrvaneNameRemove()
{
    static const PortPattern pattern(QStringLiteral("^([0-9]+- )?O[Rr][Vv][Aa][Nn][Ee] (.+)$"));
    return pattern;
}

// Names of the form "ORVANE USB IN 0-1" are kept whole; otherwise the maker's name would be cut
// off and "USB IN 0-1" would remain. Unlike the two patterns above, this one accepts capitals
// only.
const PortPattern& portOrvaneNameRemoveExclude()
{
    static const PortPattern pattern(QStringLiteral("^ORVANE USB ((IN)|(OUT)) [0-9]+-[1-4]$"));
    return pattern;
}

// Its guid and identifier are null, so a lookup of a null guid or an empty identifier finds this
// entry.
const CPortData kNotAssignedPort{kNotAssignedPortName, QUuid(), QString()};

// The shared bubble sort of the port and device lists. A consistent order
// needs fewer passes than entries; the bound keeps an inconsistent one finite.
template <typename List, typename Compare>
List sortedByStrategies(const List& list, const PortNameStrategies& strategies, Compare compare)
{
    List copy = list;
    // The first entry never moves, so it takes three entries before there are two to compare.
    if (copy.size() < 3)
        return copy;
    bool swapped = true;
    for (qsizetype pass = 0; swapped && pass < copy.size(); ++pass) {
        swapped = false;
        // Starts at 1 to keep the unassigned entry in front, whatever the strategies would say
        // about it.
        for (qsizetype j = 1; j + 1 < copy.size(); ++j) {
            // The first strategy with an opinion decides the pair; later ones are asked only on a
            // tie. If all answer 0 the neighbours stay as they are, so equal ports keep their
            // system order.
            for (const CPortNameStrategy* strategy : strategies) {
                const int order = compare(*strategy, copy[j], copy[j + 1]);
                if (order == 0)
                    continue;
                if (order > 0) {
                    copy.swapItemsAt(j, j + 1);
                    swapped = true;
                }
                break;
            }
        }
    }
    return copy;
}

// The ports under the instrument's own names (instrumentPortName), which the
// strategies know, in the same places.
CPortList underInstrumentNames(const CPortList& list)
{
    CPortList named = list;
    for (CPortData& port : named)
        port.name = instrumentPortName(port.name);
    return named;
}

// The ports in the order the strategies give them by their instrument names.
template <typename Compare>
CPortList sortedPorts(const CPortList& list, const PortNameStrategies& strategies, Compare compare)
{
    // Positions are sorted instead of ports, so that the comparison sees the instrument names and
    // the result keeps the original ones. If the strategies want the last of three first, the
    // order 0, 1, 2 becomes 0, 2, 1 and the ports follow it.
    const CPortList named = underInstrumentNames(list);
    QList<qsizetype> order;
    for (qsizetype i = 0; i < list.size(); ++i)
        order.append(i);
    order = sortedByStrategies(order, strategies, [&](const CPortNameStrategy& s, qsizetype a, qsizetype b) {
        return compare(s, named[a], named[b]);
    });
    CPortList sorted;
    for (qsizetype i : order)
        sorted.append(list[i]);
    return sorted;
}

QUuid guidAt(const CPortList& list, int index)
{
    // A position of -1, as a failed lookup returns it, gives a null guid, the same answer as for
    // the unassigned entry.
    return index >= 0 && index < list.size() ? list[index].guid : QUuid();
}

QString identifierAt(const CPortList& list, int index)
{
    return index >= 0 && index < list.size() ? list[index].identifier : QString();
}

int indexOfGuid(const CPortList& list, const QUuid& guid)
{
    for (int i = 0; i < list.size(); ++i)
        if (list[i].guid == guid)
            return i;
    return -1;
}

int indexOfIdentifier(const CPortList& list, const QString& identifier)
{
    for (int i = 0; i < list.size(); ++i)
        if (list[i].identifier == identifier)
            return i;
    return -1;
}

int indexOfName(const CPortList& list, const QString& name)
{
    // The first match wins when several ports share a name.
    for (int i = 0; i < list.size(); ++i)
        if (list[i].name == name)
            return i;
    return -1;
}

// The names and the array come from the C heap and belong to this class. Resetting the count and
// the pointer makes a second release do nothing, which matters because both renew and the
// destructor release.
void releaseRecords(TMIDIPortList& records)
{
    for (uint32_t i = 0; i < records.count; ++i)
        std::free(records.entries[i].name);
    std::free(records.entries);
    records = {0, nullptr};
}

} // namespace

// Only the strategies are set up here; ports are not read until renew is called.
CMidiPortNameManager::CMidiPortNameManager(const PortNameHost& host)
    : m_host(host), m_usbStrategies(usbPortNameStrategies()), m_networkStrategies(networkPortNameStrategies())
{
}

CMidiPortNameManager::~CMidiPortNameManager()
{
    portRelease();
}

void CMidiPortNameManager::portRelease()
{
    releaseRecords(m_inputPortRecords);
    releaseRecords(m_outputPortRecords);
}

void CMidiPortNameManager::renew()
{
    Transport_vst_kelta_keltb::IMIDIPortAccessor* accessor = m_host.portAccessor();
    // Leaves before the release, so without an accessor the earlier records and lists stay usable.
    if (!accessor)
        return;
    // The old records must be freed before the transport fills the same structures, or their
    // memory would be lost.
    portRelease();
    TMIDITransport::MIDIPorts(accessor, false, &m_inputPortRecords);
    TMIDITransport::MIDIPorts(accessor, true, &m_outputPortRecords);

    const int hostType = m_host.vstHostType();
    m_inputPorts = systemPorts(m_inputPortRecords, QStringLiteral("<[Inp]>"));
    m_outputPorts = systemPorts(m_outputPortRecords, QStringLiteral("<[Out]>"));
    m_vstOutPorts = hostOutPorts();
    // Has to happen before the sorting, which leaves place 0 alone; without this entry the first
    // real port would be stuck there.
    for (CPortList* list : {&m_inputPorts, &m_outputPorts, &m_vstOutPorts})
        list->prepend(kNotAssignedPort);

    m_usbSortedInputPorts = createSortInputPortList(m_inputPorts, m_usbStrategies);
    m_usbSortedOutputPorts = createSortOutputPortList(m_outputPorts, m_usbStrategies);
    m_usbSortedVstOutPorts = createSortOutputPortList(m_vstOutPorts, m_usbStrategies);
    m_fenlinkSortedInputPorts = createSortInputPortList(m_inputPorts, m_networkStrategies);
    m_fenlinkSortedOutputPorts = createSortOutputPortList(m_outputPorts, m_networkStrategies);
    m_fenlinkSortedVstOutPorts = createSortOutputPortList(m_vstOutPorts, m_networkStrategies);

    const CPortList inputs = underInstrumentNames(m_inputPorts);
    const CPortList outputs = underInstrumentNames(m_outputPorts);
    const CPortList vstOuts = underInstrumentNames(m_vstOutPorts);
    // Merging works on the unsorted lists, already with the unassigned entry in front. Every USB
    // strategy that can merge for this host type adds its devices; the network strategies take no
    // part.
    CMergedPortList merged;
    for (const CPortNameStrategy* strategy : m_usbStrategies)
        if (strategy->canMerge(hostType, inputs, outputs, vstOuts))
            merged.append(strategy->mergePortList(hostType, inputs, outputs, vstOuts));
    // The zeros match place 0 of the unsorted lists, where the unassigned entry stands.
    merged.prepend({kNotAssignedPortName, 0, 0, 0, 0});
    m_mergedPorts = createSortMergedPortList(merged, m_usbStrategies);
}

CPortList CMidiPortNameManager::systemPorts(const TMIDIPortList& records, const QString& marker) const
{
    CPortList ports;
    for (uint32_t i = 0; i < records.count; ++i) {
        const auto& record = records.entries[i];
        const unsigned short* wide = record.name;
        // The length is measured by hand because the record holds 16-bit units that need not match
        // the platform's wchar_t.
        QString name = wide ? QString::fromUtf16(reinterpret_cast<const char16_t*>(wide),
                                                 NS_Utilities_vst_kelta_keltb::wideStrLen(wide))
                            : QString();
        // Takes out each occurrence of the direction marker: "<[Inp]>Port A" becomes "Port A". A
        // name made of nothing else ends up empty and is skipped below.
        name.remove(marker, Qt::CaseSensitive);
        if (name.isEmpty())
            continue; // a nameless port cannot be offered; the ports behind it can
        // The 16 bytes are read in stored order as big-endian, so a guid to be compared with these
        // has to be built the same way.
        const QByteArray bytes(reinterpret_cast<const char*>(&record.identity), 16);
        ports.append({name, QUuid::fromRfc4122(bytes), QString()});
    }
    return ports;
}

CPortList CMidiPortNameManager::hostOutPorts() const
{
    // Host ports get a null guid and are told apart by their identifier alone, which is copied by
    // length with one character per byte. If the host offers no list the result is empty.
    CPortList ports;
    if (const VSTiMidiPort_vst_kelta_keltb::MidiOutPortList* host = m_host.midiOutPortList())
        for (const VSTiMidiPort_vst_kelta_keltb::MidiOutPortInfo& port : *host)
            ports.append({QString::fromStdString(port.name), QUuid(),
                          QString::fromLatin1(port.identifier.data(), qsizetype(port.identifier.size()))});
    return ports;
}

CPortList CMidiPortNameManager::createSortInputPortList(const CPortList& list, const PortNameStrategies& strategies)
{
    return sortedPorts(list, strategies, [](const CPortNameStrategy& s, const CPortData& a, const CPortData& b) {
        return s.compareInputPort(a, b);
    });
}

CPortList CMidiPortNameManager::createSortOutputPortList(const CPortList& list,
                                                         const PortNameStrategies& strategies)
{
    return sortedPorts(list, strategies, [](const CPortNameStrategy& s, const CPortData& a, const CPortData& b) {
        return s.compareOutputPort(a, b);
    });
}

CMergedPortList CMidiPortNameManager::createSortMergedPortList(const CMergedPortList& list,
                                                               const PortNameStrategies& strategies)
{
    // Sorted directly, since the merged entries were built from lists that already carry the
    // instrument names.
    return sortedByStrategies(list, strategies,
                              [](const CPortNameStrategy& s, const CMergedPortData& a, const CMergedPortData& b) {
                                  return s.compareMergedPort(a, b);
                              });
}

// One short name per name in the same order, so a position in the short list is also valid for the
// real names.
QStringList CMidiPortNameManager::shortNames(const QStringList& names) const
{
    QStringList result;
    result.reserve(names.size());
    for (const QString& name : names)
        result.append(getPortShortName(name));
    return result;
}

QStringList CMidiPortNameManager::getMergedPortNameList() const
{
    return m_mergedPorts.getNameList();
}

QStringList CMidiPortNameManager::getRealPortNameList(bool output) const
{
    return (output ? m_outputPorts : m_inputPorts).getNameList();
}

QStringList CMidiPortNameManager::getPortNameList(bool output) const
{
    return shortNames(getRealPortNameList(output));
}

// Positions in this list belong to the lookups from the USB sorted list; with the unsorted ones
// they may pick another port.
QStringList CMidiPortNameManager::getUSBSortedRealPortNameList(bool output) const
{
    return (output ? m_usbSortedOutputPorts : m_usbSortedInputPorts).getNameList();
}

QStringList CMidiPortNameManager::getUSBSortedPortNameList(bool output) const
{
    return shortNames(getUSBSortedRealPortNameList(output));
}

QStringList CMidiPortNameManager::getFENLINKSortedRealPortNameList(bool output) const
{
    return (output ? m_fenlinkSortedOutputPorts : m_fenlinkSortedInputPorts).getNameList();
}

QStringList CMidiPortNameManager::getFENLINKSortedPortNameList(bool output) const
{
    return shortNames(getFENLINKSortedRealPortNameList(output));
}

QStringList CMidiPortNameManager::getVSTOutRealPortNameList() const
{
    return m_vstOutPorts.getNameList();
}

QStringList CMidiPortNameManager::getVSTOutPortNameList() const
{
    return shortNames(getVSTOutRealPortNameList());
}

QStringList CMidiPortNameManager::getUSBSortedVSTOutRealPortNameList() const
{
    return m_usbSortedVstOutPorts.getNameList();
}

QStringList CMidiPortNameManager::getUSBSortedVSTOutPortNameList() const
{
    return shortNames(getUSBSortedVSTOutRealPortNameList());
}

QStringList CMidiPortNameManager::getFENLINKSortedVSTOutRealPortNameList() const
{
    return m_fenlinkSortedVstOutPorts.getNameList();
}

QStringList CMidiPortNameManager::getFENLINKSortedVSTOutPortNameList() const
{
    return shortNames(getFENLINKSortedVSTOutRealPortNameList());
}

// The pointer leads into the merged list and is good only until renew replaces it. Null means the
// position is out of range.
const CMergedPortData* CMidiPortNameManager::merged(int index) const
{
    return index >= 0 && index < m_mergedPorts.size() ? &m_mergedPorts[index] : nullptr;
}

int CMidiPortNameManager::getInputPort1FromMergedPort(int index) const
{
    // Only host type 1 gets an input port 1; for other types even a valid device answers -1. The
    // three getters below make no such distinction.
    if (m_host.vstHostType() != 1)
        return -1;
    const CMergedPortData* device = merged(index);
    return device ? device->inputPort1 : -1;
}

int CMidiPortNameManager::getInputPort4FromMergedPort(int index) const
{
    const CMergedPortData* device = merged(index);
    return device ? device->inputPort4 : -1;
}

int CMidiPortNameManager::getOutputPort1FromMergedPort(int index) const
{
    const CMergedPortData* device = merged(index);
    return device ? device->outputPort1 : -1;
}

int CMidiPortNameManager::getOutputPort4FromMergedPort(int index) const
{
    const CMergedPortData* device = merged(index);
    return device ? device->outputPort4 : -1;
}

QString CMidiPortNameManager::getPortShortName(const QString& name) const
{
    QString shortName = name;
    // Folds a doubled name first: "Orvane XY Orvane XY Port1" has the captures "XY" and "XY
    // Port1", the second starts with the first, and "XY Port1" remains. Differing number prefixes
    // or unrelated texts leave the name as it is.
    const QRegularExpressionMatch repeated = portRepeatNameRemove().search(shortName);
    if (repeated.hasMatch() && repeated.captured(1) == repeated.captured(3)
        && repeated.captured(4).startsWith(repeated.captured(2), Qt::CaseSensitive))
        shortName = repeated.captured(1) + repeated.captured(4);
    // Tested on the folded name, so a name that takes the excluded form only after folding is kept
    // whole too.
    if (!portOrvaneNameRemoveExclude().matchesWhole(shortName)) {
        const QRegularExpressionMatch maker = portOrvaneNameRemove().search(shortName);
        if (maker.hasMatch())
            shortName = maker.captured(1) + maker.captured(2);
    }
    return shortName;
}

// Finds a port again from a saved guid and name. A guid still present wins; otherwise the full
// system name, not the short one, decides, and a port found neither way gives a null guid. A null
// guid matches the unassigned entry and so stays null without its name being tried.
QUuid CMidiPortNameManager::getValidPortGUID(const QUuid& guid, const QString& name, bool output) const
{
    const CPortList& ports = output ? m_outputPorts : m_inputPorts;
    if (indexOfGuid(ports, guid) >= 0)
        return guid;
    const int named = indexOfName(ports, name);
    return named >= 0 ? ports[named].guid : QUuid();
}

// Works like the guid version, with the identifier in place of the guid: an empty one matches the
// unassigned entry and is returned empty.
QString CMidiPortNameManager::getValidVSTOutPortIdentifier(const QString& identifier, const QString& name) const
{
    if (indexOfIdentifier(m_vstOutPorts, identifier) >= 0)
        return identifier;
    const int named = indexOfName(m_vstOutPorts, name);
    return named >= 0 ? m_vstOutPorts[named].identifier : QString();
}

QUuid CMidiPortNameManager::getPortGUID(int index, bool output) const
{
    return guidAt(output ? m_outputPorts : m_inputPorts, index);
}

QUuid CMidiPortNameManager::getPortGUIDFromUSBSortedList(int index, bool output) const
{
    return guidAt(output ? m_usbSortedOutputPorts : m_usbSortedInputPorts, index);
}

QUuid CMidiPortNameManager::getPortGUIDFromFENLINKSortedList(int index, bool output) const
{
    return guidAt(output ? m_fenlinkSortedOutputPorts : m_fenlinkSortedInputPorts, index);
}

QString CMidiPortNameManager::getVSTOutPortIdentifier(int index) const
{
    return identifierAt(m_vstOutPorts, index);
}

QString CMidiPortNameManager::getVSTOutPortIdentifierFromUSBSortedList(int index) const
{
    return identifierAt(m_usbSortedVstOutPorts, index);
}

QString CMidiPortNameManager::getVSTOutPortIdentifierFromFENLINKSortedList(int index) const
{
    return identifierAt(m_fenlinkSortedVstOutPorts, index);
}

// Answers 0 for a null guid, which is the unassigned entry, and -1 for a guid that no port has.
int CMidiPortNameManager::getPortIndex(const QUuid& guid, bool output) const
{
    return indexOfGuid(output ? m_outputPorts : m_inputPorts, guid);
}

int CMidiPortNameManager::getPortIndexFromUSBSortedList(const QUuid& guid, bool output) const
{
    return indexOfGuid(output ? m_usbSortedOutputPorts : m_usbSortedInputPorts, guid);
}

int CMidiPortNameManager::getPortIndexFromFENLINKSortedList(const QUuid& guid, bool output) const
{
    return indexOfGuid(output ? m_fenlinkSortedOutputPorts : m_fenlinkSortedInputPorts, guid);
}

// Host ports all share the null guid, so only the identifier can find them.
int CMidiPortNameManager::getVSTOutPortIndex(const QString& identifier) const
{
    return indexOfIdentifier(m_vstOutPorts, identifier);
}

int CMidiPortNameManager::getVSTOutPortIndexFromUSBSortedList(const QString& identifier) const
{
    return indexOfIdentifier(m_usbSortedVstOutPorts, identifier);
}

// The same identifier can stand at different places in the three orders, so the result fits only
// the lists sorted by the network strategies.
int CMidiPortNameManager::getVSTOutPortIndexFromFENLINKSortedList(const QString& identifier) const
{
    return indexOfIdentifier(m_fenlinkSortedVstOutPorts, identifier);
}

} // namespace Console_vst_kelta_keltb
