/*
 * Gives the platform's ports lasting identities by matching their identifier texts with lists kept
 * in the user's settings. init() fills one map for each direction with stored or new identities,
 * the lookups read only these maps, and Release() stores what is new and deletes the object.
 * init() relies on functions that the subclass implements, so it must be called after construction
 * and not from this class's constructor.
 */
#include "framework/transport/UniIMIDIPortAccessor.h"

#include "framework/transport/PortMapValue.h"
#include "framework/transport/StoredPortLists.h"
#include "framework/utilities/SettingsFiles.h"


#include <algorithm>

namespace Transport_vst_kelta_keltb {

UniIMIDIPortAccessor::UniIMIDIPortAccessor(const QString& organisation, const QString& application)
    : m_organisation(organisation), m_application(application)
{
}

UniIMIDIPortAccessor::~UniIMIDIPortAccessor() = default;

void UniIMIDIPortAccessor::init()
{
    fill(false);
    fill(true);
}

void UniIMIDIPortAccessor::fill(bool output)
{
    const NS_Utilities_vst_kelta_keltb::UserSettings settings(m_organisation, m_application);
    StoredPortLists stored = StoredPortLists::read(settings, output);
    TMIDIPortMap& map = output ? m_outputs : m_inputs;
    const int count = getNumberOfPlugs(output);
    for (int i = 0; i < count; ++i) {
        const QString identifier = identifierForIndex(i, output);
        // A port with an empty identifier is not looked up and gets a new identity each time.
        const QUuid identity = identifier.isEmpty() ? QUuid() : stored.take(identifier);
        // Numbers start at 1 while the platform's index starts at 0.
        map.insert(identity.isNull() ? QUuid::createUuid() : identity, PortMapValue::make(i + 1, identifier));
    }
}

void UniIMIDIPortAccessor::Release()
{
    // Both directions are stored before the delete; the maps handed out by plugs() end with the
    // object.
    store(false);
    store(true);
    delete this;
}

void UniIMIDIPortAccessor::store(bool output) const
{
    NS_Utilities_vst_kelta_keltb::UserSettings settings(m_organisation, m_application);
    // Read afresh and not kept from fill(), so the new ports are appended to the lists as they
    // stand now.
    StoredPortLists stored = StoredPortLists::read(settings, output);
    const TMIDIPortMap& map = output ? m_outputs : m_inputs;
    // In port order, so that ports of one identifier take their identities
    // back in that order next time.
    QList<QUuid> identities = map.keys();
    std::stable_sort(identities.begin(), identities.end(), [&map](const QUuid& a, const QUuid& b) {
        return PortMapValue::parse(map.value(a)).number < PortMapValue::parse(map.value(b)).number;
    });
    bool appended = false;
    for (const QUuid& identity : identities) {
        const QString value = map.value(identity);
        // A port that vanished while it was named has no identifier to keep.
        if (PortMapValue::parse(value).name.isEmpty() || stored.contains(identity))
            continue;
        // Everything after the first semicolon is stored: "2;A;B" gives number 2 and the text
        // "A;B".
        stored.append(PortMapValue::parse(value).number, value.section(QLatin1Char(';'), 1), identity);
        appended = true;
    }
    // With nothing new the settings are left untouched.
    if (appended)
        stored.write(settings);
}

QUuid UniIMIDIPortAccessor::portIdentity(const QString& name, bool) const
{
    for (const TMIDIPortMap* map : {&m_inputs, &m_outputs})
        for (auto it = map->cbegin(); it != map->cend(); ++it)
            if (!name.isEmpty() && PortMapValue::parse(it.value()).name == name)
                return it.key();
    return {};
}

QString UniIMIDIPortAccessor::portName(const QUuid& id) const
{
    // Answers the whole map value with its number, as in "1;C", and not the bare identifier that
    // portIdentity() compares.
    if (m_inputs.contains(id))
        return m_inputs.value(id);
    if (m_outputs.contains(id))
        return m_outputs.value(id);
    return QString::fromLatin1(unknownPortName);
}

int UniIMIDIPortAccessor::numberOfPlugs(bool output) const
{
    return int(plugs(output)->size());
}

const TMIDIPortMap* UniIMIDIPortAccessor::plugs(bool output) const
{
    return output ? &m_outputs : &m_inputs;
}

} // namespace Transport_vst_kelta_keltb
