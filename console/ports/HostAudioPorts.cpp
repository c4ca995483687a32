/*
 * Orders the host's audio input ports, matches stored identifiers to them and assigns the
 * plug-in's four inputs. Names are parsed into device and port number, which drive both the sort
 * and the automatic choice. reflectPreferences resolves the stored items, may replace them with a
 * choice made from the sorted list and stored back, then passes four texts to the host. The
 * automatic choice depends on the sorted list's layout: the "Not Assigned" entry first, then the
 * instrument's ports.
 */
#include "console/ports/HostAudioPorts.h"

#include "console/ports/PortData.h"
#include "console/ports/PortPattern.h"

namespace Console_vst_kelta_keltb {

using VSTiAudioPort_vst_kelta_keltb::AudioPortInfo;
using VSTiAudioPort_vst_kelta_keltb::AudioPortList;

namespace {

// Negative as an int, so it cannot be mistaken for the results 0 and 1.
constexpr int kNoPreferences = int(0x80000008);

const PortPattern& productAudioPortName()
{
    // The device number is group 3 in a leading "2- " or group 5 in a trailing " (2)"; the port
    // number is group 7. Changing the groups means changing ProductAudioPort too.
    static const PortPattern pattern(QStringLiteral(
        "^((([0-9]+)- )?Orvane KELTA\\/KELTB|Orvane KELTA\\/KELTB( \\(([0-9]+)\\))?) (- |Port)?([0-9]+)$"));
    return pattern;
}

// In both tables the position is the sort rank as well as the input slot: "3" and "1" belong to
// slot 0, "4" and "2" to slot 1.
const QStringList kAudioPortNumberTable{QStringLiteral("3"), QStringLiteral("4")};
const QStringList kAudioPort2ndNumberTable{QStringLiteral("1"), QStringLiteral("2")};

// An instrument's audio port by name: its device and port number.
struct ProductAudioPort {
    bool matches = false;
    int device = 1;
    QString port;

    explicit ProductAudioPort(const QString& name)
    {
        if (!productAudioPortName().matchesWhole(name))
            return;
        const QRegularExpressionMatch match = productAudioPortName().search(name);
        matches = true;
        const QString number = !match.captured(3).isEmpty() ? match.captured(3) : match.captured(5);
        // A name without a device number counts as device 1.
        device = number.isEmpty() ? 1 : number.toInt();
        port = match.captured(7);
    }
};

QString fromLocal(const std::string& text)
{
    return QString::fromLocal8Bit(text.data(), qsizetype(text.size()));
}

AudioPortInfo notAssignedAudioPort()
{
    // Name and identifier are the same text, which lets connectInputs recognise the entry by its
    // identifier.
    const std::string text = kNotAssignedPortName.toStdString();
    return {text, text};
}

// The last section after "|", a trailing " - <n>" read as " <n>".
QString identifierKey(const QString& identifier)
{
    // For example, "a|Out - 3" gives "Out 3". A text ending in "|" gives an empty key, which the
    // lookup rejects.
    static const QRegularExpression numbered(QStringLiteral(" - ([0-9]+)$"));
    return identifier.section(QLatin1Char('|'), -1).replace(numbered, QStringLiteral(" \\1"));
}

} // namespace

int compareAudioPort(const QString& a, const QString& b)
{
    const ProductAudioPort pa(a), pb(b);
    if (!pa.matches)
        return pb.matches ? 1 : 0;
    if (!pb.matches)
        return -1;
    if (pa.device != pb.device)
        return pa.device - pb.device;
    int orderA = int(kAudioPortNumberTable.indexOf(pa.port));
    int orderB = int(kAudioPortNumberTable.indexOf(pb.port));
    orderA = orderA < 0 ? 2 : orderA;
    orderB = orderB < 0 ? 2 : orderB;
    // The second table counts only when neither port is 3 or 4. Port 4 against port 1 gives 1 - 2
    // = -1, so 4 comes first; port 1 against port 2 falls through to 0 - 1 = -1.
    if (orderA == 2 && orderB == 2) {
        orderA = int(kAudioPort2ndNumberTable.indexOf(pa.port));
        orderB = int(kAudioPort2ndNumberTable.indexOf(pb.port));
        orderA = orderA < 0 ? 2 : orderA;
        orderB = orderB < 0 ? 2 : orderB;
    }
    return orderA - orderB;
}

bool isMyAudioPort(const char* name)
{
    return name && productAudioPortName().matchesWhole(QString::fromLocal8Bit(name));
}

int getAudioInputPortFromIdentifier(const AudioPortList* list, const QString& identifier)
{
    if (!list)
        return -1;
    // The whole list is searched for the exact identifier first, so an exact match late in the
    // list beats an earlier one by key.
    const QByteArray exact = identifier.toLocal8Bit();
    for (size_t i = 0; i < list->size(); ++i)
        if (QByteArray::fromStdString((*list)[i].identifier) == exact)
            return int(i);
    const QString key = identifierKey(identifier);
    if (key.isEmpty())
        return -1;
    // If several ports share the key, the first in host order wins.
    for (size_t i = 0; i < list->size(); ++i)
        if (identifierKey(fromLocal((*list)[i].identifier)) == key)
            return int(i);
    return -1;
}

HostAudioPorts::HostAudioPorts(HostAudioPortsHost& host) : m_host(host) {}

QList<AudioPortInfo> HostAudioPorts::getSortedAudioPortList(const AudioPortList* list) const
{
    if (!list)
        return {};
    QList<AudioPortInfo> sorted(list->begin(), list->end());
    bool swapped = true;
    // Only a result above 0 swaps, so equal ports keep the host's order. Ports 1, 4, 3 of one
    // device become 4, 3, 1 after the first pass and 3, 4, 1 after the second.
    for (qsizetype pass = 0; swapped && pass <= sorted.size(); ++pass) {
        swapped = false;
        for (qsizetype j = 0; j + 1 < sorted.size(); ++j)
            if (compareAudioPort(fromLocal(sorted[j].name), fromLocal(sorted[j + 1].name)) > 0) {
                sorted.swapItemsAt(j, j + 1);
                swapped = true;
            }
    }
    // Added after the sort, because as an unmatched name it would otherwise end up behind the
    // instrument's ports.
    sorted.prepend(notAssignedAudioPort());
    return sorted;
}

int HostAudioPorts::getAudioPortAutoSetList(const QList<AudioPortInfo>& sorted, AudioPortSlots* inputs) const
{
    if (sorted.size() < 2 || !m_host.prefs())
        return kNoPreferences;
    // If the first port is not the instrument's, this is the default 1 and the loop below stops at
    // once with result 1.
    const int device = ProductAudioPort(fromLocal(sorted[1].name)).device;
    inputs->fill(sorted[0]);
    // A slot is free while it still holds the identifier of entry 0, so that entry's identifier
    // must differ from those of the real ports.
    const auto unassigned = [&](int k) { return (*inputs)[k].identifier == sorted[0].identifier; };
    // Slots 0 and 1 take the port numbers of `table`, where still free.
    const auto place = [&](const AudioPortInfo& record, const QString& port, const QStringList& table) {
        for (int k = 0; k < 2; ++k)
            if (unassigned(k) && port == table[k]) {
                (*inputs)[k] = record;
                return true;
            }
        return false;
    };
    int result = 1;
    for (qsizetype i = 1; i < sorted.size(); ++i) {
        const ProductAudioPort port(fromLocal(sorted[i].name));
        // The sort puts the instrument's ports first, so none can follow an unmatched name.
        if (!port.matches)
            break;
        if (port.device != device)
            continue;
        // Ports 3 and 4 arrive first and so have precedence. With ports 3, 1 and 2, port 3 takes
        // slot 0, port 1 finds it taken and port 2 takes slot 1.
        if (place(sorted[i], port.port, kAudioPortNumberTable) || place(sorted[i], port.port, kAudioPort2ndNumberTable))
            result = 0;
    }
    return result;
}

bool HostAudioPorts::isAudioPortConnection() const
{
    if (m_host.hasHostConnection() && !m_host.isAudioPortConnectNecessaryHost())
        return true;
    const AudioPortList* list = m_host.audioPortList();
    PortPreferences* prefs = m_host.prefs();
    if (!list || !prefs)
        return false;
    for (int item = kFirstInputItem; item <= kLastConnectionItem; ++item) {
        const std::string stored = prefs->getProperty(item).toString().toLocal8Bit().toStdString();
        // Compares exact identifiers only, without the fallback to the key that storedInputs uses.
        for (const AudioPortInfo& port : *list)
            if (port.identifier == stored)
                return true;
    }
    return false;
}

HostAudioPorts::InputIdentifiers HostAudioPorts::storedInputs(const AudioPortList& list,
                                                              const PortPreferences& prefs)
{
    InputIdentifiers identifiers;
    for (int k = 0; k < 4; ++k) {
        const QString stored = prefs.getProperty(kFirstInputItem + k).toString();
        const int index = stored.isEmpty() ? -1 : getAudioInputPortFromIdentifier(&list, stored);
        // Takes the host's current identifier, not the stored text, since the two may differ after
        // a match by key.
        if (index >= 0)
            identifiers[k] = list[index].identifier;
    }
    return identifiers;
}

void HostAudioPorts::connectInputs(const InputIdentifiers& identifiers)
{
    const std::string notAssigned = kNotAssignedPortName.toStdString();
    const char* texts[4];
    // The pointers borrow from identifiers and are valid only as long as it lives.
    for (int k = 0; k < 4; ++k)
        texts[k] = identifiers[k] == notAssigned ? "" : identifiers[k].c_str();
    m_host.setAudioPortList(texts);
}

void HostAudioPorts::reflectPreferences(bool chosen)
{
    PortPreferences* prefs = m_host.prefs();
    const AudioPortList* list = m_host.audioPortList();
    if (!prefs || !list)
        return;
    // Any text counts as stored, even "Not Assigned" or a port that is gone, so such a choice is
    // not replaced unless chosen is set.
    bool stored = false;
    for (int k = 0; k < 4; ++k)
        stored = stored || !prefs->getProperty(kFirstInputItem + k).toString().isEmpty();
    InputIdentifiers identifiers = storedInputs(*list, *prefs);
    if (!list->empty() && (chosen || !stored)) {
        AudioPortSlots inputs;
        const int result = getAudioPortAutoSetList(getSortedAudioPortList(list), &inputs);
        // Any other result leaves inputs unfilled, so the identifiers resolved above stay. Result
        // 1 is stored too, as "Not Assigned" in all four items.
        if (result == 0 || result == 1)
            for (int k = 0; k < 4; ++k) {
                identifiers[k] = inputs[k].identifier;
                prefs->setProperty(kFirstInputItem + k, fromLocal(identifiers[k]));
            }
    }
    // Also reached with an empty port list, where all four inputs go to the host as "".
    connectInputs(identifiers);
}

void HostAudioPorts::connectStoredInputs()
{
    PortPreferences* prefs = m_host.prefs();
    const AudioPortList* list = m_host.audioPortList();
    // The items are only read, so one naming a port that is gone keeps its text and can match
    // again when the port returns.
    if (prefs && list)
        connectInputs(storedInputs(*list, *prefs));
}

} // namespace Console_vst_kelta_keltb
