#pragma once

// The shell's side of the joint: its MIDI proxies (ShellMidiProxy) and
// preferences (ShellPreferences). A test program may bring the editor
// shell's own through a header of its choice.
#ifndef KELTA_SHELL_SIDE
#define KELTA_SHELL_SIDE "console/tests/instrument/tests/ShellMidiProxy.h"
#endif
#include KELTA_SHELL_SIDE

#include "console/addresses/InsideAddresses.h"
#include "console/midi/AddressConstants.h"
#include "console/memapi/J7RProtocolPort.h"
#include "console/memapi/J7RSyncPort.h"
#include "console/memapi/tests/MemAPIFixture.h"
#include "console/protocol/EditorProtocolObjects.h"
#include "console/qobject/J7RQObject.h"
#include "console/sync/SyncPreferences.h"

#include "framework/memapi/IClientServices.h"
#include "framework/memapi/tests/ClientServicesStub.h"
#include "framework/memapi/MemAPIResults.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <optional>
#include <vector>

namespace InstrumentSimTest {

// The periods of the editor's watchdogs in one run, and its total recall's bounds.
struct EditorPeriods {
    int heartbeatMs = 10000;
    int bulkMs = 20000;
    int activeSenseMs = 500;
    int identityMs = 5000;
    int identityActiveSenseMs = 3000;
    J7REditorMidi_vst_kelta_keltb::CTotalRecall::Timing recall{};
    int bulkRetryMs = 2000;
};

// Periods for the tests of the watchdogs themselves: the editor goes
// offline after 0.8 s without a message from the instrument.
inline EditorPeriods watchdogPeriods()
{
    EditorPeriods periods;
    periods.heartbeatMs = 400;
    periods.bulkMs = 1500;
    periods.activeSenseMs = 100;
    periods.identityMs = 300;
    periods.identityActiveSenseMs = 300;
    return periods;
}

// Periods short enough for tests, long enough for a loaded machine: on two
// cores under the sanitizers the editor's threads may wait seconds for the
// processor or the memory API's lock, and the probe with them; that takes
// neither the editor offline nor a transfer to its end in the middle of a
// test. The probe goes as often as in watchdogPeriods().
inline EditorPeriods scaledPeriods()
{
    EditorPeriods periods = watchdogPeriods();
    periods.heartbeatMs = 5000;
    periods.bulkMs = 10000;
    periods.identityMs = 2000;
    periods.identityActiveSenseMs = 2000;
    return periods;
}

// The editor shell's services in the tests: opening the synchronisation
// dialog starts the automatic synchronisation at once with the groups the
// preferences enable, as the user's OK in the dialog would.
class SyncDialogShell : public MemAPITest::ClientServicesStub {
public:
    void attach(J7RIMemAPI* memapi, const MemAPI_vst_kelta_keltb::IPrefsQuery* preferences)
    {
        m_memapi = memapi;
        m_preferences = preferences;
    }
    int dialogsOpened() const { return m_opened; }

    int CS_mainWidget(QWidget** widget) override { return noWidget(widget); }
    int CS_reopenDefaultEditors(bool) override { return MemAPI_vst_kelta_keltb::MemAPI_Success; }
    int CS_isEditorOpened(const QUuid&, int, QWidget** widget) override
    {
        noWidget(widget);
        return MemAPI_vst_kelta_keltb::MemAPI_Failure;
    }
    int CS_openEditor(const QUuid&, int, QWidget** widget, const QRect*, bool) override
    {
        ++m_opened;
        if (m_memapi != nullptr && m_memapi->protocolObjects() != nullptr)
            m_memapi->protocolObjects()->startAutoSync(ConsoleSync_vst_kelta_keltb::autoSyncOptions(
                [this](int item) { return m_preferences->getProperty(item).toInt(); }));
        return noWidget(widget);
    }

private:
    static int noWidget(QWidget** widget)
    {
        if (widget == nullptr)
            return MemAPI_vst_kelta_keltb::MemAPI_Failure;
        *widget = nullptr;
        return MemAPI_vst_kelta_keltb::MemAPI_Success;
    }

    J7RIMemAPI* m_memapi = nullptr;
    const MemAPI_vst_kelta_keltb::IPrefsQuery* m_preferences = nullptr;
    int m_opened = 0;
};

// An editor's memory API, on the real stack with the editor's protocol
// objects, and the simulated instrument, joined over the in-process MIDI
// service through two shell proxies: the memory API's MIDI port on the
// instrument's port 1, its editor port on port 4, with the shell's
// services, and the synchronisation managers, total recall and synchronous
// bulk sender. Preference item 0 (the device number) is 0.
class EditorAndInstrument {
public:
    // How long the editor may take to hear of a mode changed on the
    // instrument's panel: generous, for two loaded cores under the sanitizers.
    static constexpr int kModeHeardWithinMs = 60 * 1000;
    // The kind of a parameter request (status 3n).
    static constexpr unsigned char kParameterRequest = 0x30;
    using Maker = std::function<ConsoleMemAPITest::MemAPIHolder(J7RStartupOptions_vst_kelta_keltb)>;
    using SyncPortMaker = std::function<std::unique_ptr<J7RSyncPort_vst_kelta_keltb>(J7RIMemAPI&)>;

    static std::unique_ptr<J7RSyncPort_vst_kelta_keltb> makeSyncPort(J7RIMemAPI& memapi)
    {
        return std::make_unique<J7RSyncPort_vst_kelta_keltb>(memapi);
    }

    // `make` makes the memory API from its start-up options (a subclass
    // that watches some of its operations, say); `makePort` the port of
    // its synchronisation objects (one that watches what they ask).
    explicit EditorAndInstrument(EditorPeriods periods = {}, const Maker& make = ConsoleMemAPITest::makeMemAPI,
                                 SyncPortMaker makePort = makeSyncPort)
        : instrument(service), midiPort(service, 1, 0), editorPort(service, SimulatedInstrument::kEditorPort, 1)
    {
        J7RStartupOptions_vst_kelta_keltb options;
        options.protocol = [periods, makePort = std::move(makePort)](J7RIMemAPI& memapi) {
            return std::make_unique<ConsoleProtocol_vst_kelta_keltb::EditorProtocolObjects>(
                std::make_unique<J7RProtocolPort_vst_kelta_keltb>(memapi),
                ConsoleProtocol_vst_kelta_keltb::ProtocolPeriods{
                    periods.identityMs, periods.identityActiveSenseMs, periods.recall},
                makePort(memapi));
        };
        options.watchdogs = {.heartbeatMs = periods.heartbeatMs,
                             .bulkMs = periods.bulkMs,
                             .activeSenseMs = periods.activeSenseMs,
                             .bulkRetryMs = periods.bulkRetryMs};
        memapi = make(std::move(options));
        // The instrument starts in the editor's mode. In another, the answer
        // to the mode request the editor sends when it first hears the
        // instrument would take the editor to the instrument's mode whenever
        // it arrived while the editor is ready, as an editor follows its
        // instrument; on a loaded machine it arrives late, in the middle of
        // what a test does.
        instrument.setMode(static_cast<unsigned char>(mode()));
        midiPort.attach(memapi.get());
        editorPort.attach(memapi.get());
        shell.attach(memapi.get(), &preferences);
        memapi->MAPI_associate(&midiPort, &preferences, 0, &shell);
        memapi->MAPI_associate(&editorPort, &preferences, 1, &shell);
    }
    ~EditorAndInstrument()
    {
        midiPort.detach();
        editorPort.detach();
        memapi.reset();
    }

    int online() const
    {
        namespace State = ConsoleAddresses_vst_kelta_keltb::EditorState;
        return memapi->MAPI_getIndParam(State::element, State::kOnline, 0, false);
    }
    int mode() const
    {
        namespace State = ConsoleAddresses_vst_kelta_keltb::EditorState;
        return memapi->MAPI_getIndParam(State::element, State::kMode, 0, false);
    }
    // Editor and instrument in another mode, while the editor is not ready:
    // the mode changes on the instrument's panel, which tells the editor,
    // and the editor changes its mode once it has taken that in, and with
    // it every earlier answer of the instrument's, which may carry the old
    // mode. False when the editor is ready, did not hear of the change or
    // refused the mode.
    bool changeMode(int mode)
    {
        namespace State = ConsoleAddresses_vst_kelta_keltb::EditorState;
        if (online() == ConsoleAddresses_vst_kelta_keltb::Online::Ready)
            return false;
        if (instrument.mode() != mode) {
            instrument.changeOnPanel(InstrumentSim::kModeAddress, QByteArray(1, char(mode)));
            if (!ConsoleMemAPITest::waitFor(
                    [&] { return memapi->MAPI_getIndParam(State::element, State::kModeOnHardwareSide, 0, false) == mode; },
                    kModeHeardWithinMs))
                return false;
        }
        return memapi->MAPI_doModeChange(mode) >= 0;
    }
    void setOnline(int state)
    {
        namespace State = ConsoleAddresses_vst_kelta_keltb::EditorState;
        memapi->MAPI_setIndParam(State::element, State::kOnline, 0, state, 0xFFFFFFFF,
                                 MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    }

    // Whether the instrument receives the messages in a row after its first
    // `from`, within the time given. The editor's active-sense probes may
    // come between them: a thread of their own sends them, whenever its
    // period is up.
    bool receivedInARow(std::size_t from, const std::vector<QByteArray>& expected,
                        std::chrono::milliseconds within) const
    {
        const auto probe = [](const QByteArray& message) {
            const std::optional<InstrumentSim::AddressedMessage> parsed = InstrumentSim::parse(message);
            const auto& address = J7REditorMidi_vst_kelta_keltb::kActiveSenseAdrs;
            return parsed && parsed->status == kParameterRequest &&
                   parsed->address == InstrumentSim::InstrumentAddress{address.high, address.mid, address.low};
        };
        return instrument.waitForReceived(
            [&](const std::vector<QByteArray>& received) {
                std::vector<QByteArray> sent;
                std::copy_if(received.begin() + qsizetype(std::min(from, received.size())), received.end(),
                             std::back_inserter(sent), [&](const QByteArray& message) { return !probe(message); });
                return std::search(sent.begin(), sent.end(), expected.begin(), expected.end()) != sent.end();
            },
            within);
    }

    // One bulk transfer of the editor's, sent to the instrument or asked of
    // it, to its end; whether it ended complete. The end comes when the
    // pre-receive thread counts the last reply, before the main receive
    // thread has taken in what came: a transfer from the instrument waits
    // for that too, so that nothing the caller does next (another transfer
    // resets the bulk engine's open set) meets dumps still queued.
    bool transfer(Bulk_vst_kelta_keltb::BulkType kind, bool send)
    {
        QObject context;
        std::optional<bool> complete;
        QObject::connect(memapi->qObject(), &J7RQObject::bulkEnd, &context, [&](bool done) { complete = done; });
        if (memapi->MAPI_prepareBulk(kind) < 0)
            return false;
        if ((send ? memapi->MAPI_sendNextBulk() : memapi->MAPI_requestNextBulk()) < 0)
            return false;
        if (!ConsoleMemAPITest::waitFor([&] { return complete.has_value(); }, 3600 * 1000))
            return false;
        if (!send)
            memapi->MAPI_allReceivedBulkProcess();
        return *complete;
    }
    // Sends the kinds of data to the instrument and tells which of its
    // blocks changed ("block <address> of set <address>", was, now): none
    // when the editor's model held exactly what the instrument holds. False
    // in `sent` when a transfer did not end complete.
    std::vector<QString> blocksChangedBySending(const std::vector<Bulk_vst_kelta_keltb::BulkType>& kinds,
                                                bool& sent)
    {
        const InstrumentMemory::Contents held = instrument.memory().contents();
        sent = true;
        for (Bulk_vst_kelta_keltb::BulkType kind : kinds)
            sent = transfer(kind, true) && sent;
        const InstrumentMemory::Contents after = instrument.memory().contents();
        std::vector<QString> changed;
        for (const auto& [place, bytes] : after) {
            const auto before = held.find(place);
            if (before == held.end() || before->second != bytes)
                changed.push_back(QStringLiteral("block %1 of set %2\n was %3\n now %4")
                                      .arg(hex(place.second), hex(place.first),
                                           before != held.end() ? hex(before->second) : QStringLiteral("none"),
                                           hex(bytes)));
        }
        if (after.size() != held.size())
            changed.push_back(QStringLiteral("%1 blocks held before, %2 after").arg(held.size()).arg(after.size()));
        return changed;
    }
    static QString hex(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex(' ')); }
    static QString hex(const InstrumentAddress& address)
    {
        return hex(QByteArray(reinterpret_cast<const char*>(address.data()), int(address.size())));
    }

    // The instrument takes the editor's data of these kinds, there and back
    // and there again: what the editor takes back of blocks it left out or
    // held unset comes back in range, so the instrument ends holding what
    // the editor's model holds. Then the editor is offline. The first kind
    // whose transfer did not end complete, if any.
    std::optional<Bulk_vst_kelta_keltb::BulkType>
    holdEditorDataAtInstrument(const std::vector<Bulk_vst_kelta_keltb::BulkType>& kinds)
    {
        std::optional<Bulk_vst_kelta_keltb::BulkType> failed;
        setOnline(ConsoleAddresses_vst_kelta_keltb::Online::Ready);
        for (Bulk_vst_kelta_keltb::BulkType kind : kinds)
            for (bool send : {true, false, true})
                if (!failed && !transfer(kind, send))
                    failed = kind;
        setOnline(ConsoleAddresses_vst_kelta_keltb::Online::Offline);
        return failed;
    }

    // Fills the instrument's memory of the current multi with the editor's
    // (valid) values, then takes the editor offline.
    bool seedInstrument()
    {
        setOnline(ConsoleAddresses_vst_kelta_keltb::Online::Ready);
        const bool sent = transfer(Bulk_vst_kelta_keltb::kCurrentMulti, true);
        setOnline(ConsoleAddresses_vst_kelta_keltb::Online::Offline);
        return sent;
    }

    std::shared_ptr<VirtualMidiDriver> service = std::make_shared<VirtualMidiDriver>();
    SimulatedInstrument instrument;
    ShellPreferences preferences;
    SyncDialogShell shell;
    ShellMidiProxy midiPort;
    ShellMidiProxy editorPort;
    ConsoleMemAPITest::MemAPIHolder memapi;
};

} // namespace InstrumentSimTest
