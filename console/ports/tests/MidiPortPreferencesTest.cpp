/*
 * Runs several editor instances in one process to check how MidiPortPreferences chooses, stores,
 * refuses and releases their ports. Each Instance acts as host for three classes and has its own
 * name manager, audio ports and preferences, while the fixture's accessor, registry and waiting
 * list are common to all of them; through the registry one instance learns what another holds.
 * Results are read from the stored items and from the GUIDs that reached the proxies. proxies[0]
 * takes a device's port 1 and proxies[1] its port 4, each with the input at index 0 and the output
 * at index 1.
 */
#include "console/addresses/AddressCatalogue.h"
#include "console/ports/CMidiPortNameManager.h"
#include "console/ports/MidiPortPreferences.h"
#include "console/ports/tests/PortTestSupport.h"

#include <gtest/gtest.h>

#include <QList>

#include <map>
#include <memory>
#include <utility>

using namespace Console_vst_kelta_keltb;
using namespace PortTest;

namespace {

// Accepts any pair of GUIDs without asking whether such ports exist, so a test sees exactly what
// was handed on, even for a port that is gone. Until a selection is made both are null.
class FakeProxy : public MidiPortProxy {
public:
    IMIDIPortAccessor* accessor = nullptr;
    QUuid open[2];

    int selectPorts(const QUuid* ports, int) override
    {
        open[1] = ports[1];
        open[0] = ports[0];
        return 0;
    }
    QUuid portIdentity(int direction) const override { return open[direction]; }
    IMIDIPortAccessor* portAccessor() const override { return accessor; }
};

class Instance;

// The process's instances waiting for an editor port, and who was woken.
struct WaitingList {
    QList<Instance*> waiting;
    // Only a record: nothing runs when an instance is woken, so the test itself has to call
    // doPortRescan(). The pointers in both lists are not owned.
    QList<Instance*> woken;
};

// One editor instance: its memory API as the port code sees it, with the
// port-name manager, audio ports and port preferences of its own.
class Instance : public MidiPortPreferencesHost, public PortNameHost, public HostAudioPortsHost {
public:
    Instance(PortMapAccessor& ports, PortRegistry& registry, WaitingList& list) : m_list(list)
    {
        proxies[0].accessor = &ports;
        proxies[1].accessor = &ports;
        // ports_ is made last because it is given *manager and *audio, which must exist by then;
        // the proxies have their accessor before any of the three is built.
        manager = std::make_unique<CMidiPortNameManager>(*this);
        audio = std::make_unique<HostAudioPorts>(*this);
        ports_ = std::make_unique<MidiPortPreferences>(*this, *manager, *audio, registry);
    }

    FakePreferences prefs_;
    FakeProxy proxies[2];
    int hostType = 1;
    bool fresh = false;
    int reconfigured = 0;
    QList<QString> dawOutputs; // what reached the host's MIDI output
    std::map<std::pair<short, short>, int> written; // the model parameters written, by element and parameter
    // Members are destroyed in reverse order, so ports_ goes before the manager and audio objects
    // it was given, and these go before the preferences and proxies above.
    std::unique_ptr<CMidiPortNameManager> manager;
    std::unique_ptr<HostAudioPorts> audio;
    std::unique_ptr<MidiPortPreferences> ports_;

    MidiPortPreferences& ports() { return *ports_; }
    // An item that was never stored reads as an empty string, which the tests use to show that
    // nothing was chosen.
    QString item(int number) const { return prefs_.items.value(number).toString(); }

    // MidiPortPreferencesHost
    void lockMemAPI(bool) override {}
    // This one override serves the MIDI and the audio host interface alike, so both kinds of items
    // land in the same store.
    PortPreferences* prefs() const override { return const_cast<FakePreferences*>(&prefs_); }
    MidiPortProxy* portProxy(int index) const override
    {
        return index == 0 || index == 1 ? const_cast<FakeProxy*>(&proxies[index]) : nullptr;
    }
    int vstHostType() const override { return hostType; }
    void setMidiOutPort(const char* identifier) override { dawOutputs.append(QString::fromLatin1(identifier)); }
    // Reads never reflect what was written; the tests look into written instead.
    int getIndParam(short, short, short) const override { return 0; }
    void setIndParam(short element, short param, short, int value) override { written[{element, param}] = value; }
    bool isFreshDocument() const override { return fresh; }
    bool isClosingDown() const override { return false; }
    void addToWaitingList() override
    {
        // An instance waits at most once, however often its ports are refused, so a single wake-up
        // takes it off the list for good.
        if (!m_list.waiting.contains(this))
            m_list.waiting.append(this);
    }
    void removeFromWaitingList() override { m_list.waiting.removeAll(this); }
    void wakeFirstWaiting() override
    {
        // Wakes one instance per call, the one that has waited longest, and does nothing when none
        // waits.
        if (!m_list.waiting.isEmpty())
            m_list.woken.append(m_list.waiting.takeFirst());
    }
    void portsReconfigured() override { ++reconfigured; }

    // PortNameHost
    IMIDIPortAccessor* portAccessor() const override { return proxies[0].accessor; }
    const VSTiMidiPort_vst_kelta_keltb::MidiOutPortList* midiOutPortList() const override { return nullptr; }

    // HostAudioPortsHost
    bool hasHostConnection() const override { return false; }
    const VSTiAudioPort_vst_kelta_keltb::AudioPortList* audioPortList() const override { return nullptr; }
    void setAudioPortList(const char* const*) override {}
    bool isAudioPortConnectNecessaryHost() const override { return true; }

private:
    WaitingList& m_list;
};

// Two instruments on the machine, each with ports 1 and 4 both ways.
class MidiPortPreferencesTest : public testing::Test {
protected:
    PortMapAccessor machine;
    PortRegistry registry;
    WaitingList list;
    QUuid in1[2], in4[2], out1[2], out4[2];

    void SetUp() override
    {
        // The array index is one less than the device's number: in1[1] is the port 1 input of
        // "KELTA/KELTB 2", and index 0 is the device without a number.
        for (int device = 0; device < 2; ++device) {
            const QString prefix = device == 0 ? QStringLiteral("Orvane KELTA/KELTB ")
                                               : QStringLiteral("Orvane KELTA/KELTB 2 ");
            in1[device] = machine.addInput(prefix + QStringLiteral("Port1"));
            in4[device] = machine.addInput(prefix + QStringLiteral("Port4"));
            out1[device] = machine.addOutput(prefix + QStringLiteral("Port1"));
            out4[device] = machine.addOutput(prefix + QStringLiteral("Port4"));
        }
    }

    // The instances share references to the fixture's members and are held by local pointers in
    // the tests, so they are gone before the fixture is.
    std::unique_ptr<Instance> instance() { return std::make_unique<Instance>(machine, registry, list); }
};

TEST_F(MidiPortPreferencesTest, TwoInstancesChooseTwoDevicesAutomatically)
{
    auto first = instance();
    first->ports().reflectionMidiAudioPortPreferences(true);
    EXPECT_EQ(first->item(578), QStringLiteral("KELTA/KELTB"));
    EXPECT_EQ(first->item(573), QStringLiteral("0"));
    EXPECT_EQ(first->item(571), QStringLiteral("KELTA/KELTB Port1"));
    EXPECT_EQ(first->proxies[0].open[0], in1[0]);
    EXPECT_EQ(first->proxies[0].open[1], out1[0]);
    EXPECT_EQ(first->proxies[1].open[0], in4[0]);
    EXPECT_EQ(first->proxies[1].open[1], out4[0]);
    EXPECT_TRUE(first->ports().isEditorPortConnection());

    auto second = instance();
    // The first instance holds the first device in the shared registry, so the choice moves on to
    // the next merged device.
    second->ports().reflectionMidiAudioPortPreferences(true);
    EXPECT_EQ(second->item(578), QStringLiteral("KELTA/KELTB 2"));
    EXPECT_EQ(second->proxies[0].open[0], in1[1]);
    EXPECT_EQ(second->proxies[1].open[1], out4[1]);
    // Finding a device taken during the automatic choice is no reason to wait, as another one was
    // free.
    EXPECT_TRUE(list.waiting.isEmpty());

    // A third instance finds both devices taken and chooses nothing.
    auto third = instance();
    EXPECT_FALSE(third->ports().portPrefsAutoSettting());
    EXPECT_TRUE(third->item(578).isEmpty());
}

TEST_F(MidiPortPreferencesTest, APortHeldElsewhereIsNotSelectedButStaysStoredUntilItIsFree)
{
    auto first = instance();
    first->ports().reflectionMidiAudioPortPreferences(true);

    // The second instance's preferences name the first device's ports.
    auto second = instance();
    second->prefs_.items = first->prefs_.items;
    // The automatic choice does its own scan, as the tests without renew() show. Here the stored
    // ports are applied directly, so the test scans first.
    second->manager->renew();
    // With true, ports held by another instance are refused. The result is 0 all the same, so it
    // does not tell whether the ports were taken; the proxies and the waiting list do.
    EXPECT_EQ(second->ports().setPortsFromPreferences(true), 0);
    EXPECT_TRUE(second->proxies[1].open[0].isNull());
    EXPECT_TRUE(second->proxies[0].open[1].isNull());
    EXPECT_EQ(QUuid(second->item(574)), in4[0]); // the stored choice is kept
    EXPECT_EQ(QUuid(second->item(569)), in1[0]);
    EXPECT_EQ(list.waiting, QList<Instance*>{second.get()});

    // Its own ports never count as taken.
    first->ports().setPortsFromPreferences(true);
    EXPECT_EQ(first->proxies[1].open[0], in4[0]);
    EXPECT_TRUE(first->ports().isEditorPortConnection());

    // Without the reserved test the stored ports are taken as they are.
    auto third = instance();
    third->prefs_.items = first->prefs_.items;
    third->manager->renew();
    third->ports().setPortsFromPreferences();
    EXPECT_EQ(third->proxies[1].open[0], in4[0]);
    // Until this call two instances use the same ports. The third gives them up first, so that the
    // first instance's release leaves them free.
    third->ports().releaseMidiPort();

    // Releasing wakes the waiting instance, whose rescan now gets the ports.
    first->ports().releaseMidiPort();
    // Two instances have released by now, yet the second stands here once, because waking removes
    // it from the waiting list.
    EXPECT_EQ(list.woken, QList<Instance*>{second.get()});
    second->ports().doPortRescan();
    EXPECT_EQ(second->prefs_.reloads, 1);
    // The rescan works from the stored choice, which is why the refusal above must not erase items
    // 569 and 574.
    EXPECT_EQ(second->proxies[1].open[0], in4[0]);
    EXPECT_EQ(second->reconfigured, 1);
}

TEST_F(MidiPortPreferencesTest, StoredPortsFollowTheirNameAndGonePortsAreKept)
{
    auto editor = instance();
    const QUuid stale = QUuid::createUuid();
    // Items 574 and 576 hold the GUID and the name of port 4's input, 575 and 577 the same for its
    // output. The input's GUID is stale but its name is listed; for the output neither is.
    editor->prefs_.items[574] = stale.toString();
    editor->prefs_.items[576] = QStringLiteral("Orvane KELTA/KELTB 2 Port4");
    const QUuid gone = QUuid::createUuid();
    editor->prefs_.items[575] = gone.toString();
    editor->prefs_.items[577] = QStringLiteral("Unplugged");
    editor->manager->renew();
    editor->ports().setPortsFromPreferences();

    EXPECT_EQ(editor->proxies[1].open[0], in4[1]);
    EXPECT_EQ(QUuid(editor->item(574)), in4[1]); // rewritten to the port of that name
    // The name manager alone gives a null GUID for such a pair; the preferences keep the stored
    // one, so the choice is not lost while the port is away.
    EXPECT_EQ(editor->proxies[1].open[1], gone); // handed on unchanged
    EXPECT_EQ(QUuid(editor->item(575)), gone);
}

TEST_F(MidiPortPreferencesTest, UserChoiceStandsUnlessAFreshDocumentLostItsEditorPorts)
{
    auto editor = instance();
    // Names the second device, so that a later automatic choice, which takes the first, can be
    // told from the user's.
    editor->prefs_.items[574] = in4[1].toString();
    editor->prefs_.items[575] = out4[1].toString();
    EXPECT_TRUE(editor->ports().portPrefsAlreadySet());
    EXPECT_FALSE(editor->ports().portPrefsAutoSettting());
    editor->fresh = true;
    EXPECT_FALSE(editor->ports().portPrefsAutoSettting()); // the ports are there

    // Only the input is lost, by GUID and by name; the output in item 575 is still there. For a
    // fresh document one missing editor port is enough to choose again.
    editor->prefs_.items[574] = QUuid::createUuid().toString();
    editor->prefs_.items[576] = QStringLiteral("Gone");
    EXPECT_TRUE(editor->ports().portPrefsAutoSettting());
    EXPECT_EQ(QUuid(editor->item(574)), in4[0]);
}

TEST_F(MidiPortPreferencesTest, InADawTheHostOutputAndTheEditorPortsDecide)
{
    auto editor = instance();
    // Under this host type the editor's ports are read from items 522 and 523 instead of 574 and
    // 575, and item 558 holds the identifier of the host's output.
    editor->hostType = 2;
    editor->prefs_.items[558] = QStringLiteral("daw:1");
    editor->prefs_.items[522] = in4[0].toString();
    editor->prefs_.items[523] = out4[0].toString();
    EXPECT_TRUE(editor->ports().portPrefsAlreadySet());
    editor->manager->renew();
    editor->ports().setPortsFromPreferences(true);
    EXPECT_EQ(editor->dawOutputs, QList<QString>{QStringLiteral("daw:1")}); // not validated: handed on as stored
    EXPECT_EQ(editor->ports().currentVstOutPort(), QStringLiteral("daw:1"));
    EXPECT_EQ(editor->proxies[1].open[0], in4[0]);
    EXPECT_EQ(editor->proxies[0].open[0], QUuid()); // no system MIDI port in a DAW

    auto other = instance();
    other->hostType = 2;
    // The answer is true when the given ports are free for this instance, and false when another
    // holds one of them. The order is port 1 in, port 4 in, port 1 out, port 4 out, host output.
    // "daw:1" fails alone, and so does in4[0] beside a free "daw:2".
    EXPECT_FALSE(other->ports().isUsingReservedPort({}, {}, {}, {}, QStringLiteral("daw:1")));
    EXPECT_FALSE(other->ports().isUsingReservedPort({}, in4[0], {}, {}, QStringLiteral("daw:2")));
    // in1[0] and out1[0] pass although they belong to the first device, since the other editor
    // took no system port 1 under its host type.
    EXPECT_TRUE(other->ports().isUsingReservedPort(in1[0], in4[1], out1[0], out4[1], QStringLiteral("daw:2")));
    editor->ports().releaseMidiPort();
    // The same held input and host output as before, now free after the release.
    EXPECT_TRUE(other->ports().isUsingReservedPort({}, in4[0], {}, out4[0], QStringLiteral("daw:1")));
}

// A MIDI service that comes after the start (a JACK client opened late)
// takes the ports as the start does, but must not write the device number or
// the edit flags: by then the host may have restored a state that holds them,
// and a late service made the state saved next differ from the one loaded.
TEST_F(MidiPortPreferencesTest, AServiceThatCameLateTakesThePortsAndLeavesTheModelAsItIs)
{
    using ConsoleAddresses_vst_kelta_keltb::Block::SystemParam8::kDeviceNumber;
    namespace EditFlag = ConsoleAddresses_vst_kelta_keltb::EditFlag;
    const short systemElement = ConsoleAddresses_vst_kelta_keltb::Block::SystemParam8::element;
    const std::pair<short, short> deviceNumber{systemElement, kDeviceNumber};
    const std::pair<short, short> allFlag{EditFlag::element, EditFlag::kAll};

    auto atStart = instance();
    atStart->prefs_.items[MidiPortPreferences::kDeviceNumberItem] = 5;
    atStart->ports().reflectionMidiAudioPortPreferences(true);
    // at() throws for a parameter that was never written, so a missing write fails the test. With
    // operator[] the flag check below would pass on a freshly inserted 0.
    EXPECT_EQ(atStart->written.at(deviceNumber), 5) << "the start hands the model the preferred device number";
    EXPECT_EQ(atStart->written.at(allFlag), 0) << "the start clears the edit flags";

    auto late = instance();
    late->prefs_.items[MidiPortPreferences::kDeviceNumberItem] = 5;
    late->ports().takePortsForNewService();
    // The whole map must be empty, so a write to any other model parameter fails here as well.
    EXPECT_TRUE(late->written.empty()) << "a late service wrote " << late->written.size() << " model parameters";
    // atStart still holds the first device, so the late instance has to end up with the second, by
    // the same rule as at a normal start.
    EXPECT_EQ(late->item(578), QStringLiteral("KELTA/KELTB 2")) << "the first free instrument is chosen";
    EXPECT_EQ(late->proxies[0].open[0], in1[1]);
    EXPECT_EQ(late->proxies[1].open[1], out4[1]);
}

} // namespace
