/*
 * Drives CMidiPortNameManager through its public calls and checks the names, indices and GUIDs
 * that come back. The scanning tests add ports to an accessor, often in an awkward order, call
 * renew() and then read the lists; a bool picks the direction, true for outputs. Index 0 of a
 * scanned list is Not Assigned, so the first port added has index 1 in the plain list. An index
 * belongs to one list only, and the tests move between the plain, sorted and merged lists by GUID
 * or by the merged lookups. The last test replaces the map by a MacIMIDIPortAccessor over a
 * virtual driver and cleans up the settings store made for it.
 */
#include "console/ports/CMidiPortNameManager.h"
#include "console/ports/tests/PortTestSupport.h"

#include "framework/transport/MacIMIDIPortAccessor.h"
#include "framework/transport/VirtualMidiDriver.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace Console_vst_kelta_keltb;
using namespace PortTest;

namespace {

// The entry at the head of the scanned lists; the expected lists below start with it, which is why
// real ports count from 1.
const QString na = QStringLiteral("Not Assigned");

class CMidiPortNameManagerTest : public testing::Test {
protected:
    PortMapAccessor accessor;
    FakePortNameHost host;
    CMidiPortNameManager manager{host};

    // The manager is already built when this runs, so these tests rely on it asking the host for
    // the accessor at scan time, not at construction.
    void SetUp() override { host.accessor = &accessor; }
};

TEST_F(CMidiPortNameManagerTest, ShortNamesDropTheMakersWordAndARepeatedDevice)
{
    // No scan is needed for short names. A device given twice collapses to one and keeps its
    // number: "Orvane KELTA/KELTB 2 Orvane KELTA/KELTB 2 Port4" gives "KELTA/KELTB 2 Port4". The
    // upper-case USB names keep the maker's word for 1-1 and 1-4 but lose it for 1-5, so the
    // prefix alone does not decide.
    const struct {
        const char* name;
        const char* shortName;
    } cases[] = {
        {"Orvane KELTA/KELTB Port1", "KELTA/KELTB Port1"},
        {"Orvane KELTA/KELTB Orvane KELTA/KELTB Port4", "KELTA/KELTB Port4"},
        {"Orvane KELTA/KELTB 2 Orvane KELTA/KELTB 2 Port4", "KELTA/KELTB 2 Port4"},
        {"2- Orvane KELTA/KELTB-1", "2- KELTA/KELTB-1"},
        {"ORVANE USB IN 1-1", "ORVANE USB IN 1-1"},
        {"ORVANE USB OUT 1-4", "ORVANE USB OUT 1-4"},
        {"ORVANE USB IN 1-5", "USB IN 1-5"},
        {"Not Assigned", "Not Assigned"},
        {"Other Synth Port1", "Other Synth Port1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(manager.getPortShortName(QString::fromUtf8(c.name)), QString::fromUtf8(c.shortName)) << c.name;
}

TEST_F(CMidiPortNameManagerTest, WithoutPortsEveryListHoldsOnlyNotAssigned)
{
    EXPECT_TRUE(manager.getMergedPortNameList().isEmpty()); // nothing before the first scan
    // The scan puts Not Assigned into the lists even when there is no port, so index 0 can be
    // relied on only after it.
    manager.renew();
    for (bool output : {false, true}) {
        EXPECT_EQ(manager.getRealPortNameList(output), QStringList{na});
        EXPECT_EQ(manager.getUSBSortedPortNameList(output), QStringList{na});
        EXPECT_EQ(manager.getFENLINKSortedRealPortNameList(output), QStringList{na});
        // A null GUID means Not Assigned and maps to 0; -1 is the answer for a port that is not
        // listed.
        EXPECT_EQ(manager.getPortIndex(QUuid(), output), 0);
    }
    EXPECT_EQ(manager.getVSTOutRealPortNameList(), QStringList{na});
    EXPECT_EQ(manager.getVSTOutPortIndex(QString()), 0);
    EXPECT_EQ(manager.getMergedPortNameList(), QStringList{na});
    EXPECT_EQ(manager.getInputPort1FromMergedPort(0), 0);
    EXPECT_EQ(manager.getOutputPort4FromMergedPort(0), 0);
    // The merged list has one entry, so index 1 is past its end and gives -1, which stays distinct
    // from the valid 0. getPortGUID() answers an index past the end with a null GUID.
    EXPECT_EQ(manager.getOutputPort4FromMergedPort(1), -1);
    EXPECT_TRUE(manager.getPortGUID(5, true).isNull());
}

// The instrument's device is made of its port 1 and port 4 whatever the
// service puts before their names; the lists keep the names as listed.
TEST(CMidiPortNameManagerServices, MergeAndSortTheInstrumentsPortsListedUnderAnyClientName)
{
    struct Service {
        const char* name;
        const char* port1;
        const char* port4;
    };
    const Service services[] = {
        {"ALSA", "Orvane KELTA/KELTB Port1", "Orvane KELTA/KELTB Port4"},
        {"JACK", "synth out Orvane KELTA/KELTB Port1", "synth out Orvane KELTA/KELTB Port4"},
        {"JACK over a bridge from ALSA", "a2j Orvane KELTA/KELTB [20] (capture): Orvane KELTA/KELTB Port1",
         "a2j Orvane KELTA/KELTB [20] (capture): Orvane KELTA/KELTB Port4"},
    };
    for (const Service& service : services) {
        SCOPED_TRACE(service.name);
        // Accessor, host and manager are new for each service, so the ports of one row cannot show
        // up in the lists of the next.
        PortMapAccessor accessor;
        FakePortNameHost host;
        host.accessor = &accessor;
        CMidiPortNameManager manager{host};
        const QString port1 = QString::fromUtf8(service.port1);
        const QString port4 = QString::fromUtf8(service.port4);
        // The order is the reverse of the expected sorted one, so a list that merely kept the scan
        // order would fail. The plain indices become 1 for the client port, 2 for port 4 and 3 for
        // port 1.
        for (const QString& name : {QStringLiteral("MIDI Client Input port"), port4, port1}) {
            accessor.addInput(name);
            accessor.addOutput(name);
        }
        manager.renew();

        EXPECT_EQ(manager.getMergedPortNameList(), (QStringList{na, QStringLiteral("KELTA/KELTB")}));
        for (bool output : {false, true}) {
            const QStringList plain = manager.getRealPortNameList(output);
            // Goes from merged index 1 to a plain index to the name: port 1 resolves to plain
            // index 3, whose text still has the service's prefix although the merged name has
            // none.
            EXPECT_EQ(plain[output ? manager.getOutputPort1FromMergedPort(1) : manager.getInputPort1FromMergedPort(1)],
                      port1);
            EXPECT_EQ(plain[output ? manager.getOutputPort4FromMergedPort(1) : manager.getInputPort4FromMergedPort(1)],
                      port4);
            EXPECT_EQ(manager.getUSBSortedRealPortNameList(output),
                      (QStringList{na, port1, port4, QStringLiteral("MIDI Client Input port")}));
        }
    }
}

TEST_F(CMidiPortNameManagerTest, ScanListsPortsWithoutMarkersSkippingNamelessOnes)
{
    // A port's own direction marker is cut out wherever it stands, so this becomes "Synth In". The
    // next input is nothing but its marker, has no name left and is not listed. The third carries
    // the output marker on an input, which stays part of its name.
    const QUuid synth = accessor.addInput(QStringLiteral("Synth<[Inp]> In"));
    accessor.addInput(QStringLiteral("<[Inp]>"));
    const QUuid keeps = accessor.addInput(QStringLiteral("Keeps <[Out]>"));
    const QUuid out = accessor.addOutput(QStringLiteral("<[Out]>Desk"));
    manager.renew();

    EXPECT_EQ(manager.getRealPortNameList(false), (QStringList{na, "Synth In", "Keeps <[Out]>"}));
    EXPECT_EQ(manager.getRealPortNameList(true), (QStringList{na, "Desk"}));
    EXPECT_EQ(manager.getPortGUID(1, false), synth); // GUIDs survive the transport's byte order
    // The nameless port between the two took no index, so this one is 2 and not 3.
    EXPECT_EQ(manager.getPortIndex(keeps, false), 2);
    EXPECT_EQ(manager.getPortIndex(out, true), 1);
    // A GUID is looked up in one direction only: an output asked for among the inputs is not
    // found.
    EXPECT_EQ(manager.getPortIndex(out, false), -1);
}

TEST_F(CMidiPortNameManagerTest, ScanSortsPortsAndMergesDevicesInDeviceOrder)
{
    // The plain indices follow this order: Synth 1, device 2's port 4 is 2, the first device's
    // port 4 is 3, device 2's port 1 is 4, the first device's port 1 is 5.
    for (const char* name : {"Synth", "Orvane KELTA/KELTB 2 Port4", "Orvane KELTA/KELTB Port4",
                             "Orvane KELTA/KELTB 2 Port1", "Orvane KELTA/KELTB Port1", "KELTA/KELTB 2",
                             "KELTA/KELTB", "Orvane KELTA/KELTB 3 Port1"}) {
        accessor.addInput(QString::fromUtf8(name));
        accessor.addOutput(QString::fromUtf8(name));
    }
    manager.renew();

    // The instrument's ports come first, by device and then by port, with the unnumbered device
    // ahead of 2 and 3. The other ports follow in scan order, which is why "KELTA/KELTB 2" stands
    // before "KELTA/KELTB" here.
    const QStringList usb{na,
                          "Orvane KELTA/KELTB Port1",
                          "Orvane KELTA/KELTB Port4",
                          "Orvane KELTA/KELTB 2 Port1",
                          "Orvane KELTA/KELTB 2 Port4",
                          "Orvane KELTA/KELTB 3 Port1",
                          "Synth",
                          "KELTA/KELTB 2",
                          "KELTA/KELTB"};
    EXPECT_EQ(manager.getUSBSortedRealPortNameList(false), usb);
    EXPECT_EQ(manager.getUSBSortedRealPortNameList(true), usb);
    EXPECT_EQ(manager.getUSBSortedPortNameList(false)[1], QStringLiteral("KELTA/KELTB Port1"));
    // This sort brings the names without the maker's word to the front, and it does put them in
    // device order.
    const QStringList fenlink = manager.getFENLINKSortedRealPortNameList(false);
    EXPECT_EQ(fenlink.mid(0, 3), (QStringList{na, "KELTA/KELTB", "KELTA/KELTB 2"}));

    // Device 3 was added with port 1 but no port 4; the merged list still shows it, marked by "!
    // ".
    EXPECT_EQ(manager.getMergedPortNameList(),
              (QStringList{na, "KELTA/KELTB", "KELTA/KELTB 2", "! KELTA/KELTB 3"}));
    // Device "KELTA/KELTB": Port1 is the 5th port added, Port4 the 3rd.
    EXPECT_EQ(manager.getInputPort1FromMergedPort(1), 5);
    EXPECT_EQ(manager.getInputPort4FromMergedPort(1), 3);
    EXPECT_EQ(manager.getOutputPort1FromMergedPort(1), 5);
    EXPECT_EQ(manager.getOutputPort4FromMergedPort(1), 3);
    EXPECT_EQ(manager.getRealPortNameList(true)[manager.getOutputPort4FromMergedPort(2)],
              QStringLiteral("Orvane KELTA/KELTB 2 Port4"));
    // Plain index 5 is the first device's port 1, which the USB sort moves to 1. The GUID carries
    // the port from one order to the other.
    EXPECT_EQ(manager.getPortIndexFromUSBSortedList(manager.getPortGUID(5, false), false), 1);
    EXPECT_EQ(manager.getPortGUIDFromUSBSortedList(1, true), manager.getPortGUID(5, true));
}

TEST_F(CMidiPortNameManagerTest, HostOutputsAreListedByIdentifierAndMergeOutsideTheStandaloneHost)
{
    // With these settings port 1's output comes from the host's list, while port 4 stays a system
    // port. The merged device joins both, so its output index for port 1 counts in the host's list
    // and its index for port 4 in the plain list.
    host.hostType = 2;
    host.hasHostConnection = true;
    host.hostOuts = {{"Orvane KELTA/KELTB Port1", "daw:3"}, {"Other", "daw:1"}};
    accessor.addInput(QStringLiteral("Orvane KELTA/KELTB Port4"));
    accessor.addOutput(QStringLiteral("Orvane KELTA/KELTB Port4"));
    manager.renew();

    EXPECT_EQ(manager.getVSTOutRealPortNameList(), (QStringList{na, "Orvane KELTA/KELTB Port1", "Other"}));
    EXPECT_EQ(manager.getVSTOutPortNameList()[1], QStringLiteral("KELTA/KELTB Port1"));
    EXPECT_EQ(manager.getVSTOutPortIdentifier(1), QStringLiteral("daw:3"));
    EXPECT_EQ(manager.getVSTOutPortIndex(QStringLiteral("daw:1")), 2);
    EXPECT_EQ(manager.getVSTOutPortIndexFromFENLINKSortedList(QStringLiteral("daw:1")), 2);
    EXPECT_EQ(manager.getMergedPortNameList(), (QStringList{na, "KELTA/KELTB"}));
    EXPECT_EQ(manager.getInputPort1FromMergedPort(1), -1); // no system port 1 in a DAW
    EXPECT_EQ(manager.getOutputPort1FromMergedPort(1), 1);
    EXPECT_EQ(manager.getInputPort4FromMergedPort(1), 1);

    // An identifier the host still lists wins, here without a name. Otherwise the stored name
    // leads to the current identifier, so "daw:9" with "Other" gives "daw:1". When neither
    // matches, the result is empty.
    EXPECT_EQ(manager.getValidVSTOutPortIdentifier(QStringLiteral("daw:1"), QString()), QStringLiteral("daw:1"));
    EXPECT_EQ(manager.getValidVSTOutPortIdentifier(QStringLiteral("daw:9"), QStringLiteral("Other")),
              QStringLiteral("daw:1"));
    EXPECT_EQ(manager.getValidVSTOutPortIdentifier(QStringLiteral("daw:9"), QStringLiteral("Gone")), QString());
}

TEST_F(CMidiPortNameManagerTest, StoredPortsAreFoundByGuidThenByName)
{
    const QUuid port = accessor.addOutput(QStringLiteral("Desk"));
    manager.renew();
    const QUuid stale = QUuid::createUuid();
    // The GUID decides as long as it is listed, even if the stored name no longer fits. The name
    // counts only once the GUID is stale, and only among ports of the same direction.
    EXPECT_EQ(manager.getValidPortGUID(port, QStringLiteral("Renamed"), true), port);
    EXPECT_EQ(manager.getValidPortGUID(stale, QStringLiteral("Desk"), true), port);
    EXPECT_TRUE(manager.getValidPortGUID(stale, QStringLiteral("Desk"), false).isNull());
    const QUuid gone = manager.getValidPortGUID(stale, QStringLiteral("Gone"), true);
    EXPECT_TRUE(gone.isNull());
    // A port found by neither way comes back as a null GUID, so its index is that of Not Assigned
    // and not -1.
    EXPECT_EQ(manager.getPortIndex(gone, true), 0);
}

TEST_F(CMidiPortNameManagerTest, ScanWithoutAccessorKeepsTheListsAndARescanReplacesThem)
{
    accessor.addInput(QStringLiteral("First"));
    manager.renew();
    // Without an accessor renew() leaves the last lists standing instead of emptying them.
    host.accessor = nullptr;
    manager.renew();
    EXPECT_EQ(manager.getRealPortNameList(false), (QStringList{na, "First"}));

    host.accessor = &accessor;
    // With First gone from the accessor, the next scan must drop it; a scan that appended would
    // list both names.
    accessor.clear();
    accessor.addInput(QStringLiteral("Second"));
    manager.renew();
    EXPECT_EQ(manager.getRealPortNameList(false), (QStringList{na, "Second"}));
}

// The ports of a MIDI service, named by device and endpoint as the transport
// names them, merge into the instrument's device.
TEST(CMidiPortNameManagerServiceTest, PortsOfTheMidiServiceMergeIntoTheInstrument)
{
    QStandardPaths::setTestModeEnabled(true);
    // A random organisation name gives each run a store of its own, so port identities left by
    // another run cannot affect this one.
    const QString organisation = QStringLiteral("KeltaPorts-") + QUuid::createUuid().toString(QUuid::Id128);
    auto driver = std::make_shared<Transport_vst_kelta_keltb::VirtualMidiDriver>();
    for (const char* port : {"Port1", "Port2", "Port3", "Port4"})
        driver->addCable({QStringLiteral("Orvane KELTA/KELTB"), QString::fromUtf8(port)});
    driver->addCable({QStringLiteral("Desk"), QStringLiteral("Main")});

    auto* accessor = new Transport_vst_kelta_keltb::MacIMIDIPortAccessor(organisation, QStringLiteral("Ports"), driver);
    accessor->init();
    FakePortNameHost host;
    host.accessor = accessor;
    {
        // The inner block ends the manager before Release() gives up the accessor, which the host
        // holds by plain pointer.
        CMidiPortNameManager manager(host);
        manager.renew();
        EXPECT_EQ(manager.getMergedPortNameList(), (QStringList{na, "KELTA/KELTB"}));
        const int port4 = manager.getInputPort4FromMergedPort(1);
        // value() turns a failed lookup of -1 into an empty string, so the comparison fails
        // cleanly where operator[] would be out of range.
        EXPECT_EQ(manager.getRealPortNameList(false).value(port4), QStringLiteral("Orvane KELTA/KELTB Port4"));
        EXPECT_EQ(manager.getPortGUID(port4, false),
                  accessor->portIdentity(QStringLiteral("Orvane KELTA/KELTB Port4"), false));
        // Not Assigned and the instrument's four ports fill 0 to 4. The name joins device and
        // endpoint with a space.
        EXPECT_EQ(manager.getUSBSortedPortNameList(true).value(5), QStringLiteral("Desk Main"));
    }
    accessor->Release();
    QSettings store(QSettings::UserScope, organisation, QStringLiteral("Ports"));
    store.clear();
    // Writes the cleared state now. Otherwise the pending change would be written when store is
    // destroyed, after the file was removed, and could create it again.
    store.sync();
    QFile::remove(store.fileName());
}

} // namespace
