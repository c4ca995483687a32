#pragma once

// The editor shell's own MIDI proxies and preferences on the shell's side
// of the console's end-to-end tests with the simulated instrument.

#include "genericeditor/midiports/TInputOutput.h"
#include "genericeditor/prefs/EditorIPrefsQuery.h"
#include "genericeditor/prefs/PreferencesDocument.h"

#include "console/tests/instrument/SimulatedInstrument.h"
#include "console/tests/instrument/tests/LoadedReaderPace.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace InstrumentSimTest {

using namespace InstrumentSim;
using namespace std::chrono_literals;

// A settings store of the test's own, away from the user's: one for the
// proxies of one MIDI service, as the shell's proxies share one store.
struct TestPortStore {
    explicit TestPortStore(const VirtualMidiDriver* service)
        : store{QStringLiteral("KeltaTest-%1-%2")
                    .arg(QCoreApplication::applicationPid())
                    .arg(reinterpret_cast<quintptr>(service), 0, 16),
                QStringLiteral("Proxies")}
    {
        QStandardPaths::setTestModeEnabled(true);
    }

    const GenericEditor_vst_kelta_keltb::PortStore store;
};

// A proxy with its input and output on one port of the instrument, its
// port identities in the store its service's proxies share, cleared and
// removed as each of them goes; it reads at the pace that `pace` sets.
class ShellMidiProxy : private TestPortStore, public GenericEditor_vst_kelta_keltb::TInputOutput {
public:
    ShellMidiProxy(const std::shared_ptr<VirtualMidiDriver>& service, int instrumentPort, int memapiPort)
        : TestPortStore(service.get()), TInputOutput(memapiPort, store, service)
    {
        const QString identifier = SimulatedInstrument::port(instrumentPort).identifier();
        const QUuid ports[2] = {identityOf(identifier, false), identityOf(identifier, true)};
        selectPorts(ports, 2);
    }
    // The ports close before the base parts go: until its input closes,
    // the transport's push thread calls read() through this object.
    ~ShellMidiProxy()
    {
        detach();
        selectPort(QUuid(), Input);
        selectPort(QUuid(), Output);
        QSettings settings(QSettings::UserScope, store.organisation, store.application);
        settings.clear();
        settings.sync();
        QFile::remove(settings.fileName());
    }

    bool isOpen() const { return !portIdentity(Input).isNull() && !portIdentity(Output).isNull(); }
    void attach(MemAPI_vst_kelta_keltb::IMemAPI* memapi) { connect(memapi); }
    void detach() { connect(static_cast<MemAPI_vst_kelta_keltb::IMemAPI*>(nullptr)); }

    bool write(int length, const void* data) override
    {
        pace.editorSends();
        return TInputOutput::write(length, data);
    }
    int read(int length, const void* data, bool first, bool channel) override
    {
        const QByteArray message = QByteArray::fromRawData(static_cast<const char*>(data), length);
        int taken = 0;
        pace.deliver({&message, 1}, [&] { taken = TInputOutput::read(length, data, first, channel); });
        return taken;
    }
    void readPacket(std::span<const QByteArray> messages) override
    {
        pace.deliver(messages, [&] { TInputOutput::readPacket(messages); });
    }

    LoadedReaderPace pace;

private:
    QUuid identityOf(const QString& identifier, bool output) const
    {
        for (auto it = plugs(output)->cbegin(); it != plugs(output)->cend(); ++it)
            if (it.value().section(QLatin1Char(';'), 1) == identifier)
                return it.key();
        return {};
    }
};

// The shell's preferences of a document that has not connected yet: no
// defaults, so every item reads 0 until it is set, as the console's tests
// expect.
struct UnconnectedDocument : GenericEditor_vst_kelta_keltb::PreferencesDocument {
    MemAPI_vst_kelta_keltb::IMemAPI* memoryAPI() const override { return nullptr; }
};
class ShellPreferences : private UnconnectedDocument, public GenericEditor_vst_kelta_keltb::EditorIPrefsQuery {
public:
    ShellPreferences() : EditorIPrefsQuery(static_cast<const UnconnectedDocument&>(*this)) {}
};

} // namespace InstrumentSimTest
