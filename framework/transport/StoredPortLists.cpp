/*
 * Reads two parallel lists from the settings, checks them as a pair and hands out the stored
 * identities by port identifier. read() fills both the stored form, which write() puts back, and
 * the free entries, which take() uses up. append() extends the stored form only, so take() on the
 * same object does not hand out an appended port.
 */
#include "framework/transport/StoredPortLists.h"

#include "framework/transport/PortMapValue.h"

#include <QSettings>

namespace Transport_vst_kelta_keltb {

QString StoredPortLists::namesKey(bool output)
{
    return output ? QStringLiteral("/preferences/SystemPorts/Output/portNames")
                  : QStringLiteral("/preferences/SystemPorts/Input/portNames");
}

QString StoredPortLists::idsKey(bool output)
{
    return output ? QStringLiteral("/preferences/SystemPorts/Output/portIds")
                  : QStringLiteral("/preferences/SystemPorts/Input/portIds");
}

QString StoredPortLists::marker(bool output)
{
    return output ? QStringLiteral("<[Out]>") : QStringLiteral("<[Inp]>");
}

StoredPortLists StoredPortLists::read(const QSettings& settings, bool output)
{
    StoredPortLists lists(output);
    const QStringList names = settings.value(namesKey(output)).toStringList();
    const QStringList ids = settings.value(idsKey(output)).toStringList();
    // Names and identities belong together by position, so with unequal lengths no pair can be
    // relied on.
    if (names.size() != ids.size())
        return lists;
    QStringList identifiers;
    QList<QUuid> identities;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QUuid identity = QUuid::fromString(ids[i]);
        // The identifier is all after the number, so a ';' in a device name stays in it.
        const qsizetype semicolon = names[i].indexOf(QLatin1Char(';'));
        // For inputs, "2;Synth;A<[Inp]>" gives "Synth;A" once the marker is cut off below.
        QString identifier = semicolon >= 0 ? names[i].mid(semicolon + 1) : QString();
        if (identifier.endsWith(marker(output)))
            identifier.chop(marker(output).size());
        if (identity.isNull() || identifier.isEmpty())
            return lists;
        identifiers.append(identifier);
        identities.append(identity);
    }
    // Set only after every entry has passed, so that an early return leaves all the lists empty
    // and not half filled.
    lists.m_names = names;
    lists.m_ids = ids;
    lists.m_freeIdentifiers = identifiers;
    lists.m_freeIdentities = identities;
    return lists;
}

void StoredPortLists::write(QSettings& settings) const
{
    // A value set, even to what the store holds, has the store saved and
    // synced to the disk again: unchanged lists, as at every start with the
    // same ports, are not set.
    if (settings.value(namesKey(m_output)).toStringList() != m_names)
        settings.setValue(namesKey(m_output), m_names);
    if (settings.value(idsKey(m_output)).toStringList() != m_ids)
        settings.setValue(idsKey(m_output), m_ids);
}

QUuid StoredPortLists::take(const QString& identifier)
{
    const qsizetype at = m_freeIdentifiers.indexOf(identifier);
    if (at < 0)
        return {};
    // Removed from both lists at the same position, which keeps the remaining pairs aligned.
    m_freeIdentifiers.removeAt(at);
    return m_freeIdentities.takeAt(at);
}

void StoredPortLists::append(int number, const QString& identifier, const QUuid& identity)
{
    // For an output, number 3 and "Synth" are stored as "3;Synth<[Out]>".
    m_names.append(PortMapValue::make(number, identifier) + marker(m_output));
    m_ids.append(identity.toString());
}

bool StoredPortLists::contains(const QUuid& identity) const
{
    return m_ids.contains(identity.toString());
}

} // namespace Transport_vst_kelta_keltb
