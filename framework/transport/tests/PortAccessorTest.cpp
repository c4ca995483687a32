/*
 * Builds port accessors on a settings store unique to each test and checks that a port keeps its
 * QUuid from one run to the next. Tests either fill the store before an accessor is made or make
 * two accessors in a row for the same ports, and read the stored lists back after Release(). The
 * accessor's maps lead from an identity to text such as "1;Synth", a port number counted from 1
 * and the identifier. Further tests cover the lookup by name, a FIFO in the store's place and the
 * ports of a VirtualMidiDriver.
 */
#include "framework/transport/MacIMIDIPortAccessor.h"
#include "framework/transport/VirtualMidiDriver.h"
#include "framework/utilities/tests/FifoWatch.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

using namespace Transport_vst_kelta_keltb;

namespace {

// Names and ids are parallel lists: the entry at one position of the names belongs to the id at
// the same position. The keys are spelled out here, so another key in the accessor would make
// stored() come back empty.
const QString inputNames = QStringLiteral("/preferences/SystemPorts/Input/portNames");
const QString inputIds = QStringLiteral("/preferences/SystemPorts/Input/portIds");
const QString outputNames = QStringLiteral("/preferences/SystemPorts/Output/portNames");
const QString outputIds = QStringLiteral("/preferences/SystemPorts/Output/portIds");

// Ports given as identifier lists; deleted only through Release().
class FixedPorts : public UniIMIDIPortAccessor {
public:
    FixedPorts(const QString& organisation, QStringList inputs, QStringList outputs)
        : UniIMIDIPortAccessor(organisation, QStringLiteral("Ports")), m_inputs(inputs), m_outputs(outputs)
    {
        // Called here and not earlier, because init() needs the overrides below and the two lists:
        // while the base constructor runs, virtual calls do not reach this class and the lists do
        // not exist yet.
        init();
    }
    QString identifierForIndex(int index, bool output) const override
    {
        // The index counts from 0, while the maps number ports from 1; value() gives an empty
        // string for an index outside the list.
        return (output ? m_outputs : m_inputs).value(index);
    }
    int getNumberOfPlugs(bool output) const override { return int((output ? m_outputs : m_inputs).size()); }

private:
    QStringList m_inputs;
    QStringList m_outputs;
};

class PortAccessorTest : public testing::Test {
protected:
    // A settings store of the user's own, away from the real one.
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }

    // A fresh name for each test keeps it from finding entries of another one. It has to be
    // declared before store, whose initialiser uses it; Id128 gives hex digits only, without
    // braces or dashes.
    const QString organisation = QStringLiteral("KeltaTest-") + QUuid::createUuid().toString(QUuid::Id128);
    QSettings store{QSettings::UserScope, organisation, QStringLiteral("Ports")};

    void TearDown() override
    {
        store.clear();
        // Writes the cleared state now. Left pending, it would be written when store is destroyed,
        // after the file had been removed, and the file would be back.
        store.sync();
        QFile::remove(store.fileName());
    }
    QStringList stored(const QString& key)
    {
        // The accessor writes through a QSettings object of its own, so its changes are fetched
        // before the value is read.
        store.sync();
        return store.value(key).toStringList();
    }
};

TEST_F(PortAccessorTest, StoredPortsKeepTheirIdentityByIdentifierAndFurtherOnesAreStored)
{
    const QUuid known = QUuid::createUuid();
    // X and Y are ports that are not present in this run. Their entries have to stay, so the lists
    // end with 3 + 1 = 4 entries.
    store.setValue(inputNames,
                   QStringList{QStringLiteral("3;X"), QStringLiteral("9;Y"), QStringLiteral("1;Synth")});
    store.setValue(inputIds, QStringList{QUuid::createUuid().toString(), QUuid::createUuid().toString(),
                                         known.toString()});
    store.sync();

    // Two ports share an identifier that is stored once: port 1 takes the stored identity, port 2
    // gets a new one.
    auto* accessor = new FixedPorts(organisation, {QStringLiteral("Synth"), QStringLiteral("Synth")}, {});
    ASSERT_EQ(accessor->numberOfPlugs(false), 2);
    EXPECT_EQ(accessor->plugs(false)->value(known), QStringLiteral("1;Synth"));
    const QUuid second = accessor->plugs(false)->key(QStringLiteral("2;Synth")); // one stored entry only
    EXPECT_FALSE(second.isNull());
    EXPECT_NE(second, known);
    accessor->Release();

    EXPECT_EQ(stored(inputNames).size(), 4);
    // Id and name are both checked at the last position, since position is all that links them in
    // the store.
    EXPECT_EQ(stored(inputIds).last(), second.toString());
    EXPECT_EQ(stored(inputNames).last(), QStringLiteral("2;Synth<[Inp]>"));
}

TEST_F(PortAccessorTest, SecondRunGivesTheSameIdentitiesAndStoresNothingNew)
{
    auto* first = new FixedPorts(organisation, {QStringLiteral("In A"), QStringLiteral("In B")},
                                 {QStringLiteral("Out A")});
    // plugs() gives a pointer, so the maps are copied here to be compared after this accessor has
    // been released.
    const TMIDIPortMap inputs = *first->plugs(false);
    const TMIDIPortMap outputs = *first->plugs(true);
    first->Release();
    EXPECT_EQ(stored(inputNames).size(), 2);
    EXPECT_EQ(stored(inputIds).size(), 2);
    EXPECT_EQ(stored(outputNames), QStringList{QStringLiteral("1;Out A<[Out]>")});
    EXPECT_EQ(stored(outputIds), QStringList{outputs.firstKey().toString()});

    auto* second = new FixedPorts(organisation, {QStringLiteral("In A"), QStringLiteral("In B")},
                                  {QStringLiteral("Out A")});
    EXPECT_EQ(*second->plugs(false), inputs);
    EXPECT_EQ(*second->plugs(true), outputs);
    second->Release();
    // Still 2: the stored "1;In A<[Inp]>" must be recognised as the port "In A", or the second run
    // would have appended its ports again.
    EXPECT_EQ(stored(inputNames).size(), 2);
}

TEST_F(PortAccessorTest, PortsOfOneIdentifierAreStoredInPortOrderAndKeepTheirIdentities)
{
    const QStringList twins{QStringLiteral("Twin"), QStringLiteral("Twin"), QStringLiteral("Twin"),
                            QStringLiteral("Twin")};
    auto* first = new FixedPorts(organisation, twins, {});
    const TMIDIPortMap inputs = *first->plugs(false);
    first->Release();
    QStringList inPortOrder;
    // The map is sorted by its random identities, not by port number, so the expected order is
    // built by looking up each number. Four ports can stand in 4! = 24 orders, so lists stored in
    // map order would seldom pass by chance.
    for (int number = 1; number <= 4; ++number)
        inPortOrder.append(inputs.key(QStringLiteral("%1;Twin").arg(number)).toString());
    EXPECT_EQ(stored(inputIds), inPortOrder);
    EXPECT_EQ(stored(inputNames).first(), QStringLiteral("1;Twin<[Inp]>"));

    auto* second = new FixedPorts(organisation, twins, {});
    EXPECT_EQ(*second->plugs(false), inputs);
    second->Release();
}

TEST_F(PortAccessorTest, NamesAreLookedUpInputsFirstAndUnknownIdentitiesNamedSo)
{
    auto* accessor =
        new FixedPorts(organisation, {QStringLiteral("Both"), QStringLiteral("Twin"), QStringLiteral("Twin")},
                       {QStringLiteral("Both"), QStringLiteral("Only Out")});
    const QUuid inputBoth = accessor->plugs(false)->key(QStringLiteral("1;Both"));
    // The flag is no filter: with true the input is still found first, and with false a name that
    // only an output has is found as well.
    EXPECT_EQ(accessor->portIdentity(QStringLiteral("Both"), true), inputBoth);
    EXPECT_EQ(accessor->portIdentity(QStringLiteral("Only Out"), false),
              accessor->plugs(true)->key(QStringLiteral("2;Only Out")));
    // Of two ports with one name the smaller QUuid wins, whatever the port numbers, so port 3 is
    // the answer in some runs.
    const QUuid twins = std::min(accessor->plugs(false)->key(QStringLiteral("2;Twin")),
                                 accessor->plugs(false)->key(QStringLiteral("3;Twin")));
    EXPECT_EQ(accessor->portIdentity(QStringLiteral("Twin"), false), twins); // first in key order
    EXPECT_TRUE(accessor->portIdentity(QStringLiteral("None"), false).isNull());

    EXPECT_EQ(accessor->portName(inputBoth), QStringLiteral("1;Both"));
    EXPECT_EQ(accessor->portName(QUuid::createUuid()), QStringLiteral("<unknown port name>"));
    accessor->Release();
}

// A FIFO where the store is kept would hold the editor's start for ever if
// it were opened: the ports get identities for the run and nothing is kept.
TEST_F(PortAccessorTest, AFifoInTheStoresPlaceIsNeverOpened)
{
    const QString place = store.fileName();
    // A FIFO cannot be made where a file already stands, and the directory may not be there yet,
    // as this test has written nothing to the store.
    QFile::remove(place);
    QFileInfo(place).absoluteDir().mkpath(QStringLiteral("."));
    UtilitiesTest::FifoWatch fifo(place);
    ASSERT_TRUE(fifo.made());
    auto* accessor = new FixedPorts(organisation, {QStringLiteral("Synth")}, {QStringLiteral("Synth")});
    EXPECT_FALSE(accessor->plugs(false)->key(QStringLiteral("1;Synth")).isNull());
    EXPECT_FALSE(accessor->plugs(true)->key(QStringLiteral("1;Synth")).isNull());
    accessor->Release();
    EXPECT_FALSE(fifo.opened());
}

TEST_F(PortAccessorTest, ServicePortsAreIdentifiedByDeviceAndPortName)
{
    auto service = std::make_shared<VirtualMidiDriver>();
    // The three ports show how an identifier is made up: the device name is not repeated when the
    // port name already holds it, a missing device becomes "Unknown Device", and a missing port
    // name becomes "Port #1".
    service->addSource({QStringLiteral("Synth"), QStringLiteral("Synth MIDI 1")});
    service->addSource({QString(), QStringLiteral("Loose")});
    service->addDestination({QStringLiteral("Box"), QString()});
    auto* accessor = new MacIMIDIPortAccessor(organisation, QStringLiteral("Ports"), service);
    accessor->init();
    // With two inputs the order of values() follows random keys, so each is searched for; the
    // single output below can be compared as a list.
    EXPECT_TRUE(accessor->plugs(false)->values().contains(QStringLiteral("1;Synth MIDI 1")));
    EXPECT_TRUE(accessor->plugs(false)->values().contains(QStringLiteral("2;Unknown Device Loose")));
    EXPECT_EQ(accessor->plugs(true)->values(), QList<QString>{QStringLiteral("1;Box Port #1")});
    // There are only two sources, so index 5 is out of range and gives an empty string.
    EXPECT_EQ(accessor->identifierForIndex(5, false), QString());
    accessor->Release();
}

} // namespace
