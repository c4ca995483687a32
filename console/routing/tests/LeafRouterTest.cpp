/*
 * Drives a LeafRouter against a recording host and checks which deliveries, flag writes, host
 * notices and voice events each change causes. The fixture registers addresses for dummy storage
 * in a TableService, and change() turns an address into its leaf and hands it to the router. The
 * router answers through RecordingHost, whose lists the tests compare in order, so the sequence of
 * calls counts as well as their number. Values live in the host's map, apart from the model.
 * Router state and recordings carry over within a test, so a step that needs a fresh start clears
 * them first. The last test checks the arpeggio voice table on its own.
 */
#include "console/addresses/InstrumentAddressTables.h"
#include "console/routing/ArpeggioToVoiceTable.h"
#include "console/routing/LeafRouter.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace ConsoleRouting_vst_kelta_keltb;
using ConsoleAddresses_vst_kelta_keltb::InstrumentAddressTables;
using ModelService_vst_kelta_keltb::ModelServiceIMemAPI;

namespace {

using Key = std::tuple<short, short, short>;

// A model-service memory API without a model: its tables only.
class TableService : public ModelServiceIMemAPI {
public:
    int QueryInterface(MemAPI_vst_kelta_keltb::CFUUIDBytes, void**) override { return 0; }
    unsigned int AddRef() override { return 1; }
    unsigned int Release() override { return 1; }
    int MAPI_incDecMode() const override { return 0; }
};

// The memory API as the routing sees it: the model service's tables for
// leaves and addresses, values by address in a map, everything else recorded.
class RecordingHost : public RoutingHost {
public:
    explicit RecordingHost(TableService& service) : m_service(service) {}

    // Only the address is kept: the tests tell two deliveries of one leaf apart by it.
    void deliverLeaf(const TMemLeaf&, const Address& a) override { delivered.push_back({a.element, a.param, a.channel}); }
    void deliverInside(short element, short param, short channel) override
    {
        insideDelivered.push_back({element, param, channel});
    }
    TMemLeaf serviceLeaf(short element, short param, short channel) const override
    {
        // The qualified name bypasses virtual dispatch, so this lookup is the service's own table
        // without voice-mode redirection, as the interface demands.
        return m_service.ModelServiceIMemAPI::leafFromAddress(element, param, channel);
    }
    std::optional<Address> addressOf(const TMemLeaf& leaf) const override
    {
        // Asked first, so that an unregistered leaf yields nothing instead of a made-up address.
        if (!m_service.hasLeafAddress(leaf))
            return std::nullopt;
        return m_service.addressFromLeaf(leaf);
    }
    bool hasInstrumentAssistant() const override { return true; }
    // Stores and records without calling the router back. A flag written here therefore gives no
    // notice until a test sends one through updateInside.
    void setValue(short element, short param, short channel, int value) override
    {
        // An observer of the flag that lowers it as soon as it rises.
        if (element == 201 && lowersAtOnce.count({element, param, channel}) != 0)
            value = 0;
        values[{element, param, channel}] = value;
        // Recorded even when the value was forced to 0 above, so a test can count attempts to
        // raise a flag that never stays up.
        written.push_back({element, param, channel});
        // Keeps the state of the send stop at the moment of the write. Looking at it afterwards
        // would prove nothing, since the router puts it back when done.
        if (element == 35)
            writtenWhileQuiet.push_back(stopSend);
    }
    int currentValue(short element, short param, short channel) const override
    {
        auto const found = values.find({element, param, channel});
        // An address never written reads 0, so all flags start lowered and all switches start off.
        return found == values.end() ? 0 : found->second;
    }
    void beforeTypeChange(short element, short param, short channel) override
    {
        typeChanges.push_back({element, param, channel});
    }
    void takeInitialVoice(int part) override { events.push_back("initial " + std::to_string(part)); }
    void voiceChanged(int part) override { events.push_back("changed " + std::to_string(part)); }
    void markVoiceChangePending(int part) override { pending.insert(part); }
    bool isVoiceChangePending(int part) const override { return pending.count(part) != 0; }
    void confirmVoiceChange(int part) override
    {
        pending.erase(part);
        events.push_back("confirmed " + std::to_string(part));
    }
    void voiceChangeWithoutExcludingVoice(int part, int program) override
    {
        events.push_back("voice " + std::to_string(part) + " " + std::to_string(program));
    }
    bool stopSendMidi() const override { return stopSend; }
    void setStopSendMidi(bool stop) override { stopSend = stop; }
    bool isSyncReady() const override { return syncReady; }
    int voicePartOf(const TMemLeaf& leaf) const override
    {
        // Looked up by the storage object alone: every index within one part's voice storage gives
        // the same part.
        auto const found = voiceParts.find(leaf.part);
        return found == voiceParts.end() ? -1 : found->second;
    }
    void vstParameterValueChange(short element, short param, short channel) override
    {
        hostNotified.push_back({element, param, channel});
    }

    // The edit flags raised (201, p, c) since the last call.
    std::vector<Key> takeFlags()
    {
        std::vector<Key> flags;
        for (const Key& key : written)
            if (std::get<0>(key) == 201)
                flags.push_back(key);
        // Drops the other recorded writes too, so tests that look at them must do so before this
        // call.
        written.clear();
        return flags;
    }

    std::map<Key, int> values;
    std::vector<Key> written;
    std::vector<Key> delivered;
    std::vector<Key> insideDelivered;
    std::vector<Key> typeChanges;
    std::vector<Key> hostNotified;
    std::vector<std::string> events;
    std::vector<bool> writtenWhileQuiet;
    std::set<int> pending;
    std::set<Key> lowersAtOnce;
    std::map<const void*, int> voiceParts;
    bool stopSend = false;
    bool syncReady = true;

private:
    TableService& m_service;
};

// Stand-ins for model parts: only their addresses matter.
struct Parts {
    char multiPart[16];
    char voiceCommon[16];
    char voiceName[16];
    char reverb;
    char systemVoicePart[16];
    char system;
    char partSolo;
    char mute[16];
    char arpCommon;
    char arpPart[16];
};

// The members are built in declaration order, and it matters: tables and host refer to service,
// and router refers to host, tables and clock. The clock stands still until a test moves it, which
// makes time windows exact.
class LeafRouterTest : public testing::Test {
protected:
    LeafRouterTest()
    {
        // Channels count parts from 0, so part 3 is channel 2. The last argument is the index
        // inside the storage object and need not follow the param: 49/21 is index 23, while 49/1
        // and 49/2 are 0 and 1 of the same object.
        for (short p = 0; p < 16; ++p) {
            leaf(37, 12, p, &parts.multiPart[p], 11);
            leaf(49, 21, p, &parts.voiceCommon[p], 23);
            leaf(49, 1, p, &parts.voiceCommon[p], 0);
            leaf(49, 2, p, &parts.voiceCommon[p], 1);
            leaf(48, 2, p, &parts.voiceName[p], 0);
            leaf(4, 1, p, &parts.systemVoicePart[p], 8);
            leaf(4, 2, p, &parts.systemVoicePart[p], 7);
            leaf(21, 1, p, &parts.mute[p], 3);
            // One type per sub-function: param q sits at index q - 1, so sub-function 2 is address
            // 44/2, index 1.
            for (short q = 1; q <= 6; ++q)
                leaf(44, q, p, &parts.arpPart[p], q - 1);
            host.voiceParts[&parts.voiceCommon[p]] = p;
            host.voiceParts[&parts.voiceName[p]] = p;
        }
        leaf(1, 1, 0, &parts.system, 0);
        leaf(20, 1, 0, &parts.partSolo, 0);
        leaf(20, 2, 0, &parts.partSolo, 3);
        leaf(1, 22, 0, &parts.system, 51);
        leaf(41, 7, 0, &parts.arpCommon, 6);
        // Registered as a type index, unlike the plain leaves above; this is what makes a change
        // of 27/3/0 a type change.
        tables.addAssistantTypeMap("kMultiReverbParam16", "kTypeIndex", 27, 3, 0, &parts.reverb, 2);
        // Only part 0 gets a voice-mode partner, so the other parts' multi addresses keep their
        // own storage in either mode.
        tables.addVoiceModeParamMap(&parts.multiPart[0], 11, &parts.voiceCommon[0], 23);
    }

    void leaf(short element, short param, short channel, void* part, int index)
    {
        service.addAssistantMap("kBlock", "kParam", element, param, channel, part, index);
    }

    // Every raised edit flag lowered, as the memory API does it: the new
    // value, then the notice through the router.
    void lowerFlags()
    {
        for (auto& [key, value] : host.values) {
            if (std::get<0>(key) != 201 || value == 0)
                continue;
            // Written straight into the map, not through setValue, so lowering a flag does not
            // show up among the recorded writes.
            value = 0;
            router.updateInside(std::get<0>(key), std::get<1>(key), std::get<2>(key));
        }
    }

    // A change of the leaf at the address.
    void change(short element, short param, short channel)
    {
        // Resolved by the service, not the router: in voice mode a change of 37/12 still concerns
        // the multi part's own storage.
        TMemLeaf const changed = service.ModelServiceIMemAPI::leafFromAddress(element, param, channel);
        // A fatal assertion leaves only the function it stands in, which must return void. It
        // stops a mistyped address before the router sees it.
        ASSERT_NE(changed.part, nullptr);
        router.updateLeaf(changed.part, static_cast<int>(changed.index));
    }

    Parts parts{};
    TableService service;
    InstrumentAddressTables tables{service};
    RecordingHost host{service};
    LeafRouter::Clock::time_point clock{};
    LeafRouter router{host, tables, [this] { return clock; }};
};

TEST_F(LeafRouterTest, VoiceModeStorageIsDeliveredToBothAddresses)
{
    // With voice mode off the shared storage counts as the voice address alone.
    router.updateLeaf(&parts.voiceCommon[0], 23);
    EXPECT_EQ(host.delivered, (std::vector<Key>{{49, 21, 0}}));
    EXPECT_EQ(host.hostNotified, (std::vector<Key>{{49, 21, 0}}));

    host.delivered.clear();
    host.hostNotified.clear();
    router.setVoiceMode(true);
    router.updateLeaf(&parts.voiceCommon[0], 23);
    // In voice mode observers of both addresses hear of the change, the multi address first, but
    // the host is told once, under the multi address.
    EXPECT_EQ(host.delivered, (std::vector<Key>{{37, 12, 0}, {49, 21, 0}}));
    EXPECT_EQ(host.hostNotified, (std::vector<Key>{{37, 12, 0}}));

    // Reads and writes of the multi address reach the voice-mode storage.
    EXPECT_EQ(router.leafFromAddress(37, 12, 0), (TMemLeaf{&parts.voiceCommon[0], 23}));
    // Part 1 has no entry in the voice-mode map, so its address is not redirected although the
    // mode is on.
    EXPECT_EQ(router.leafFromAddress(37, 12, 1), (TMemLeaf{&parts.multiPart[1], 11}));
    router.setVoiceMode(false);
    EXPECT_EQ(router.leafFromAddress(37, 12, 0), (TMemLeaf{&parts.multiPart[0], 11}));
}

TEST_F(LeafRouterTest, ATypeChangeIsAnnouncedAndItsValueDeliveredByTheReinitialisation)
{
    change(27, 3, 0);
    // The announcement goes out at once while the value is held back: observers get it when the
    // object is reinitialised.
    EXPECT_EQ(host.typeChanges, (std::vector<Key>{{27, 3, 0}}));
    EXPECT_TRUE(host.delivered.empty());

    router.initializeLeaves(&parts.reverb);
    // An object without a held-back type change adds no delivery, so the list still has one entry.
    router.initializeLeaves(&parts.multiPart[3]);
    EXPECT_EQ(host.delivered, (std::vector<Key>{{27, 3, 0}}));

    // While a voice is replaced as a whole a type index is an ordinary value.
    host.delivered.clear();
    router.setTypeChangeHandling(false);
    change(27, 3, 0);
    // The list was not cleared, so the 1 is the earlier announcement and the second change added
    // none.
    EXPECT_EQ(host.typeChanges.size(), 1u);
    EXPECT_EQ(host.delivered, (std::vector<Key>{{27, 3, 0}}));
}

TEST_F(LeafRouterTest, VoiceChangeHandshakeRaisesAndClearsItsMarks)
{
    // A change of 4/2 opens the handshake for the part and a change of 4/1 closes it.
    change(4, 2, 5);
    EXPECT_EQ(host.currentValue(202, 16, 5), 1);
    EXPECT_TRUE(host.isVoiceChangePending(5));

    // While the change is pending, the part's voice edits raise no voice flag.
    change(49, 21, 5);
    for (const Key& flag : host.takeFlags())
        EXPECT_NE(std::get<1>(flag), 4);

    // Raised by hand, so that the check after the handshake shows it being lowered and not merely
    // left at 0.
    host.values[{201, 4, 5}] = 1;
    change(4, 1, 5);
    EXPECT_EQ(host.currentValue(202, 16, 5), 0);
    EXPECT_EQ(host.currentValue(201, 4, 5), 0);
    EXPECT_FALSE(host.isVoiceChangePending(5));
    // The order is fixed: the initial voice is taken first, then the waiter is released, and
    // voiceChanged is emitted last.
    EXPECT_EQ(host.events, (std::vector<std::string>{"initial 5", "confirmed 5", "changed 5"}));
}

TEST_F(LeafRouterTest, EditsRaiseTheEditFlagsOfTheirKind)
{
    struct Case {
        const char* what;
        short element, param, channel;
        bool voiceMode, documentLoading;
        std::vector<Key> flags;
    };
    // Flags are listed in the order they are written: 201/1, then 201/5, then the one for the kind
    // of edit, with the part as channel for voices. In voice mode an arpeggio edit counts as an
    // edit of part 0's voice, hence 201/4/0.
    const std::vector<Case> cases = {
        {"device number", 1, 22, 0, false, false, {}},
        {"master volume", 1, 1, 0, false, false, {{201, 1, 0}, {201, 5, 0}, {201, 2, 0}}},
        {"multi part", 37, 12, 3, false, false, {{201, 1, 0}, {201, 5, 0}, {201, 3, 0}}},
        {"multi part in voice mode", 37, 12, 3, true, false, {{201, 1, 0}, {201, 5, 0}}},
        {"voice", 49, 21, 7, false, false, {{201, 1, 0}, {201, 5, 0}, {201, 4, 7}}},
        {"voice while a document loads", 49, 21, 7, false, true, {{201, 1, 0}, {201, 4, 7}}},
        {"arpeggio in voice mode", 41, 7, 0, true, false, {{201, 1, 0}, {201, 5, 0}, {201, 4, 0}}},
        {"the part a person selects is no edit", 20, 1, 0, false, false, {}},
        {"the part selected in voice mode neither", 20, 1, 0, true, false, {}},
        {"solo, beside the selection, is an edit", 20, 2, 0, false, false, {{201, 1, 0}, {201, 5, 0}}},
    };
    for (const Case& c : cases) {
        router.setVoiceMode(c.voiceMode);
        router.setDocumentLoading(c.documentLoading);
        // The router does not rewrite a flag it has seen up, so without this a row would miss the
        // flags raised by the row before.
        lowerFlags();
        // Called for its clearing only; the result is dropped.
        host.takeFlags();
        change(c.element, c.param, c.channel);
        EXPECT_EQ(host.takeFlags(), c.flags) << c.what;
    }
}

// A flag seen up is not written again until a notice of that flag comes
// through the router; one lowered at once by an observer is written again.
TEST_F(LeafRouterTest, AFlagSeenUpIsWrittenAgainOnlyAfterItsNextNotice)
{
    struct Case {
        const char* what;
        std::vector<Key> lowered;
        std::vector<Key> flags;
    };
    // Each row starts with the three flags of a part 7 voice edit up. The fourth row lowers 4
    // before 1 yet expects 1 first: the order is the router's. The last row shares param and
    // channel with the voice flag, so it shows that the element is compared too.
    const std::vector<Case> cases = {
        {"all up from the edit before", {}, {}},
        {"the host flag's notice", {{201, 5, 0}}, {{201, 5, 0}}},
        {"another part's voice flag", {{201, 4, 6}}, {}},
        {"the part's voice flag and the all flag", {{201, 4, 7}, {201, 1, 0}}, {{201, 1, 0}, {201, 4, 7}}},
        {"an inside value of another element", {{202, 4, 7}}, {}},
    };
    change(49, 21, 7);
    host.takeFlags();
    for (const Case& c : cases) {
        for (const Key& key : c.lowered) {
            // The value goes down before the notice, the same order as in lowerFlags.
            host.values[key] = 0;
            router.updateInside(std::get<0>(key), std::get<1>(key), std::get<2>(key));
        }
        host.hostNotified.clear();
        change(49, 21, 7);
        EXPECT_EQ(host.takeFlags(), c.flags) << c.what;
        // The edit's own notice comes whether or not a flag was written.
        EXPECT_EQ(host.hostNotified, (std::vector<Key>{{49, 21, 7}})) << c.what;
    }

    // From here 201/5/0 is stored as 0 whenever it is written. The first edit writes 1, 5 and 4;
    // the second finds only 5 down and writes it alone, which makes four entries.
    host.lowersAtOnce.insert({201, 5, 0});
    lowerFlags();
    change(49, 21, 7);
    change(49, 21, 7);
    EXPECT_EQ(host.takeFlags(), (std::vector<Key>{{201, 1, 0}, {201, 5, 0}, {201, 4, 7}, {201, 5, 0}}));
}

TEST_F(LeafRouterTest, TheHostFlagItselfIsQuietWhileADocumentLoads)
{
    router.updateInside(202, 8, 0);
    router.setDocumentLoading(true);
    router.updateInside(201, 5, 0);
    router.updateInside(201, 1, 0);
    // While a document loads, 201/5/0 reaches neither observers nor host, but the neighbouring
    // flag 201/1/0 still passes.
    EXPECT_EQ(host.insideDelivered, (std::vector<Key>{{202, 8, 0}, {201, 1, 0}}));
    EXPECT_EQ(host.hostNotified, host.insideDelivered);
}

TEST_F(LeafRouterTest, OtherChangesTouchTheirNeighbours)
{
    change(21, 1, 4);
    EXPECT_EQ(host.values[Key(20, 2, 0)], 0);
    // The map lookup above yields 0 for a missing key as well, so this entry is what shows that
    // the mute change really wrote 20/2/0, and before any flag.
    EXPECT_EQ(host.written.front(), Key(20, 2, 0));

    host.syncReady = false;
    host.written.clear();
    change(21, 1, 4);
    // The edit flags are still up from the first change, so there may be no write at all; front()
    // must not be called on an empty list.
    EXPECT_TRUE(host.written.empty() || host.written.front() != Key(20, 2, 0));

    change(48, 2, 6);
    // A change of the voice name also notifies the inside value 202/16 of the same part.
    EXPECT_EQ(host.insideDelivered, (std::vector<Key>{{202, 16, 6}}));
    host.delivered.clear();
    change(49, 1, 6);
    // A change of 49/1 delivers its neighbour 49/2 as well.
    EXPECT_EQ(host.delivered, (std::vector<Key>{{49, 1, 6}, {49, 2, 6}}));
}

TEST_F(LeafRouterTest, ArpeggioTypesCallUpTheirVoicesQuietly)
{
    host.values[{37, 20, 2}] = 1; // part 3 follows its arpeggio types
    host.values[{41, 7, 0}] = 1;  // sub-function 2
    host.values[{44, 2, 2}] = 9;  // calls up PR1 program 1
    host.values[{44, 2, 3}] = 9;  // part 4 does not follow
    // The value 1 selects sub-function 2, so the type is read from 44/2. Type 9 is table entry 8,
    // bank 63/0 program 1, which becomes program 0 in the 0-based voice call.
    change(41, 7, 0);
    EXPECT_EQ(host.values[Key(35, 1, 2)], 63);
    EXPECT_EQ(host.values[Key(35, 2, 2)], 0);
    EXPECT_EQ(host.events, (std::vector<std::string>{"voice 2 0"}));
    EXPECT_EQ(host.writtenWhileQuiet, (std::vector<bool>{true, true}));
    EXPECT_FALSE(host.stopSend);
    // Asking uses the guard up: the first question after the call-up is refused and the next is
    // allowed, with the clock unmoved. Part 3 never had a guard.
    EXPECT_FALSE(router.isExecuteVoiceChange(2));
    EXPECT_TRUE(router.isExecuteVoiceChange(2));
    EXPECT_TRUE(router.isExecuteVoiceChange(3));

    // A type of the current sub-function; type 0 calls up nothing but still guards.
    host.events.clear();
    host.values[{44, 2, 2}] = 0;
    change(44, 2, 2);
    // Sub-function 3 is not the current one, so its type is ignored.
    change(44, 3, 2);
    EXPECT_TRUE(host.events.empty());
    EXPECT_FALSE(router.isExecuteVoiceChange(2));

    // While the arpeggio is reflected, or the link is off, nothing happens.
    host.values[{44, 2, 2}] = 9;
    host.values[{45, 1, 0}] = 1;
    change(44, 2, 2);
    host.values[{45, 1, 0}] = 0;
    router.setArpeggioToVoiceLink(false);
    change(44, 2, 2);
    EXPECT_TRUE(host.events.empty());
    router.setArpeggioToVoiceLink(true);
    host.stopSend = true;
    change(44, 2, 2);
    EXPECT_EQ(host.events, (std::vector<std::string>{"voice 2 0"}));
    // The send stop returns to its earlier value, not to false: a stop set by someone else
    // survives the call-up.
    EXPECT_TRUE(host.stopSend);
}

TEST_F(LeafRouterTest, AnInstrumentVoiceChangeWithinTheEchoWindowIsNotCarriedOut)
{
    host.values[{37, 20, 0}] = 1;
    host.values[{44, 1, 0}] = 100;
    change(41, 7, 0);
    // Exactly the window's length still counts as an echo; one millisecond more, as below, does
    // not.
    clock += LeafRouter::kEchoWindow;
    EXPECT_FALSE(router.isExecuteVoiceChange(0));
    // The refused question consumed the guard, so a second call-up is needed to set it again.
    change(41, 7, 0);
    clock += LeafRouter::kEchoWindow + std::chrono::milliseconds(1);
    EXPECT_TRUE(router.isExecuteVoiceChange(0));
    // Part -1 stands for no part and has no guard to refuse it.
    EXPECT_TRUE(router.isExecuteVoiceChange(-1));
}

TEST(ArpeggioToVoiceTable, HasTheLayoutOfTheInstrumentsTable)
{
    std::span<const ArpeggioVoice> const table = arpeggioToVoiceTable();
    ASSERT_EQ(table.size(), 7981u);
    // Types count from 1, so entries 0 to 7 belong to types 1 to 8.
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(table[i], (ArpeggioVoice{63, 0, 2}));
    EXPECT_EQ(table[8], (ArpeggioVoice{63, 0, 1}));
    for (std::size_t i = table.size() - 8; i < table.size(); ++i)
        EXPECT_FALSE(table[i].namesVoice());
    int preset = 0;
    int gm = 0;
    int outOfRange = 0;
    for (const ArpeggioVoice& voice : table) {
        // The comparison adds 1 for each match. The two expected totals, 7608 and 365, make 7973,
        // which is the table's 7981 entries less the eight at the end.
        preset += voice.bankMsb == 63;
        gm += voice.bankMsb == 0;
        // Programs in the table run from 1 to 128, and entries that name no voice are left out of
        // the check.
        outOfRange += voice.namesVoice() && (voice.program < 1 || voice.program > 128);
    }
    EXPECT_EQ(preset, 7608);
    EXPECT_EQ(gm, 365);
    EXPECT_EQ(outOfRange, 0);
    EXPECT_EQ(voiceOfArpeggioType(9), (ArpeggioVoice{63, 0, 1}));
    // 0 and -1 lie before the first type and 7982 after the last; 7974 and 7981 are the first and
    // last of the eight entries without a voice.
    for (int type : {0, -1, 7974, 7981, 7982})
        EXPECT_FALSE(voiceOfArpeggioType(type).has_value()) << type;
}

} // namespace
