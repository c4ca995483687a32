#pragma once

#include "console/ports/PortNameHost.h"
#include "console/ports/PortPreferences.h"

#include "framework/transport/IMIDIPortAccessor.h"

#include <QMap>
#include <QStringList>
#include <QUuid>

namespace PortTest {

using Transport_vst_kelta_keltb::IMIDIPortAccessor;
using Transport_vst_kelta_keltb::TMIDIPortMap;

// System ports as the transport's port accessor lists them: identity ->
// "<number>;<name>", numbered in the order they are added (at most nine per
// direction, so that the transport's text order is the order of adding).
class PortMapAccessor : public IMIDIPortAccessor {
public:
    QUuid addInput(const QString& name) { return add(m_inputs, name); }
    QUuid addOutput(const QString& name) { return add(m_outputs, name); }
    void clear()
    {
        m_inputs.clear();
        m_outputs.clear();
    }

    void Release() override {}
    QUuid portIdentity(const QString&, bool) const override { return {}; }
    QString portName(const QUuid& id) const override
    {
        if (m_inputs.contains(id))
            return m_inputs.value(id).section(QLatin1Char(';'), 1);
        if (m_outputs.contains(id))
            return m_outputs.value(id).section(QLatin1Char(';'), 1);
        return QString::fromLatin1(Transport_vst_kelta_keltb::unknownPortName);
    }
    int numberOfPlugs(bool output) const override { return int(plugs(output)->size()); }
    const TMIDIPortMap* plugs(bool output) const override { return output ? &m_outputs : &m_inputs; }

private:
    static QUuid add(TMIDIPortMap& map, const QString& name)
    {
        const QUuid id = QUuid::createUuid();
        map.insert(id, QStringLiteral("%1;%2").arg(map.size() + 1).arg(name));
        return id;
    }

    TMIDIPortMap m_inputs;
    TMIDIPortMap m_outputs;
};

// A memory API as the port-name manager sees it.
class FakePortNameHost : public Console_vst_kelta_keltb::PortNameHost {
public:
    IMIDIPortAccessor* accessor = nullptr;
    int hostType = 1;
    bool hasHostConnection = false;
    VSTiMidiPort_vst_kelta_keltb::MidiOutPortList hostOuts;

    IMIDIPortAccessor* portAccessor() const override { return accessor; }
    int vstHostType() const override { return hostType; }
    const VSTiMidiPort_vst_kelta_keltb::MidiOutPortList* midiOutPortList() const override
    {
        return hasHostConnection ? &hostOuts : nullptr;
    }
};

// Preference items in memory. The current MIDI GUIDs are items 569 and 570
// (the standalone host's items of port kinds 0 and 1).
class FakePreferences : public Console_vst_kelta_keltb::PortPreferences {
public:
    QMap<int, QVariant> items;
    int reloads = 0;

    QVariant getProperty(int item) const override { return items.value(item); }
    void setProperty(int item, const QVariant& value) override { items.insert(item, value); }
    QUuid getGUID(bool output) const override { return QUuid(items.value(output ? 570 : 569).toString()); }
    void reload() override { ++reloads; }
};

} // namespace PortTest
