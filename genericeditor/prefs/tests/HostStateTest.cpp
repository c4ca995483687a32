#include "genericeditor/prefs/tests/PrefsTestSupport.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/addresses/InsideAddresses.h"
#include "console/memapi/J7RProtocolPort.h"
#include "console/midihooks/tests/RecordingMidiProxy.h"

#include "framework/memapi/MemAPIResults.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

using namespace PrefsTest;

namespace {

namespace System = ConsoleAddresses_vst_kelta_keltb::Block::SystemParam8;
namespace MultiPart = ConsoleAddresses_vst_kelta_keltb::Block::MultiPartParam8;

// A memory API on its whole stack with the shell's preferences, saving and
// loading the state a host keeps in its project: the preferences, then the
// editor document.
class HostStateTest : public testing::Test, public PreferencesDocument {
protected:
    void SetUp() override
    {
        J7RStartupOptions_vst_kelta_keltb options = ConsoleMemAPITest::quietProbe();
        options.protocol = Console_vst_kelta_keltb::makeEditorProtocolObjects;
        memapi = ConsoleMemAPITest::makeMemAPI(std::move(options));
        ASSERT_EQ(memapi->startupResult(), MemAPI_vst_kelta_keltb::MemAPI_Success);
        connected = memapi.get();
        prefs.setDefaults();
        memapi->MAPI_associate(nullptr, &prefs, 0, nullptr);
    }
    void TearDown() override
    {
        memapi.reset();
        connected = nullptr;
    }
    MemAPI_vst_kelta_keltb::IMemAPI* memoryAPI() const override { return connected; }

    int masterVolume() const { return memapi->MAPI_getIndParam(System::element, System::kMasterVolume, 0, false); }
    void setMasterVolume(int value)
    {
        memapi->MAPI_setIndParam(System::element, System::kMasterVolume, 0, value, 0xFFFFFFFF,
                                 MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    }

    MemAPI_vst_kelta_keltb::IMemAPI* connected = nullptr;
    EditorIPrefsQuery prefs{*this};
    ConsoleMemAPITest::MemAPIHolder memapi;
};

TEST_F(HostStateTest, TheStateRestoresThePreferencesAndTheModelAndABadPreferenceMapChangesNeither)
{
    prefs.setProperty(545, QStringLiteral("in|Mic"));
    prefs.setProperty(0, 3);
    setMasterVolume(90);
    QByteArray kept;
    ASSERT_EQ(ConsoleMemAPITest::saveHostState(*memapi, kept), MemAPI_vst_kelta_keltb::MemAPI_Success);
    const QByteArray preferencePart = written(prefs, QDataStream::Qt_DefaultCompiledVersion);
    ASSERT_TRUE(kept.startsWith(preferencePart));

    prefs.setProperty(545, QStringLiteral("elsewhere"));
    prefs.setProperty(0, 7);
    setMasterVolume(20);
    ASSERT_EQ(ConsoleMemAPITest::loadHostState(*memapi, kept), MemAPI_vst_kelta_keltb::MemAPI_Success);
    EXPECT_EQ(prefs.getProperty(545), QStringLiteral("in|Mic"));
    EXPECT_EQ(prefs.getProperty(0), 3);
    EXPECT_EQ(masterVolume(), 90);

    QByteArray unknownItem;
    {
        QDataStream stream(&unknownItem, QIODevice::WriteOnly);
        stream << quint32(1) << qint32(9999) << QVariant(1);
    }
    prefs.setProperty(0, 7);
    setMasterVolume(20);
    EXPECT_NE(ConsoleMemAPITest::loadHostState(*memapi, unknownItem + kept.mid(preferencePart.size())),
              MemAPI_vst_kelta_keltb::MemAPI_Success);
    EXPECT_EQ(prefs.getProperty(0), 7);
    EXPECT_EQ(prefs.getProperty(545), QStringLiteral("in|Mic"));
    EXPECT_EQ(masterVolume(), 20);
}

// The instrument's messages on port 1 while the editor is ready: a
// message counts only from the device number of the preferences, which
// the receive threads read from what the memory API keeps of them.
class ReceivedDeviceNumberTest : public HostStateTest {
protected:
    using Bytes = MidiHooksTest::RecordingMidiProxy::Bytes;
    static constexpr short kVolume =
        ConsoleAddresses_vst_kelta_keltb::parameterNamed(ConsoleAddresses_vst_kelta_keltb::multiPartParam8Rows,
                                                         "kVolume");

    void SetUp() override
    {
        HostStateTest::SetUp();
        memapi->MAPI_associate(&instrumentSide, &prefs, 1, nullptr);
        setReady();
    }
    // Loading a host's state connects the ports anew, which ends the ready state.
    void setReady()
    {
        namespace EditorState = ConsoleAddresses_vst_kelta_keltb::EditorState;
        memapi->MAPI_setIndParam(EditorState::element, EditorState::kOnline, 0,
                                 ConsoleAddresses_vst_kelta_keltb::Online::Ready, 0xFFFFFFFF,
                                 MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    }
    int volume(short part) const { return memapi->MAPI_getIndParam(MultiPart::element, kVolume, part, false); }
    // The instrument's change of a part's volume to value (not 1 or 2), from
    // device; the editor's own edit, which gives the message's form, changes
    // the volume to 1 or 2.
    Bytes change(short part, int value, int device)
    {
        memapi->MAPI_setIndParam(MultiPart::element, kVolume, part, volume(part) == 1 ? 2 : 1, 0xFFFFFFFF,
                                 MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
        Bytes message = instrumentSide.writtenCopy().back();
        message[2] = static_cast<unsigned char>((message[2] & 0xF0) | device);
        message[message.size() - 2] = static_cast<unsigned char>(value);
        return message;
    }
    // Device 0's change of part 2, device 5's of part 3, in the given order:
    // once the second is in the model, the first was taken or dropped.
    void fromDevices(bool device5First)
    {
        const Bytes fromDevice0 = change(2, 60, 0);
        const Bytes fromDevice5 = change(3, 70, 5);
        for (const Bytes* message : device5First ? std::array{&fromDevice5, &fromDevice0}
                                                 : std::array{&fromDevice0, &fromDevice5})
            memapi->MAPI_readMIDIFromPort(1, message->data(), static_cast<int>(message->size()), false, false);
    }

    MidiHooksTest::RecordingMidiProxy instrumentSide;
};

TEST_F(ReceivedDeviceNumberTest, ADeviceNumberChangedThroughAnyRouteCountsFromTheNextMessage)
{
    EditorIPrefsQuery other{*this};
    QByteArray stateWithDevice5;
    struct Route {
        const char* name;
        std::function<void()> prepare; // device number 0 stays current
        std::function<void()> change;  // makes device number 5 current
    };
    const Route routes[] = {
        {"the item set (the synchronisation panel)", [] {}, [&] { prefs.setProperty(0, 5); }},
        {"the other set made current (a second client)",
         [&] {
             prefs.setClient(true);
             prefs.setProperty(0, 5);
             prefs.setClient(false);
         },
         [&] { prefs.setClient(true); }},
        {"a host's project state loaded",
         [&] {
             prefs.setProperty(0, 5);
             ASSERT_EQ(ConsoleMemAPITest::saveHostState(*memapi, stateWithDevice5),
                       MemAPI_vst_kelta_keltb::MemAPI_Success);
             prefs.setProperty(0, 0);
         },
         [&] {
             ASSERT_EQ(ConsoleMemAPITest::loadHostState(*memapi, stateWithDevice5),
                       MemAPI_vst_kelta_keltb::MemAPI_Success);
         }},
        {"other preferences associated", [&] { other.setProperty(0, 5); },
         [&] { memapi->MAPI_associate(&instrumentSide, &other, 1, nullptr); }},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        route.prepare();
        // The receive threads read the device number when they wake to a run of messages.
        memapi->MAPI_allReceivedBulkProcess();
        fromDevices(true);
        ASSERT_TRUE(ConsoleMemAPITest::waitFor([&] { return volume(2) == 60; }));
        EXPECT_NE(volume(3), 70) << "device 5 counted before the change";
        memapi->MAPI_allReceivedBulkProcess();

        route.change();
        setReady();
        fromDevices(false);
        ASSERT_TRUE(ConsoleMemAPITest::waitFor([&] { return volume(3) == 70; })) << "device 5 does not count";
        EXPECT_NE(volume(2), 60) << "device 0 still counts";

        prefs.setClient(false);
        prefs.setProperty(0, 0);
        memapi->MAPI_associate(&instrumentSide, &prefs, 1, nullptr);
    }
}

} // namespace
