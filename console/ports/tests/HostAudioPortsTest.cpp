/*
 * Checks how HostAudioPorts sorts a host's audio ports, picks the instrument's ports for four
 * input slots and hands their identifiers to the host. FakeAudioHost supplies the port list and
 * the preferences, and records each setAudioPortList() call in sets, so the tests see both what
 * was sent and how often. The four inputs are stored in preference items 542 to 545 as
 * identifiers, and matching those against the host's present list decides what goes out. The free
 * functions for recognising, comparing and finding ports are tested directly.
 */
#include "console/ports/HostAudioPorts.h"
#include "console/ports/tests/PortTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Console_vst_kelta_keltb;
using namespace PortTest;
using VSTiAudioPort_vst_kelta_keltb::AudioPortInfo;
using VSTiAudioPort_vst_kelta_keltb::AudioPortList;

namespace {

// Its flags remove one condition at a time: connected false takes away the port list along with
// the connection, and withPreferences false makes prefs() null while the items themselves stay, so
// a test can switch them back on.
class FakeAudioHost : public HostAudioPortsHost {
public:
    bool connected = true;
    bool connectionNecessary = true;
    AudioPortList ports;
    FakePreferences preferences;
    bool withPreferences = true;
    std::vector<std::vector<std::string>> sets; // what reached the host, call by call

    bool hasHostConnection() const override { return connected; }
    const AudioPortList* audioPortList() const override { return connected ? &ports : nullptr; }
    void setAudioPortList(const char* const* identifiers) override
    {
        // Reads exactly four entries and copies them, so sets stays valid after the caller's array
        // is gone. Each entry must be a C string and not null; an unassigned input therefore has
        // to arrive as "".
        sets.push_back({identifiers[0], identifiers[1], identifiers[2], identifiers[3]});
    }
    bool isAudioPortConnectNecessaryHost() const override { return connectionNecessary; }
    PortPreferences* prefs() const override
    {
        // The cast is needed because prefs() is const yet gives out preferences that the tested
        // code writes to.
        return withPreferences ? const_cast<FakePreferences*>(&preferences) : nullptr;
    }
};

// Ports named as given, identified as "host|<name>".
AudioPortList hostPorts(std::initializer_list<const char*> names)
{
    AudioPortList list;
    for (const char* name : names)
        list.push_back({name, std::string("host|") + name});
    return list;
}

std::vector<std::string> namesOf(const QList<AudioPortInfo>& list)
{
    std::vector<std::string> names;
    for (const AudioPortInfo& port : list)
        names.push_back(port.name);
    return names;
}

class HostAudioPortsTest : public testing::Test {
protected:
    FakeAudioHost host;
    // Declared after host, which has to exist before it is passed on here.
    HostAudioPorts audio{host};

    std::vector<std::string> slotNames(const AudioPortSlots& inputs)
    {
        return {inputs[0].name, inputs[1].name, inputs[2].name, inputs[3].name};
    }
};

TEST_F(HostAudioPortsTest, InstrumentPortsSortFirstByDeviceWithPorts3And4First)
{
    const AudioPortList list = hostPorts({"Mic", "2- Orvane KELTA/KELTB 3", "Orvane KELTA/KELTB 1",
                                          "Orvane KELTA/KELTB 3", "Orvane KELTA/KELTB 2", "Line",
                                          "Orvane KELTA/KELTB 4", "Orvane KELTA/KELTB 7"});
    // Within a device the order is 3, 4, 1, 2 and then the remaining number, 7. The unnumbered
    // device goes before "2-", and Mic and Line follow at the end in the host's own order.
    EXPECT_EQ(namesOf(audio.getSortedAudioPortList(&list)),
              (std::vector<std::string>{"Not Assigned", "Orvane KELTA/KELTB 3", "Orvane KELTA/KELTB 4",
                                        "Orvane KELTA/KELTB 1", "Orvane KELTA/KELTB 2", "Orvane KELTA/KELTB 7",
                                        "2- Orvane KELTA/KELTB 3", "Mic", "Line"}));
    // A null list gives an empty result, without even the Not Assigned entry.
    EXPECT_TRUE(audio.getSortedAudioPortList(nullptr).isEmpty());
}

TEST_F(HostAudioPortsTest, PortNamesOfTheInstrumentAreRecognisedWithTheirDevice)
{
    EXPECT_FALSE(isMyAudioPort(nullptr));
    // The device number may stand before the name, as in "2- ", or behind it, as in "(3)", but a
    // port number must end the name. The names refused below lack that number, belong to another
    // device or differ in case.
    for (const char* mine : {"Orvane KELTA/KELTB Port3", "Orvane KELTA/KELTB - 2", "2- Orvane KELTA/KELTB 1",
                             "Orvane KELTA/KELTB (3) 4"})
        EXPECT_TRUE(isMyAudioPort(mine)) << mine;
    for (const char* other : {"Orvane KELTA/KELTB", "Orvane KELTA/KELTB Port", "Mic 1", "orvane KELTA/KELTB 1"})
        EXPECT_FALSE(isMyAudioPort(other)) << other;
    // Device 3 sorts after device 2 although the two names write the device number differently,
    // and although port 4 would otherwise come before port 1.
    EXPECT_GT(compareAudioPort(QStringLiteral("Orvane KELTA/KELTB (3) 4"), QStringLiteral("2- Orvane KELTA/KELTB 1")),
              0);
    // Ports foreign to the instrument compare equal, which leaves no order of their own between
    // them.
    EXPECT_EQ(compareAudioPort(QStringLiteral("Mic"), QStringLiteral("Line")), 0);
}

TEST_F(HostAudioPortsTest, AutomaticAssignmentTakesPorts3And4ElsePorts1And2OfTheFirstDevice)
{
    // The result is 0 when a port of the instrument was assigned and 1 when the list has none, and
    // in both cases the slots left over read Not Assigned. In the third row the second slot stays
    // empty: port 4 is there, but on device "2-", and a choice never mixes two devices.
    const struct {
        const char* what;
        AudioPortList ports;
        int result;
        std::vector<std::string> inputs;
    } cases[] = {
        {"ports 1 to 4",
         hostPorts({"Orvane KELTA/KELTB 1", "Orvane KELTA/KELTB 2", "Orvane KELTA/KELTB 3", "Orvane KELTA/KELTB 4"}),
         0,
         {"Orvane KELTA/KELTB 3", "Orvane KELTA/KELTB 4", "Not Assigned", "Not Assigned"}},
        {"ports 1 and 2 only", hostPorts({"Orvane KELTA/KELTB 2", "Orvane KELTA/KELTB 1", "Mic"}), 0,
         {"Orvane KELTA/KELTB 1", "Orvane KELTA/KELTB 2", "Not Assigned", "Not Assigned"}},
        {"only the first device", hostPorts({"2- Orvane KELTA/KELTB 4", "Orvane KELTA/KELTB 3"}), 0,
         {"Orvane KELTA/KELTB 3", "Not Assigned", "Not Assigned", "Not Assigned"}},
        {"no port of the instrument", hostPorts({"Mic", "Line"}), 1,
         {"Not Assigned", "Not Assigned", "Not Assigned", "Not Assigned"}},
    };
    for (const auto& c : cases) {
        AudioPortSlots inputs;
        EXPECT_EQ(audio.getAudioPortAutoSetList(audio.getSortedAudioPortList(&c.ports), &inputs), c.result) << c.what;
        EXPECT_EQ(slotNames(inputs), c.inputs) << c.what;
    }

    AudioPortSlots untouched;
    // The marker text shows that a failing call leaves the slots as they were.
    untouched.fill({"x", "x"});
    // host.ports is empty here, and the second call fails in the same way for want of preferences
    // although a port is there. The cast is needed because the literal does not fit an int and is
    // unsigned.
    EXPECT_EQ(audio.getAudioPortAutoSetList(audio.getSortedAudioPortList(&host.ports), &untouched), int(0x80000008));
    host.withPreferences = false;
    const AudioPortList one = hostPorts({"Orvane KELTA/KELTB 3"});
    EXPECT_EQ(audio.getAudioPortAutoSetList(audio.getSortedAudioPortList(&one), &untouched), int(0x80000008));
    EXPECT_EQ(untouched[0].name, "x");
}

TEST_F(HostAudioPortsTest, StoredIdentifiersAreFoundExactlyOrByKey)
{
    const AudioPortList list{{"a", "Other|Orvane KELTA/KELTB 3"}, {"b", "Host|Mic"}};
    // The index counts from 0 in the list as passed, which has no Not Assigned entry. An exact
    // match gives 1 for "Host|Mic". "Host|Orvane KELTA/KELTB - 3" matches entry 0 although both
    // the part before the bar and the spelling of the number differ. A foreign port such as
    // "Host|Line" gets no such second chance by resemblance.
    EXPECT_EQ(getAudioInputPortFromIdentifier(&list, QStringLiteral("Host|Mic")), 1);
    EXPECT_EQ(getAudioInputPortFromIdentifier(&list, QStringLiteral("Host|Orvane KELTA/KELTB - 3")), 0);
    EXPECT_EQ(getAudioInputPortFromIdentifier(&list, QStringLiteral("Host|Line")), -1);
    EXPECT_EQ(getAudioInputPortFromIdentifier(&list, QStringLiteral("Host|")), -1);
    EXPECT_EQ(getAudioInputPortFromIdentifier(nullptr, QStringLiteral("Host|Mic")), -1);
}

TEST_F(HostAudioPortsTest, ConnectionNeedsAStoredPortTheHostOffersUnlessTheHostNeedsNone)
{
    host.ports = hostPorts({"Orvane KELTA/KELTB 3"});
    EXPECT_FALSE(audio.isAudioPortConnection());
    host.preferences.items[557] = QStringLiteral("host|Orvane KELTA/KELTB 3");
    EXPECT_TRUE(audio.isAudioPortConnection());
    host.withPreferences = false;
    EXPECT_FALSE(audio.isAudioPortConnection());
    // The preferences are still switched off here, so a host that needs no connection gives true
    // without them. Losing the host connection in the next step outweighs even that.
    host.connectionNecessary = false;
    EXPECT_TRUE(audio.isAudioPortConnection());
    host.connected = false;
    EXPECT_FALSE(audio.isAudioPortConnection());
}

TEST_F(HostAudioPortsTest, ReflectionAssignsAutomaticallyWhenNothingIsStoredAndSendsNotAssignedAsEmpty)
{
    host.ports = hostPorts({"Mic", "Orvane KELTA/KELTB 4", "Orvane KELTA/KELTB 3"});
    audio.reflectPreferences(false);
    ASSERT_EQ(host.sets.size(), 1u);
    // The unassigned inputs go out as "", while the preferences store the words Not Assigned, as
    // item 545 shows below.
    EXPECT_EQ(host.sets[0], (std::vector<std::string>{"host|Orvane KELTA/KELTB 3", "host|Orvane KELTA/KELTB 4", "", ""}));
    EXPECT_EQ(host.preferences.items.value(542).toString(), QStringLiteral("host|Orvane KELTA/KELTB 3"));
    EXPECT_EQ(host.preferences.items.value(545).toString(), QStringLiteral("Not Assigned"));

    // Stored items are kept unless new MIDI ports were chosen automatically;
    // one the host no longer offers goes out as "".
    host.preferences.items[542] = QStringLiteral("host|Mic");
    host.preferences.items[543] = QStringLiteral("host|Gone");
    host.sets.clear();
    audio.reflectPreferences(false);
    EXPECT_EQ(host.sets.at(0), (std::vector<std::string>{"host|Mic", "", "", ""}));
    audio.reflectPreferences(true);
    // With true the automatic choice replaces the stored "host|Mic" and the port that is gone.
    EXPECT_EQ(host.sets.at(1), (std::vector<std::string>{"host|Orvane KELTA/KELTB 3", "host|Orvane KELTA/KELTB 4", "", ""}));

    host.connected = false;
    audio.reflectPreferences(true);
    // Two calls were recorded since sets was cleared; without a connection no third one is made.
    EXPECT_EQ(host.sets.size(), 2u);
}

TEST_F(HostAudioPortsTest, StoredInputsReachTheHostByItsCurrentIdentifiersWithoutAutomaticAssignment)
{
    host.ports = hostPorts({"Mic", "Orvane KELTA/KELTB 3", "Orvane KELTA/KELTB 4"});
    // What each input stores, and what reaches the host.
    const struct {
        const char* stored;
        const char* sent;
    } inputs[] = {
        {"host|Mic", "host|Mic"},
        {"Old|Orvane KELTA/KELTB - 4", "host|Orvane KELTA/KELTB 4"}, // found by key
        {"host|Gone", ""},
        {"Not Assigned", ""},
    };
    // Input k is stored in item 542 + k and sent in position k, so each row tests one slot.
    for (int k = 0; k < 4; ++k)
        host.preferences.items[542 + k] = QString::fromLatin1(inputs[k].stored);
    // Taken before the call to prove that it only reads: an input found by key is sent under the
    // host's present identifier, but its old text stays stored.
    const auto stored = host.preferences.items;
    audio.connectStoredInputs();
    ASSERT_EQ(host.sets.size(), 1u);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(host.sets[0][k], inputs[k].sent) << inputs[k].stored;
    EXPECT_EQ(host.preferences.items, stored) << "stored items keep their text";

    // Nothing stored: the inputs are cleared, not assigned automatically.
    host.preferences.items.clear();
    audio.connectStoredInputs();
    EXPECT_EQ(host.sets.at(1), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_TRUE(host.preferences.items.isEmpty());

    // The preferences come back before the connection goes, so each condition is missing on its
    // own.
    host.withPreferences = false;
    audio.connectStoredInputs();
    host.withPreferences = true;
    host.connected = false;
    audio.connectStoredInputs();
    EXPECT_EQ(host.sets.size(), 2u) << "nothing is set without preferences or a host port list";
}

} // namespace
