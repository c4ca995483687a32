// The MIDI service goes away and comes back (a JACK server restarted)
// while the editor is online and ready, or still connecting, with an edit
// made while it is gone: the editor is offline at once, whatever the
// heartbeat watch would say, and once the service and the instrument's
// heartbeat are back it does what it does when it first hears the
// instrument: it asks (here the shell's dialog starts the synchronisation
// at once, as the user's OK would) and the edit reaches the instrument.
// The service's proxies are the shell's own, which follow it.
#include "console/tests/instrument/tests/EditorAndInstrument.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace InstrumentSimTest;
using ConsoleMemAPITest::waitFor;
namespace Online = ConsoleAddresses_vst_kelta_keltb::Online;

// A namespace of its own: the program's test files are built as one unit.
namespace ServiceOutageTest {

// The heartbeat watch alone would take the editor offline two to four
// minutes after the instrument fell silent: offline well before that is the
// service's notice, however loaded the machine (it comes within a second).
constexpr EditorPeriods kPeriods{
    .heartbeatMs = 60000, .bulkMs = 10000, .activeSenseMs = 100, .identityMs = 2000, .identityActiveSenseMs = 2000};
constexpr int kOfflineWithinMs = 30000;
constexpr int kReadyWithinMs = 300 * 1000;
constexpr auto kHeartbeat = std::chrono::milliseconds(500);

// Preference items: the current multi synchronised from the editor to the
// instrument, the dialog opened when the instrument is first heard.
constexpr int kCurrentOn = 562;
constexpr int kCurrentToComputer = 563;
constexpr int kSyncAtStart = 566;

// Part 1's volume: element 37, parameter 12, channel 0, at the instrument 37 00 0E.
constexpr short kVolumeElement = 37;
constexpr short kVolumeParameter = 12;
const InstrumentAddress kVolumeAtInstrument{0x37, 0x00, 0x0E};
constexpr int kEditedVolume = 77;

struct Outage {
    const char* name;
    int startState;
    std::chrono::milliseconds length;
};

class ServiceOutageMeetsInstrumentTest : public testing::TestWithParam<Outage> {
protected:
    ServiceOutageMeetsInstrumentTest() : joined(kPeriods)
    {
        joined.memapi->qObject()->callOffPreventOpenSyncDialog();
        joined.preferences.setProperty(kCurrentOn, 1);
        joined.preferences.setProperty(kCurrentToComputer, 0);
        joined.preferences.setProperty(kSyncAtStart, 1);
        storeOpenPorts();
    }

    // The ports the proxies opened stand in the preferences, as a person's
    // choice does: a service that comes back takes them again from there.
    void storeOpenPorts()
    {
        using GenericEditor_vst_kelta_keltb::TInputOutput;
        const bool standalone = joined.memapi->MAPI_getVSTHostType() == 1;
        const auto store = [&](int item, const ShellMidiProxy& proxy, int direction) {
            joined.preferences.setProperty(item, proxy.portIdentity(direction).toString());
        };
        store(standalone ? 574 : 522, joined.editorPort, TInputOutput::Input);
        store(standalone ? 575 : 523, joined.editorPort, TInputOutput::Output);
        if (standalone) {
            store(569, joined.midiPort, TInputOutput::Input);
            store(570, joined.midiPort, TInputOutput::Output);
        }
    }

    int volumeAtInstrument()
    {
        const QByteArray held = joined.instrument.memory().readParameter(kVolumeAtInstrument);
        return held.isEmpty() ? -1 : int(static_cast<unsigned char>(held.front()));
    }

    EditorAndInstrument joined;
};

TEST_P(ServiceOutageMeetsInstrumentTest, TheEditorIsOfflineAtOnceAndSynchronisesTheEditOnceTheServiceIsBack)
{
    const Outage outage = GetParam();
    joined.setOnline(outage.startState);
    joined.instrument.setHeartbeatPeriod(kHeartbeat);
    ASSERT_EQ(joined.online(), outage.startState);
    ASSERT_NE(volumeAtInstrument(), kEditedVolume);
    const int asked = joined.shell.dialogsOpened();

    // The server ends: nothing of the instrument arrives any more.
    joined.instrument.setHeartbeatPeriod(std::chrono::milliseconds(0));
    joined.service->setRunning(false);
    EXPECT_TRUE(waitFor([&] { return joined.online() == Online::Offline; }, kOfflineWithinMs))
        << "online state " << joined.online();
    joined.memapi->MAPI_setIndParam(kVolumeElement, kVolumeParameter, 0, kEditedVolume, 0xFFFFFFFF,
                                    MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    std::this_thread::sleep_for(outage.length); // the outage itself, not a wait for an event

    joined.service->setRunning(true);
    joined.instrument.setHeartbeatPeriod(kHeartbeat);
    ASSERT_TRUE(waitFor([&] { return joined.online() == Online::Ready; }, kReadyWithinMs))
        << "online state " << joined.online() << (joined.editorPort.isOpen() ? "" : ", the editor port closed");
    EXPECT_GT(joined.shell.dialogsOpened(), asked);
    EXPECT_EQ(volumeAtInstrument(), kEditedVolume);
}

INSTANTIATE_TEST_SUITE_P(Outages, ServiceOutageMeetsInstrumentTest,
                         testing::Values(Outage{"ReadyFor1s", Online::Ready, std::chrono::seconds(1)},
                                         Outage{"ReadyFor5s", Online::Ready, std::chrono::seconds(5)},
                                         Outage{"ReadyFor30s", Online::Ready, std::chrono::seconds(30)},
                                         Outage{"ConnectingFor1s", Online::Online, std::chrono::seconds(1)}),
                         [](const testing::TestParamInfo<Outage>& info) { return std::string(info.param.name); });

} // namespace ServiceOutageTest
