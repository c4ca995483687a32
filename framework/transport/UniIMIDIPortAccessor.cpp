#include "framework/transport/UniIMIDIPortAccessor.h"

#include "framework/transport/PortMapValue.h"

#include <QSettings>
#include <QStringList>

namespace Transport_vst_kelta_keltb {

namespace {

QString namesKey(bool output)
{
    return output ? QStringLiteral("/preferences/SystemPorts/Output/portNames")
                  : QStringLiteral("/preferences/SystemPorts/Input/portNames");
}

QString idsKey(bool output)
{
    return output ? QStringLiteral("/preferences/SystemPorts/Output/portIds")
                  : QStringLiteral("/preferences/SystemPorts/Input/portIds");
}

} // namespace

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
    const QSettings settings(QSettings::UserScope, m_organisation, m_application);
    const QStringList names = settings.value(namesKey(output)).toStringList();
    const QStringList ids = settings.value(idsKey(output)).toStringList();
    TMIDIPortMap& map = output ? m_outputs : m_inputs;
    const int count = getNumberOfPlugs(output);
    for (int i = 0; i < count; ++i) {
        const QString value = PortMapValue::make(i + 1, identifierForIndex(i, output));
        const qsizetype stored = names.indexOf(value);
        // A stored name beyond the end of its ids list has no identity.
        const QUuid identity = stored >= 0 && stored < ids.size() ? QUuid::fromString(ids[stored]) : QUuid();
        map.insert(identity.isNull() ? QUuid::createUuid() : identity, value);
    }
}

void UniIMIDIPortAccessor::Release()
{
    store(false);
    store(true);
    delete this;
}

void UniIMIDIPortAccessor::store(bool output) const
{
    QSettings settings(QSettings::UserScope, m_organisation, m_application);
    QStringList names = settings.value(namesKey(output)).toStringList();
    QStringList ids = settings.value(idsKey(output)).toStringList();
    const TMIDIPortMap& map = output ? m_outputs : m_inputs;
    const qsizetype before = ids.size();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QString id = it.key().toString();
        if (!ids.contains(id)) {
            names.append(it.value());
            ids.append(id);
        }
    }
    if (ids.size() == before)
        return;
    settings.setValue(namesKey(output), names);
    settings.setValue(idsKey(output), ids);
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
