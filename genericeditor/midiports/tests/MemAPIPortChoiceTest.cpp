/*
 * Runs whole shell instances, each a memory API with two proxies and preferences, against one
 * in-process MIDI service that offers two instruments of four cables.
 * MAPI_reflectionMidiAudioPortPreferences makes an instance choose its ports, and the tests then
 * read the choice back through the proxies' identities and port names. Instances of one test share
 * the driver and the port store, so they can compete for devices or follow one another as
 * sessions. A session's choice travels in two stores: the preferences keep the chosen identities,
 * the port store ties identities to ports.
 */
#include "genericeditor/midiports/TInputOutput.h"
#include "genericeditor/prefs/EditorIPrefsQuery.h"
#include "genericeditor/prefs/PreferencesDocument.h"

#include "console/memapi/J7RProtocolPort.h"
#include "console/memapi/tests/MemAPIFixture.h"
#include "console/memapi/tests/PortHostConnection.h"

#include "framework/memapi/MemAPIResults.h"
#include "framework/transport/VirtualMidiDriver.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

using namespace GenericEditor_vst_kelta_keltb;
using namespace Transport_vst_kelta_keltb;

namespace {

// The first name is a prefix of the second, so a match on the beginning of a port name alone would
// take the second instrument's ports for the first's.
const QString kFirstDevice = QStringLiteral("Orvane KELTA/KELTB");
const QString kSecondDevice = QStringLiteral("Orvane KELTA/KELTB 2");
// The tests expect item 574 to hold the identity of the editor proxy's input as text, and item 578
// the device name without its leading word, "KELTA/KELTB 2" for the second instrument.
constexpr int kEditorInItem = 574;
constexpr int kDeviceNameItem = 578;

// One editor instance as the shell builds it, on the shell's own proxies
// and preferences: the memory API with its protocol objects in the
// standalone host, its two proxies over the MIDI service, its preferences.
struct ShellInstance : PreferencesDocument {
    // The proxies are members and exist before the memory API is made in the body. Each is
    // connected first, so that its input has a receiver, and then associated under its own index:
    // 0 for midiPort, 1 for editorPort.
    ShellInstance(const PortStore& store, const std::shared_ptr<VirtualMidiDriver>& driver)
        : midiPort(0, store, driver), editorPort(1, store, driver)
    {
        // Set before the connection is handed to the memory API, which thus finds the standalone
        // host from the start.
        connection.hostType = VstIVstConnect_vst_kelta_keltb::kStandaloneHost;
        J7RStartupOptions_vst_kelta_keltb options = ConsoleMemAPITest::quietProbe();
        options.protocol = [](J7RIMemAPI& memapi) { return Console_vst_kelta_keltb::makeEditorProtocolObjects(memapi); };
        memapi = ConsoleMemAPITest::makeMemAPI(std::move(options));
        memapi->MAPI_setVSTConnectInterface(&connection);
        connected = memapi.get();
        prefs.setDefaults();
        midiPort.connect(memapi.get());
        editorPort.connect(memapi.get());
        memapi->MAPI_associate(&midiPort, &prefs, 0, nullptr);
        memapi->MAPI_associate(&editorPort, &prefs, 1, nullptr);
    }
    // Disconnecting returns only once a read under way has ended, so after both calls no transport
    // thread is still inside the memory API and it can be destroyed. The proxies themselves go
    // later, as members.
    ~ShellInstance() override
    {
        midiPort.connect(static_cast<MemAPI_vst_kelta_keltb::IMemAPI*>(nullptr));
        editorPort.connect(static_cast<MemAPI_vst_kelta_keltb::IMemAPI*>(nullptr));
        memapi.reset();
        connected = nullptr;
    }
    MemAPI_vst_kelta_keltb::IMemAPI* memoryAPI() const override { return connected; }

    // The name the proxies give the open port of a direction.
    QString openPort(const TInputOutput& proxy, int direction) const
    {
        return proxy.portName(proxy.portIdentity(direction));
    }

    // Declared before prefs, which is built from this document: memoryAPI() then answers null, not
    // an uninitialised pointer, until the constructor body has made the memory API.
    MemAPI_vst_kelta_keltb::IMemAPI* connected = nullptr;
    ConsoleMemAPITest::PortHostConnection connection;
    EditorIPrefsQuery prefs{*this};
    TInputOutput midiPort;
    TInputOutput editorPort;
    ConsoleMemAPITest::MemAPIHolder memapi;
};

// Two instruments on the in-process MIDI service, four cables each.
class MemAPIPortChoiceTest : public testing::Test {
protected:
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }
    void SetUp() override
    {
        // The order of adding sets the port numbers: the first device takes 1 to 4, the second 5
        // to 8.
        for (const QString& device : {kFirstDevice, kSecondDevice})
            for (const char* port : {"Port1", "Port2", "Port3", "Port4"})
                driver->addCable({device, QString::fromLatin1(port)});
    }
    void TearDown() override
    {
        // Clearing and syncing come before the removal, so that neither QSettings member has a
        // pending change left to write the file anew when it is destroyed.
        for (QSettings* settings : {&portStore, &preferenceStore}) {
            settings->clear();
            settings->sync();
            QFile::remove(settings->fileName());
        }
    }
    std::unique_ptr<ShellInstance> instance() { return std::make_unique<ShellInstance>(store, driver); }

    // The random organisation gives each test a store of its own. It stands before the two
    // QSettings members because they are initialised from it.
    const PortStore store{QStringLiteral("KeltaTest-") + QUuid::createUuid().toString(QUuid::Id128),
                          QStringLiteral("Proxies")};
    QSettings portStore{QSettings::UserScope, store.organisation, store.application};
    QSettings preferenceStore{QSettings::UserScope, store.organisation, QStringLiteral("Preferences")};
    std::shared_ptr<VirtualMidiDriver> driver = std::make_shared<VirtualMidiDriver>();
};

TEST_F(MemAPIPortChoiceTest, TwoInstancesChooseTwoDevicesThroughTheShellsProxies)
{
    auto first = instance();
    auto second = instance();
    // The choices are made one after the other with both instances alive, so the second is made
    // while the first already holds its device.
    first->memapi->MAPI_reflectionMidiAudioPortPreferences(true);
    second->memapi->MAPI_reflectionMidiAudioPortPreferences(true);

    EXPECT_EQ(first->openPort(first->editorPort, 0), QStringLiteral("4;Orvane KELTA/KELTB Port4"));
    EXPECT_EQ(first->openPort(first->editorPort, 1), QStringLiteral("4;Orvane KELTA/KELTB Port4"));
    EXPECT_EQ(first->openPort(first->midiPort, 1), QStringLiteral("1;Orvane KELTA/KELTB Port1"));
    EXPECT_EQ(second->openPort(second->editorPort, 0), QStringLiteral("8;Orvane KELTA/KELTB 2 Port4"));
    EXPECT_EQ(second->openPort(second->midiPort, 0), QStringLiteral("5;Orvane KELTA/KELTB 2 Port1"));
    EXPECT_EQ(second->prefs.getProperty(kDeviceNameItem).toString(), QStringLiteral("KELTA/KELTB 2"));
    // The preference is text and is parsed back to a QUuid, so the comparison does not depend on
    // how the text is written.
    EXPECT_EQ(QUuid(second->prefs.getProperty(kEditorInItem).toString()), second->editorPort.portIdentity(0));
    EXPECT_EQ(first->prefs.getGUID(true), first->midiPort.portIdentity(1));
    EXPECT_TRUE(first->memapi->MAPI_isEditorPortConnection());
    EXPECT_TRUE(second->memapi->MAPI_isEditorPortConnection());

    // A universal identity request of six bytes, sent through the second instance only.
    const unsigned char identityRequest[] = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
    ASSERT_EQ(MemAPI_vst_kelta_keltb::MemAPI_Success,
              second->memapi->MAPI_writeMIDI(identityRequest, sizeof identityRequest));
    EXPECT_TRUE(driver->waitForBytes({kSecondDevice, QStringLiteral("Port4")}, sizeof identityRequest,
                                     std::chrono::seconds(10)));
    // Looked at after the bytes have reached the second device; an empty list before that would
    // say little.
    EXPECT_TRUE(driver->packets({kFirstDevice, QStringLiteral("Port4")}).empty());
}

TEST_F(MemAPIPortChoiceTest, TheStoredChoiceOpensTheSamePortsInTheNextSessionAfterTheDeviceMoved)
{
    // Kept outside the block, which ends the first session before the devices move: its proxies
    // cannot follow the change, and the next session has only the two stores to go by.
    QUuid editorIn;
    {
        auto session = instance();
        session->memapi->MAPI_reflectionMidiAudioPortPreferences(true);
        editorIn = session->editorPort.portIdentity(0);
        ASSERT_FALSE(editorIn.isNull());
        session->prefs.setDefaultPreferences(preferenceStore);
    }
    // Another device comes first now: every port of the instrument moves.
    driver->remove({kSecondDevice, QStringLiteral("Port1")});
    // Removing and adding again puts the first device behind the second's three remaining ports.
    // Those are now 1 to 3, the first device's are 4 to 7, and its Port4 goes from 4 to 7.
    for (const char* port : {"Port1", "Port2", "Port3", "Port4"})
        driver->remove({kFirstDevice, QString::fromLatin1(port)});
    for (const char* port : {"Port1", "Port2", "Port3", "Port4"})
        driver->addCable({kFirstDevice, QString::fromLatin1(port)});

    auto next = instance();
    next->prefs.getDefaultPreferences(preferenceStore);
    EXPECT_EQ(next->memapi->MAPI_setPortsFromPreferences(), MemAPI_vst_kelta_keltb::MemAPI_Success);
    // The identity is the same while the number in the name has changed, so the port was found by
    // identity and not by its old number.
    EXPECT_EQ(next->editorPort.portIdentity(0), editorIn);
    EXPECT_EQ(next->openPort(next->editorPort, 0), QStringLiteral("7;Orvane KELTA/KELTB Port4"));
}

} // namespace
