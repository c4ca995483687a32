#include "MemAPIFixture.h"
#include "PortHostConnection.h"
#include "ShellMidiProxy.h"

#include "console/memapi/J7RMemAPIEngine.h"
#include "console/memapi/J7RProtocolPort.h"
#include "console/memapi/WaitingMemAPIList.h"
#include "console/ports/EditorPorts.h"
#include "console/qobject/J7RQObject.h"

#include "framework/memapi/IPrefsQuery.h"
#include "framework/transport/MacIMIDIPortAccessor.h"
#include "framework/transport/VirtualMidiDriver.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include <thread>

using namespace ConsoleMemAPITest;
using namespace MemAPI_vst_kelta_keltb;
using Console_vst_kelta_keltb::PortRegistry;
using Transport_vst_kelta_keltb::MacIMIDIPortAccessor;
using Transport_vst_kelta_keltb::MidiEndpoint;
using Transport_vst_kelta_keltb::VirtualMidiDriver;

namespace {

const QString kFirstDevice = QStringLiteral("Orvane KELTA/KELTB");
const QString kSecondDevice = QStringLiteral("Orvane KELTA/KELTB 2");
// Stored editor input and output port, stored device name.
constexpr int kEditorInItem = 574;
constexpr int kEditorOutItem = 575;
constexpr int kDeviceNameItem = 578;

class StoredPortPreferences : public IPrefsQuery {
public:
    QMap<int, QVariant> items;
    int reloads = 0;

    QVariant getProperty(int item) const override { return items.value(item); }
    void setProperty(int item, const QVariant& value) override { items.insert(item, value); }
    int writeToStream(QDataStream&) override { return 0; }
    int readFromStream(QDataStream&) override { return 0; }
    void getDefaultPreferences(QSettings&) override { ++reloads; }
    void setDefaultPreferences(QSettings&) override {}
};

// One editor instance as the shell builds it: the memory API with its
// protocol objects and its two proxies over the MIDI service, its
// preferences and its host connection.
struct EditorInstance {
    EditorInstance(MacIMIDIPortAccessor& accessor, const std::shared_ptr<VirtualMidiDriver>& driver, int hostType)
        : midiPort(accessor, driver, 0), editorPort(accessor, driver, 1)
    {
        connection.hostType = hostType;
        J7RStartupOptions_vst_kelta_keltb options = quietProbe();
        options.watchdogs.portRescanMs = 50;
        options.protocol = [this](J7RIMemAPI& memapi) {
            auto made = Console_vst_kelta_keltb::makeEditorProtocolObjects(memapi);
            protocol = made.get();
            return made;
        };
        memapi = makeMemAPI(std::move(options));
        memapi->MAPI_setVSTConnectInterface(&connection);
        midiPort.associate(memapi.get());
        editorPort.associate(memapi.get());
        memapi->MAPI_associate(&midiPort, &prefs, 0, nullptr);
        memapi->MAPI_associate(&editorPort, &prefs, 1, nullptr);
    }
    // The shell stops handing input on before it releases the memory API.
    ~EditorInstance()
    {
        midiPort.associate(nullptr);
        editorPort.associate(nullptr);
    }

    // The owner of this instance's entries in the process's port registry.
    PortRegistry::Owner owner() const { return &protocol->ports()->preferences(); }

    StoredPortPreferences prefs;
    PortHostConnection connection;
    ShellMidiProxy midiPort;
    ShellMidiProxy editorPort;
    ConsoleStartup_vst_kelta_keltb::ProtocolObjects* protocol = nullptr;
    MemAPIHolder memapi; // released first
};

// Two instruments on the in-process MIDI service, each with four cables.
class J7RIMemAPIPortsTest : public testing::Test {
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        for (const QString& device : {kFirstDevice, kSecondDevice})
            for (const char* port : {"Port1", "Port2", "Port3", "Port4"})
                driver->addCable({device, QString::fromLatin1(port)});
        accessor = new MacIMIDIPortAccessor(m_organisation, QStringLiteral("Ports"), driver);
        accessor->init();
    }
    void TearDown() override
    {
        accessor->Release();
        QSettings store(QSettings::UserScope, m_organisation, QStringLiteral("Ports"));
        store.clear();
        store.sync();
        QFile::remove(store.fileName());
    }

    std::unique_ptr<EditorInstance> instance(int hostType = VstIVstConnect_vst_kelta_keltb::kStandaloneHost)
    {
        return std::make_unique<EditorInstance>(*accessor, driver, hostType);
    }
    QUuid port(const QString& device, const char* name) const
    {
        return accessor->portIdentity(device + QLatin1Char(' ') + QString::fromLatin1(name), false);
    }
    QUuid outPort(const QString& device, const char* name) const
    {
        // Cables carry one name both ways; the outputs are found in their own map.
        const auto* outputs = accessor->plugs(true);
        const QString wanted = device + QLatin1Char(' ') + QString::fromLatin1(name);
        for (auto it = outputs->cbegin(); it != outputs->cend(); ++it)
            if (it.value().section(QLatin1Char(';'), 1) == wanted)
                return it.key();
        return {};
    }

    std::shared_ptr<VirtualMidiDriver> driver = std::make_shared<VirtualMidiDriver>();
    MacIMIDIPortAccessor* accessor = nullptr;

private:
    QString m_organisation = QStringLiteral("KeltaMemAPIPorts-") + QUuid::createUuid().toString(QUuid::Id128);
};

TEST_F(J7RIMemAPIPortsTest, TwoInstancesInOneProcessChooseTwoDevicesAndEachReachesItsOwn)
{
    auto first = instance();
    auto second = instance();
    first->memapi->MAPI_reflectionMidiAudioPortPreferences(true);
    second->memapi->MAPI_reflectionMidiAudioPortPreferences(true);

    EXPECT_EQ(first->editorPort.portIdentity(0), port(kFirstDevice, "Port4"));
    EXPECT_EQ(first->editorPort.portIdentity(1), outPort(kFirstDevice, "Port4"));
    EXPECT_EQ(first->midiPort.portIdentity(1), outPort(kFirstDevice, "Port1"));
    EXPECT_EQ(second->editorPort.portIdentity(0), port(kSecondDevice, "Port4"));
    EXPECT_EQ(second->editorPort.portIdentity(1), outPort(kSecondDevice, "Port4"));
    EXPECT_EQ(second->midiPort.portIdentity(0), port(kSecondDevice, "Port1"));
    EXPECT_EQ(second->prefs.items.value(kDeviceNameItem).toString(), QStringLiteral("KELTA/KELTB 2"));
    EXPECT_TRUE(first->memapi->MAPI_isEditorPortConnection());
    EXPECT_TRUE(second->memapi->MAPI_isEditorPortConnection());
    EXPECT_FALSE(ConsoleProcess_vst_kelta_keltb::waitingMemAPIs().contains(second->memapi.get()));
    // The reserved test never finds an instance's own ports taken.
    EXPECT_EQ(MemAPI_Success, first->memapi->MAPI_setPortsFromPreferences(true));
    EXPECT_EQ(first->editorPort.portIdentity(1), outPort(kFirstDevice, "Port4"));
    EXPECT_EQ(QUuid(first->prefs.items.value(kEditorOutItem).toString()), outPort(kFirstDevice, "Port4"));
    ASSERT_NE(nullptr, second->memapi->MAPI_getMidiPortNameManager());
    EXPECT_EQ(second->memapi->MAPI_getMidiPortNameManager()->getMergedPortNameList().size(), 3);

    // System exclusive goes out at the instrument's port 4 of each instance's own device.
    const unsigned char identityRequest[] = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
    ASSERT_EQ(MemAPI_Success, second->memapi->MAPI_writeMIDI(identityRequest, sizeof identityRequest));
    EXPECT_TRUE(driver->waitForBytes({kSecondDevice, QStringLiteral("Port4")}, sizeof identityRequest,
                                     std::chrono::seconds(10)));
    EXPECT_TRUE(driver->packets({kFirstDevice, QStringLiteral("Port4")}).empty());
}

TEST_F(J7RIMemAPIPortsTest, TeardownFreesOnlyItsOwnPortsAndTheWaitingInstanceTakesThemAfterARescan)
{
    auto first = instance();
    first->memapi->MAPI_reflectionMidiAudioPortPreferences(true);
    auto third = instance();
    third->memapi->MAPI_reflectionMidiAudioPortPreferences(true);
    ASSERT_EQ(third->editorPort.portIdentity(0), port(kSecondDevice, "Port4"));

    // The user stored the first device for this one too: with no device
    // free and its own held elsewhere, it gets no port, keeps the stored
    // choice and waits.
    auto second = instance();
    second->prefs.items = first->prefs.items;
    second->memapi->MAPI_reflectionMidiAudioPortPreferences(true);
    EXPECT_FALSE(second->memapi->MAPI_isEditorPortConnection());
    EXPECT_TRUE(ConsoleProcess_vst_kelta_keltb::waitingMemAPIs().contains(second->memapi.get()));
    EXPECT_EQ(QUuid(second->prefs.items.value(kEditorInItem).toString()), port(kFirstDevice, "Port4"));
    EXPECT_EQ(QUuid(second->prefs.items.value(kEditorOutItem).toString()), outPort(kFirstDevice, "Port4"));
    int reconfigured = 0;
    bool offGuiThread = false;
    QObject::connect(second->memapi->qObject(), &J7RQObject::portReconfigured, [&] {
        ++reconfigured;
        offGuiThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
    });

    first.reset();
    ASSERT_TRUE(waitFor([&] { return reconfigured == 1; }));
    EXPECT_EQ(second->prefs.reloads, 1);
    EXPECT_EQ(second->editorPort.portIdentity(0), port(kFirstDevice, "Port4"));
    EXPECT_FALSE(ConsoleProcess_vst_kelta_keltb::waitingMemAPIs().contains(second->memapi.get()));
    // Asked from another thread, the rescan still runs on the GUI thread.
    std::thread([&] { second->memapi->MAPI_portRescan(); }).join();
    ASSERT_TRUE(waitFor([&] { return reconfigured == 2; }));
    EXPECT_FALSE(offGuiThread);

    // The third instance kept its device, and each holds its own against the other.
    EXPECT_EQ(third->editorPort.portIdentity(1), outPort(kSecondDevice, "Port4"));
    PortRegistry& registry = PortRegistry::process();
    EXPECT_TRUE(registry.takenByOthers(outPort(kSecondDevice, "Port4"), second->owner()));
    EXPECT_TRUE(registry.takenByOthers(port(kFirstDevice, "Port4"), third->owner()));
    EXPECT_FALSE(registry.takenByOthers(port(kFirstDevice, "Port4"), second->owner()));

    third.reset();
    EXPECT_FALSE(registry.takenByOthers(outPort(kSecondDevice, "Port4"), second->owner()));
}

TEST_F(J7RIMemAPIPortsTest, InADawTheHostsMidiOutputAndAudioInputsAreChosenThroughTheHostConnection)
{
    auto editor = instance(VstIVstConnect_vst_kelta_keltb::kOtherHost);
    editor->connection.midiOuts = {{"Orvane KELTA/KELTB Port1", "daw:7"}, {"Desk", "daw:1"}};
    editor->connection.audioIns = {{"Mic", "in|Mic"},
                                   {"Orvane KELTA/KELTB 4", "in|Orvane KELTA/KELTB 4"},
                                   {"Orvane KELTA/KELTB 3", "in|Orvane KELTA/KELTB 3"}};
    EXPECT_FALSE(editor->memapi->MAPI_isAudioPortConnection());

    editor->memapi->MAPI_reflectionMidiAudioPortPreferences(true);
    EXPECT_EQ(editor->connection.midiOutChoices, std::vector<std::string>{"daw:7"});
    EXPECT_EQ(editor->editorPort.portIdentity(0), port(kFirstDevice, "Port4"));
    EXPECT_EQ(editor->midiPort.portIdentity(0), QUuid()); // no system MIDI port in a DAW
    ASSERT_EQ(editor->connection.audioChoices.size(), 1u);
    EXPECT_EQ(editor->connection.audioChoices[0],
              (std::vector<std::string>{"in|Orvane KELTA/KELTB 3", "in|Orvane KELTA/KELTB 4", "", ""}));
    EXPECT_TRUE(editor->memapi->MAPI_isAudioPortConnection());
    EXPECT_TRUE(editor->memapi->MAPI_isMyAudioPort("Orvane KELTA/KELTB (2) Port3"));
    EXPECT_EQ(editor->memapi->engine().getAudioInputPortFromIdentifier(
                  &editor->connection.audioIns, QStringLiteral("in|Orvane KELTA/KELTB 4")),
              1);

    // Without a host connection nothing is listed and nothing is set.
    editor->memapi->MAPI_setVSTConnectInterface(nullptr);
    EXPECT_EQ(nullptr, editor->memapi->MAPI_getMidiOutPortList());
    EXPECT_EQ(nullptr, editor->memapi->MAPI_getAudioPortList());
    EXPECT_FALSE(editor->memapi->MAPI_isAudioPortConnection());
}

// A memory API whose protocol objects hold no port component (a test
// double) answers every port operation as one without ports.
TEST(J7RIMemAPIPortsWithoutComponentTest, PortOperationsAnswerNoPorts)
{
    std::vector<std::string> log;
    MemAPIHolder memapi = makeMemAPI(recordingOptions(log));
    EXPECT_EQ(nullptr, memapi->MAPI_getMidiPortNameManager());
    EXPECT_EQ(MemAPI_Failure, memapi->MAPI_setPortsFromPreferences());
    EXPECT_FALSE(memapi->MAPI_portPrefsAutoSettting());
    EXPECT_FALSE(memapi->MAPI_isAudioPortConnection());
    EXPECT_FALSE(memapi->MAPI_isEditorPortConnection());
    memapi->MAPI_reflectionMidiAudioPortPreferences(true);
    memapi->MAPI_doPortRescan();
}

} // namespace
