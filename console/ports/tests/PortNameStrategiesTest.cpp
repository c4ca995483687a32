/*
 * Checks the USB and network port naming schemes through the strategy interface: whether ports can
 * be merged into devices, which positions a merged device holds, and how ports and devices sort.
 * Small functions pick a strategy out of the two lists, and tables of cases name the function to
 * call, so one loop can run cases of several schemes. Port names are turned into lists shaped like
 * the manager's, and comparison answers are reduced to their sign before they are checked.
 */
#include "console/ports/PortNameStrategies.h"

#include <gtest/gtest.h>

using namespace Console_vst_kelta_keltb;

namespace {

// This and the functions below pick a strategy by its position, so a changed order in
// usbPortNameStrategies() or networkPortNameStrategies() would run the cases against the wrong
// scheme. The reference is to the object the list points at, which must outlive the call.
const CPortNameStrategy& mac()
{
    return *usbPortNameStrategies()[0];
}
const CPortNameStrategy& macCubase()
{
    return *usbPortNameStrategies()[1];
}
const CPortNameStrategy& wdm()
{
    return *usbPortNameStrategies()[2];
}
const CPortNameStrategy& winLegacy()
{
    return *usbPortNameStrategies()[3];
}
const CPortNameStrategy& fenlink()
{
    return *networkPortNameStrategies()[0];
}
const CPortNameStrategy& fw()
{
    return *networkPortNameStrategies()[1];
}

// A plain list as the manager hands it over: "Not Assigned" first.
CPortList ports(const QStringList& names)
{
    // The placeholder takes position 0, so the first real port is at 1 and the positions expected
    // in the merge cases count from there. Even ports({}) has one entry.
    CPortList list{{QStringLiteral("Not Assigned"), {}, {}}};
    for (const QString& name : names)
        list.append({name, QUuid::createUuid(), {}});
    return list;
}

// An expected device is its name, then the positions of input port 1, input port 4, output port 1
// and output port 4, with -1 for none. {"KELTA/KELTB 2", 4, 1, 3, 4} thus has its port 1 input
// fourth and its port 4 input first in the list.
struct MergeCase {
    const char* what;
    const CPortNameStrategy& (*strategy)();
    int hostType;
    QStringList inputs;
    QStringList outputs;
    QStringList vstOuts;
    CMergedPortList expected;
};

// In the cases of host type 2, port 1 is not taken from the system ports: its input stays -1 and
// its output is a position in vstOuts, 3 in the case with "Other" and "Synth" ahead of it. Without
// that host output the device counts as incomplete and its name gets a leading "! ".
TEST(PortNameStrategiesTest, MergeDevicesFromTheirPort1AndPort4)
{
    const QStringList macPorts{QStringLiteral("Orvane KELTA/KELTB Port1"), QStringLiteral("Orvane KELTA/KELTB Port4")};
    const MergeCase cases[] = {
        {"standalone host: all four ports", mac, 1, macPorts, macPorts, {}, {{"KELTA/KELTB", 1, 2, 1, 2}}},
        {"a DAW without the instrument's host output", mac, 2, macPorts, macPorts, {},
         {{"! KELTA/KELTB", -1, 2, -1, 2}}},
        {"a DAW with the host output of port 1", mac, 2, macPorts, macPorts,
         {QStringLiteral("Other"), QStringLiteral("Synth"), QStringLiteral("Orvane KELTA/KELTB Port1")},
         {{"KELTA/KELTB", -1, 2, 3, 2}}},
        {"a device seen only among the outputs", mac, 1, {}, macPorts, {}, {{"! KELTA/KELTB", -1, -1, 1, 2}}},
        {"numbered devices in order of first appearance", mac, 1,
         {QStringLiteral("Orvane KELTA/KELTB 2 Port4"), QStringLiteral("Orvane KELTA/KELTB Port1"),
          QStringLiteral("Orvane KELTA/KELTB Port4"), QStringLiteral("Orvane KELTA/KELTB 2 Port1")},
         {QStringLiteral("Orvane KELTA/KELTB Port1"), QStringLiteral("Orvane KELTA/KELTB Port4"),
          QStringLiteral("Orvane KELTA/KELTB 2 Port1"), QStringLiteral("Orvane KELTA/KELTB 2 Port4")},
         {},
         {{"KELTA/KELTB 2", 4, 1, 3, 4}, {"KELTA/KELTB", 2, 3, 1, 2}}},
        {"device name written twice", macCubase, 1,
         {QStringLiteral("Orvane KELTA/KELTB 2 Orvane KELTA/KELTB 2 Port1"),
          QStringLiteral("Orvane KELTA/KELTB 2 Orvane KELTA/KELTB 2 Port4")},
         {QStringLiteral("Orvane KELTA/KELTB 2 Orvane KELTA/KELTB 2 Port1"),
          QStringLiteral("Orvane KELTA/KELTB 2 Orvane KELTA/KELTB 2 Port4")},
         {},
         {{"KELTA/KELTB 2", 1, 2, 1, 2}}},
        {"device number in parentheses", wdm, 1,
         {QStringLiteral("Orvane KELTA/KELTB-1 (2)"), QStringLiteral("Orvane KELTA/KELTB-4 (2)")},
         {QStringLiteral("Orvane KELTA/KELTB-1 (2)"), QStringLiteral("Orvane KELTA/KELTB-4 (2)")},
         {},
         {{"KELTA/KELTB (2)", 1, 2, 1, 2}}},
        {"device number in front", wdm, 1,
         {QStringLiteral("2- Orvane KELTA/KELTB-1"), QStringLiteral("2- Orvane KELTA/KELTB-4")},
         {QStringLiteral("2- Orvane KELTA/KELTB-4"), QStringLiteral("2- Orvane KELTA/KELTB-1")},
         {},
         {{"2- KELTA/KELTB", 1, 2, 2, 1}}},
        {"inputs and outputs named apart", winLegacy, 1,
         {QStringLiteral("ORVANE USB IN 1-1"), QStringLiteral("ORVANE USB IN 1-4")},
         {QStringLiteral("ORVANE USB OUT 1-1"), QStringLiteral("ORVANE USB OUT 1-4")},
         {},
         {{"ORVANE USB 1", 1, 2, 1, 2}}},
    };
    for (const MergeCase& c : cases) {
        const CPortNameStrategy& strategy = c.strategy();
        const CPortList in = ports(c.inputs), out = ports(c.outputs), vst = ports(c.vstOuts);
        // A case has to pass canMerge as well, so the two answers are held together for the same
        // lists.
        EXPECT_TRUE(strategy.canMerge(c.hostType, in, out, vst)) << c.what;
        EXPECT_EQ(strategy.mergePortList(c.hostType, in, out, vst), c.expected) << c.what;
    }
}

// A host output alone is enough to merge for host type 0, but not for types 1 and 2. "Synth Port1"
// shows that the port ending without the device name does not count.
TEST(PortNameStrategiesTest, OnlyUsbSchemesMergeAndHostOutputsCountOnlyInHostsOfType0)
{
    const CPortList none = ports({});
    const CPortList hostOut = ports({QStringLiteral("Orvane KELTA/KELTB Port1")});
    EXPECT_TRUE(mac().canMerge(0, none, none, hostOut));
    EXPECT_FALSE(mac().canMerge(2, none, none, hostOut));
    EXPECT_FALSE(mac().canMerge(1, none, none, hostOut));
    EXPECT_FALSE(mac().canMerge(1, ports({QStringLiteral("Synth Port1")}), none, none));

    // Both names are ones the network schemes recognise in the ordering cases below, so the
    // refusal does not come from unknown names.
    const CPortList network = ports({QStringLiteral("KELTA/KELTB"), QStringLiteral("KELTA/KELTB Main")});
    for (const CPortNameStrategy* strategy : networkPortNameStrategies()) {
        EXPECT_FALSE(strategy->canMerge(1, network, network, network));
        EXPECT_TRUE(strategy->mergePortList(1, network, network, network).isEmpty());
    }
}

// Only the direction of a comparison is checked, not its size: 5 becomes 1, -3 becomes -1 and 0
// stays 0.
int sign(int value)
{
    return (value > 0) - (value < 0);
}

struct CompareCase {
    const CPortNameStrategy& (*strategy)();
    bool output;
    const char* a;
    const char* b;
    int expected; // sign of the answer
};

// The device number weighs more than the port: device 2's Port1 sorts after the first device's
// Port4. Recognised names come before the others, and two unrecognised names are equal, whatever
// their text. Recognition depends on the direction, so "ORVANE USB IN" names compare as 0 among
// outputs. Both spellings of a number share one order, which puts "2- " before "(3)".
TEST(PortNameStrategiesTest, PortsOrderRecognisedFirstByDeviceThenName)
{
    const CompareCase cases[] = {
        {mac, false, "Orvane KELTA/KELTB 2 Port1", "Orvane KELTA/KELTB Port4", 1},
        {mac, true, "Orvane KELTA/KELTB Port1", "Orvane KELTA/KELTB Port4", -1},
        {mac, false, "Synth", "Orvane KELTA/KELTB Port1", 1},
        {mac, false, "Orvane KELTA/KELTB Port1", "Synth", -1},
        {mac, false, "Synth", "Another", 0},
        {macCubase, false, "Orvane KELTA/KELTB 3 Orvane KELTA/KELTB 3 Port1",
         "Orvane KELTA/KELTB 2 Orvane KELTA/KELTB 2 Port4", 1},
        {wdm, false, "2- Orvane KELTA/KELTB-4", "Orvane KELTA/KELTB-1 (3)", -1},
        {wdm, true, "Orvane KELTA/KELTB-4", "2- Orvane KELTA/KELTB-1", -1},
        {winLegacy, false, "ORVANE USB IN 2-1", "ORVANE USB IN 1-4", 1},
        {winLegacy, true, "ORVANE USB IN 2-1", "ORVANE USB IN 1-4", 0}, // inputs are no outputs
        {winLegacy, true, "ORVANE USB OUT 1-4", "ORVANE USB OUT 1-1", 1},
        {fenlink, false, "KELTA/KELTB 2", "KELTA/KELTB", 1},
        {fenlink, true, "KELTA/KELTB", "KELTA/KELTB", 0},
        {fw, false, "KELTA/KELTB(2) Main", "KELTA/KELTB Main", 1},
        {fw, true, "KELTA/KELTB Main", "KELTA/KELTB(3) Main", -1},
    };
    for (const CompareCase& c : cases) {
        const CPortData a{QString::fromUtf8(c.a), {}, {}}, b{QString::fromUtf8(c.b), {}, {}};
        const CPortNameStrategy& strategy = c.strategy();
        const int answer = c.output ? strategy.compareOutputPort(a, b) : strategy.compareInputPort(a, b);
        EXPECT_EQ(sign(answer), c.expected) << c.a << " / " << c.b;
    }
}

// A leading "! " outweighs the number, so an incomplete first device sorts after a complete device
// 3. The network scheme in the last case answers 0 even for different numbers.
TEST(PortNameStrategiesTest, DevicesOrderByNumberAndIncompleteOnesStayBehind)
{
    const struct {
        const CPortNameStrategy& (*strategy)();
        const char* a;
        const char* b;
        int expected;
    } cases[] = {
        {mac, "KELTA/KELTB 2", "KELTA/KELTB", 1},
        {mac, "! KELTA/KELTB", "KELTA/KELTB 3", 1},
        {mac, "KELTA/KELTB 2", "KELTA/KELTB 2", 0},
        {wdm, "KELTA/KELTB (3)", "2- KELTA/KELTB", 1},
        {winLegacy, "ORVANE USB 1", "ORVANE USB 2", -1},
        {fenlink, "KELTA/KELTB 2", "KELTA/KELTB", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sign(c.strategy().compareMergedPort({QString::fromUtf8(c.a)}, {QString::fromUtf8(c.b)})),
                  c.expected)
            << c.a << " / " << c.b;
}

} // namespace
