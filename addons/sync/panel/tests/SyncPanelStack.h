#pragma once

// The instrument's memory API as the panel and the synchronisation dialog
// meet it: associated with the shell's services, a preference store with
// the shell's defaults and a MIDI proxy whose service lists the ports the
// test adds.

#include "addons/sync/wrapper/tests/SyncShellFakes.h"

#include "console/addresses/InsideAddresses.h"
#include "console/ports/tests/PortTestSupport.h"
#include "framework/memapi/IPrefsQuery.h"
#include "framework/memapi/TMIDIProxyInOut.h"

#include <QList>
#include <QMap>
#include <QSettings>

#include <mutex>

namespace SyncAddOnTest {

// A MIDI proxy that lists the ports of its service, opens the ports it is
// given and keeps what is written (the instrument stays silent). Written
// from the memory API's threads.
class ListingMidiProxy : public MemAPI_vst_kelta_keltb::TMIDIProxyInOut, public PortTest::PortMapAccessor {
public:
    bool write(int length, const void* data) override
    {
        std::lock_guard lock(m_mutex);
        m_written.append(QByteArray(static_cast<const char*>(data), length));
        return true;
    }
    QList<QByteArray> written() const
    {
        std::lock_guard lock(m_mutex);
        return m_written;
    }
    void setReceiveChannelMessages(bool) override {}
    int selectPorts(const QUuid* ports, int) override
    {
        open[0] = ports[0];
        open[1] = ports[1];
        return 0;
    }
    QUuid portIdentity(int direction) const override { return open[direction == 0 ? 0 : 1]; }
    QString serviceName() const override { return service; }
    QString serviceProblem() const override { return problem; }

    QUuid open[2];
    // The MIDI service and what keeps it from running (empty: it runs).
    QString service = QStringLiteral("ALSA");
    QString problem;

private:
    mutable std::mutex m_mutex;
    QList<QByteArray> m_written;
};

// Preference items in memory over the shell's defaults of the items the
// add-on reads; written to a settings store as the shell writes them.
class SyncPreferences : public MemAPI_vst_kelta_keltb::IPrefsQuery {
public:
    QVariant getProperty(int item) const override
    {
        if (items.contains(item))
            return items.value(item);
        return defaults.value(item);
    }
    void setProperty(int item, const QVariant& value) override { items.insert(item, value); }
    int writeToStream(QDataStream&) override { return 0; }
    int readFromStream(QDataStream&) override { return 0; }
    void getDefaultPreferences(QSettings&) override {}
    void setDefaultPreferences(QSettings& settings) override
    {
        for (auto item = items.cbegin(); item != items.cend(); ++item)
            settings.setValue(QStringLiteral("/preferences/enum%1").arg(item.key()), item.value());
    }

    QMap<int, QVariant> items;
    const QMap<int, QVariant> defaults{{0, 0},     {517, 0}, {518, 0}, {520, 1}, {521, 0}, {530, 0},
                                       {531, 100}, {540, 1}, {560, 1}, {561, 0}, {562, 1}, {563, 0},
                                       {564, 0},   {565, 1}, {566, 1}, {567, 3}};
};

// The memory API of a host of the given type with the shell's services,
// preferences and a port-listing proxy on both of its ports.
class SyncPanelStack {
public:
    explicit SyncPanelStack(int hostType = VstIVstConnect_vst_kelta_keltb::kStandaloneHost,
                            const MakeSyncMemAPI& make = makePlainMemAPI)
        : instrument(hostType, ConsoleProtocol_vst_kelta_keltb::ProtocolPeriods{300, 300, {}}, make)
    {
        instrument.memapi->MAPI_associate(&proxy, &preferences, 0, &services);
        instrument.memapi->MAPI_associate(&proxy, &preferences, 1, &services);
    }
    ~SyncPanelStack()
    {
        instrument.memapi->MAPI_associate(nullptr, nullptr, 1, nullptr);
        instrument.memapi->MAPI_associate(nullptr, nullptr, 0, nullptr);
    }

    J7RIMemAPI_vst_kelta_keltb* memapi() const { return instrument.memapi.get(); }
    int online() const
    {
        return memapi()->MAPI_getIndParam(ConsoleAddresses_vst_kelta_keltb::EditorState::element,
                                          ConsoleAddresses_vst_kelta_keltb::EditorState::kOnline, 0, false);
    }
    void setOnline(int state)
    {
        memapi()->MAPI_setIndParam(ConsoleAddresses_vst_kelta_keltb::EditorState::element,
                                   ConsoleAddresses_vst_kelta_keltb::EditorState::kOnline, 0, state,
                                   memapi()->MAPI_dirtyAllFlags(nullptr),
                                   MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    }

    FakeShellServices services;
    SyncPreferences preferences;
    ListingMidiProxy proxy;
    SyncInstrument instrument;
};

} // namespace SyncAddOnTest
