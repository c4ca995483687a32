/*
 * Recognises, orders and merges ports using the expressions that a concrete scheme passes in.
 * Merging maps each of the three port lists from key to index while collecting device names in one
 * common list, then asks portKeys for the two keys of each device and looks them up in the maps.
 * Ordering puts recognised names first and compares device numbers only when both names are
 * recognised. Merged entries hold indices into the lists passed in, so they are valid only while
 * those lists keep their order.
 */
#include "console/ports/PortNameStrategy.h"

namespace Console_vst_kelta_keltb {

namespace {

bool anyMatches(const CPortList& list, const PortPattern& pattern)
{
    for (const CPortData& port : list)
        if (pattern.matchesWhole(port.name))
            return true;
    return false;
}

} // namespace

QHash<QString, int> CPortNameStrategy::getPortNameMap(const CPortList& list, const PortPattern& match,
                                                      const PortPattern& device, QStringList* deviceNames,
                                                      const PortPattern& key)
{
    QHash<QString, int> map;
    for (int i = 0; i < list.size(); ++i) {
        if (!match.matchesWhole(list[i].name))
            continue;
        // In the WDM scheme "2- Orvane KELTA/KELTB-4" becomes the key "2- KELTA/KELTB-4", and
        // below the device name "2- KELTA/KELTB".
        const QString portKey = key.removedFrom(list[i].name);
        map.insert(portKey, i);
        const QString deviceName = device.removedFrom(portKey);
        // The ports of one device all reduce to the same name, and the list may already hold names
        // from an earlier call, so a device is added once, in the order first seen.
        if (!deviceNames->contains(deviceName))
            deviceNames->append(deviceName);
    }
    return map;
}

bool CPortNameStrategy::canMerge(int, const CPortList&, const CPortList&, const CPortList&) const
{
    return false;
}

CMergedPortList CPortNameStrategy::mergePortList(int, const CPortList&, const CPortList&, const CPortList&) const
{
    return {};
}

int CPortNameStrategy::compareMergedPort(const CMergedPortData&, const CMergedPortData&) const
{
    return 0;
}

UsbPortNameStrategy::UsbPortNameStrategy(const UsbSchemeNames& names)
    : m_input(names.input), m_output(names.output), m_key(names.key), m_portNumber(names.portNumber),
      m_merged(names.merged), m_deviceNumber(names.deviceNumber), m_mergedDeviceNumber(names.mergedDeviceNumber),
      m_port1Suffix(names.port1Suffix), m_port4Suffix(names.port4Suffix)
{
}

bool UsbPortNameStrategy::recognises(const QString& name, bool output) const
{
    return (output ? m_output : m_input).matchesWhole(name);
}

bool UsbPortNameStrategy::canMerge(int hostType, const CPortList& inputs, const CPortList& outputs,
                                   const CPortList& vstOuts) const
{
    // One recognised port is enough, so a device with ports missing can still be merged and then
    // be marked incomplete. Host outputs count only for host type 0.
    return anyMatches(inputs, m_input) || anyMatches(outputs, m_output)
        || (hostType == 0 && anyMatches(vstOuts, m_output));
}

CMergedPortList UsbPortNameStrategy::mergePortList(int hostType, const CPortList& inputs, const CPortList& outputs,
                                                   const CPortList& vstOuts) const
{
    QStringList devices;
    // The three calls append to the same `devices`, so a device found only among the outputs still
    // gets an entry.
    const QHash<QString, int> in = getPortNameMap(inputs, m_input, m_portNumber, &devices, m_key);
    const QHash<QString, int> out = getPortNameMap(outputs, m_output, m_portNumber, &devices, m_key);
    const QHash<QString, int> vst = getPortNameMap(vstOuts, m_output, m_portNumber, &devices, m_key);

    const bool standalone = hostType == 1;
    CMergedPortList merged;
    for (const QString& device : devices) {
        const auto [port1, port4] = portKeys(device);
        // The standalone host needs ports 1 and 4 in both directions. Elsewhere port 1's input is
        // not required and its output is looked up among the host's outputs.
        const bool complete = standalone
            ? in.contains(port1) && in.contains(port4) && out.contains(port1) && out.contains(port4)
            : in.contains(port4) && vst.contains(port1) && out.contains(port4);
        // The "! " prefix also stops the name from matching the scheme's expression for merged
        // devices, so compareMergedPort places incomplete devices after complete ones.
        const QString name = complete ? device : QStringLiteral("! ") + device;
        if (standalone)
            merged.append({name, in.value(port1, -1), in.value(port4, -1), out.value(port1, -1), out.value(port4, -1)});
        else
            merged.append({name, -1, in.value(port4, -1), vst.value(port1, -1), out.value(port4, -1)});
    }
    return merged;
}

int UsbPortNameStrategy::compareInputPort(const CPortData& a, const CPortData& b) const
{
    return comparePorts(m_input, a, b);
}

int UsbPortNameStrategy::compareOutputPort(const CPortData& a, const CPortData& b) const
{
    return comparePorts(m_output, a, b);
}

int UsbPortNameStrategy::comparePorts(const PortPattern& recognised, const CPortData& a, const CPortData& b) const
{
    return recognisedFirst(recognised.matchesWhole(a.name), recognised.matchesWhole(b.name), [&] {
        const int na = portDeviceNumber(a.name);
        const int nb = portDeviceNumber(b.name);
        // Device 2 goes before device 10 (2 - 10 = -8), where comparing text would put "10" first.
        // Within one device the names decide, so "Port1" precedes "Port4".
        return na == nb ? QString::compare(a.name, b.name, Qt::CaseSensitive) : na - nb;
    });
}

int UsbPortNameStrategy::compareMergedPort(const CMergedPortData& a, const CMergedPortData& b) const
{
    // Two incomplete devices are both unrecognised and compare as 0, as do two recognised ones
    // with equal numbers.
    return recognisedFirst(m_merged.matchesWhole(a.name), m_merged.matchesWhole(b.name),
                           [&] { return mergedDeviceNumber(a.name) - mergedDeviceNumber(b.name); });
}

int UsbPortNameStrategy::portDeviceNumber(const QString& name) const
{
    return deviceNumberOf(m_deviceNumber, name);
}

int UsbPortNameStrategy::mergedDeviceNumber(const QString& name) const
{
    return deviceNumberOf(m_mergedDeviceNumber, name);
}

QPair<QString, QString> UsbPortNameStrategy::portKeys(const QString& device) const
{
    // Must give the same text that getPortNameMap formed as the key. A scheme whose port number is
    // not at the end of the name has to override this.
    return {device + m_port1Suffix, device + m_port4Suffix};
}

NetworkPortNameStrategy::NetworkPortNameStrategy(const QString& basicName, const QString& deviceNumber)
    : m_basicName(basicName), m_deviceNumber(deviceNumber)
{
}

bool NetworkPortNameStrategy::recognises(const QString& name, bool) const
{
    return m_basicName.matchesWhole(name);
}

int NetworkPortNameStrategy::compareInputPort(const CPortData& a, const CPortData& b) const
{
    return compareBothPort(a, b);
}

int NetworkPortNameStrategy::compareOutputPort(const CPortData& a, const CPortData& b) const
{
    return compareBothPort(a, b);
}

int NetworkPortNameStrategy::compareBothPort(const CPortData& a, const CPortData& b) const
{
    // Unlike USB ports, two recognised names with the same device number compare as 0; their text
    // is not consulted.
    return recognisedFirst(m_basicName.matchesWhole(a.name), m_basicName.matchesWhole(b.name), [&] {
        return deviceNumberOf(m_deviceNumber, a.name) - deviceNumberOf(m_deviceNumber, b.name);
    });
}

} // namespace Console_vst_kelta_keltb
