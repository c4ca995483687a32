/*
 * Checks the two-way tie between addresses (element, param, channel) and model leaves (a part and
 * an index in it), and the counts and subscriptions that follow from it. The first tests go
 * through a memory API whose assistant has already registered the served model, so they look up
 * those entries or add a few on top. The table tests then fill a bare ModelServiceAddressTable,
 * where a leaf names a numbered slot instead of a part. The last test joins both: one API reads
 * another's table through its own list of parts, until a registration makes it copy the table.
 */
#include "framework/modelservice/tests/support/ServedModel.h"

#include <gtest/gtest.h>

using namespace ModelServiceTest;

namespace {

// gtest builds a new fixture for each test, so a registration added in one test is not seen by the
// next. The references are bound to members of served, which therefore has to be declared before
// them.
class Registration : public testing::Test {
protected:
    ServedFixture served;
    ServedMemAPI& api = served.api;
    ServedRoot& root = served.root;
};

} // namespace

TEST_F(Registration, AddressesAndLeavesLookEachOtherUp)
{
    // The level leaf was registered twice, as kLevel and then as kSecondLevel. Both addresses lead
    // to it, but the way back gives the earlier one.
    TMemLeaf const level{&root.level, 0};
    EXPECT_EQ(level, api.leafFromAddress(kCommon, kSecondLevel, 0));
    EXPECT_EQ(level, api.leafFromAddress(kCommon, kLevel, 0));
    IMemAPI::TSingleBaseAddress const first = api.addressFromLeaf(level);
    EXPECT_EQ(kCommon, first.element);
    EXPECT_EQ(kLevel, first.param);
    EXPECT_EQ(0, first.channel);
    // The assistant registers the volumes with the channel as leaf index, so channel 5 is index 5.
    EXPECT_EQ((TMemLeaf{&root.volumes, 5}), api.leafFromAddress(kMultiPartParam8, kVolume, 5));
}

TEST_F(Registration, LeafOfTwoAddressesAnswersItsFirstAddressWhateverWasLookedUpBefore)
{
    TMemLeaf const level{&root.level, 0};
    // The second address is looked up right before the way back is asked, so an answer taken from
    // the last lookup would be kSecondLevel and fail here. The repeat covers a reverse lookup that
    // has already been answered once.
    api.leafFromAddress(kCommon, kSecondLevel, 0);
    EXPECT_EQ(kLevel, api.addressFromLeaf(level).param);
    api.leafFromAddress(kCommon, kSecondLevel, 0);
    EXPECT_EQ(kLevel, api.addressFromLeaf(level).param);
}

TEST_F(Registration, UnregisteredAddressesAndLeavesAnswerEmpty)
{
    // Asked twice because a first miss must not leave anything behind that the second lookup would
    // find.
    for (int twice = 0; twice < 2; ++twice)
        EXPECT_EQ(TMemLeaf{}, api.leafFromAddress(99, 1, 1));
    // The part is registered but only with index 0, so index 7 shows that the part alone is not
    // enough for a match.
    IMemAPI::TSingleBaseAddress const none = api.addressFromLeaf({&root.level, 7});
    EXPECT_EQ(0, none.element);
    EXPECT_EQ(0, none.param);
    EXPECT_EQ(0, none.channel);
}

TEST_F(Registration, LaterRegistrationOfAnAddressWinsButTheLeafKeepsItsFirstAddress)
{
    // The address moves from the level leaf to index 1 of wide, which had no address so far. The
    // level leaf still answers kLevel, although that address no longer leads back to it.
    api.addAssistantMap("kCommon", "kLevel", kCommon, kLevel, 0, &root.wide, 1);
    EXPECT_EQ((TMemLeaf{&root.wide, 1}), api.leafFromAddress(kCommon, kLevel, 0));
    EXPECT_EQ(kLevel, api.addressFromLeaf({&root.level, 0}).param);
}

TEST_F(Registration, FirstRegistrationOfANameWins)
{
    // The assistant has already given this pair of names to element 11, param 0, so 77 and 9 must
    // not replace them.
    api.addNamedAddressMap("kCommon", "kLevel", 77, 9);
    QString block = "kCommon";
    QString param = "kLevel";
    // No registered address holds -1, so a search that left these unwritten would fail the checks
    // below.
    short element = -1;
    short number = -1;
    EXPECT_TRUE(api.searchNamedAddress(block, param, 0, &element, &number));
    EXPECT_EQ(kCommon, element);
    EXPECT_EQ(kLevel, number);
}

TEST_F(Registration, CountsComeFromTheModelBackedTable)
{
    int status = -1;
    // Only elements with leaves are counted: 10 and 11. Elements 30 and 202 hold inside values
    // only.
    EXPECT_EQ(2, api.MAPI_getNumElements(&status));
    EXPECT_EQ(MemAPI_Success, status);
    EXPECT_EQ(4, api.MAPI_getNumParams(kMultiPartParam8, &status));
    // Only kVolume reaches channel 15; the other params of the element have channel 0 alone. The
    // widest param decides the count.
    EXPECT_EQ(16, api.MAPI_getNumChannels(kMultiPartParam8, &status));

    // An element of inside values only has channels but no counted params.
    EXPECT_EQ(1, api.MAPI_getNumChannels(kEditorState, &status));
    EXPECT_EQ(MemAPI_Success, status);
    EXPECT_EQ(0, api.MAPI_getNumParams(kEditorState, &status));
    EXPECT_EQ(MemAPI_Failure, status);
    EXPECT_EQ(0, api.MAPI_getNumChannels(99, &status));
    EXPECT_EQ(MemAPI_Failure, status);
}

TEST_F(Registration, ChannelCountIsOneAboveTheHighestChannelAndCachedAtTheFirstQuery)
{
    // Channels 0 and 3 give 3 + 1 = 4, although 1 and 2 are never registered.
    api.addAssistantMap("kSparse", "kOne", 40, 0, 0, &root.wide, 0);
    api.addAssistantMap("kSparse", "kOne", 40, 0, 3, &root.wide, 3);
    EXPECT_EQ(4, api.MAPI_getNumChannels(40));
    // Channel 5 would make the count 6, but the query above has already fixed it at 4.
    // Registrations therefore have to come before the first count is asked for.
    api.addAssistantMap("kSparse", "kOne", 40, 0, 5, &root.wide, 1);
    EXPECT_EQ(4, api.MAPI_getNumChannels(40));
}

TEST_F(Registration, EachPartIsSubscribedOnce)
{
    // One updater each, although volumes has 16 registered leaves, c has three and level has two
    // addresses.
    EXPECT_EQ(1u, root.volumes.getUpdaterSum());
    EXPECT_EQ(1u, root.c.getUpdaterSum());
    EXPECT_EQ(1u, root.level.getUpdaterSum());
    EXPECT_EQ(1u, root.tempo.getUpdaterSum());
    EXPECT_EQ(1u, root.title.getUpdaterSum());
}

// A table subscribes the part of each leaf it registers once, in the order
// of the part's first leaf, however the leaves of parts alternate.
TEST(AddressTableSubscriptions, EachSlotOnceInTheOrderOfItsFirstLeaf)
{
    struct Case {
        const char* why;
        std::vector<PartSlot> leafSlots; // the slot of each leaf, in registration order
        std::vector<PartSlot> subscribed;
    };
    const Case cases[] = {
        {"one part's leaves in a run", {2, 2, 2}, {2}},
        {"runs of two parts", {2, 2, 0, 0}, {2, 0}},
        {"a part coming back after another", {2, 0, 2, 0, 2}, {2, 0}},
        {"a part coming back after two others", {1, 3, 0, 1, 3}, {1, 3, 0}},
        {"a slot beyond every earlier one", {0, 9, 0, 9}, {0, 9}},
    };
    for (const Case& c : cases) {
        // A fresh table for each case, since subscriptions add up over the life of a table.
        ModelServiceAddressTable table;
        uint32_t index = 0;
        for (PartSlot const slot : c.leafSlots) {
            // The running index serves as param and as leaf index, so no address or leaf repeats
            // and only the slot does. Slots {2, 0, 2, 0, 2} become params 0 to 4 of element 10 and
            // must give the subscriptions {2, 0}.
            table.addLeaf(10, static_cast<short>(index), 0, {slot, index});
            ++index;
        }
        EXPECT_EQ(table.subscriptions(), c.subscribed) << c.why;
    }
}

// A table counts each element's parameters and channels over leaves that
// alternate between elements, and a copy counts on from what it copied
// without touching the table it came from.
TEST(AddressTableShapes, ElementsCountTheirParamsAndChannelsInTheTableThatRegisteredThem)
{
    struct Leaf {
        short element, param, channel;
    };
    struct Case {
        const char* why;
        std::vector<Leaf> before, afterCopy; // leaves of the original, then of the copy
        short element;
        int originalParams, originalChannels, copyParams, copyChannels;
    };
    // In the first case the original has params 0 and 1 on channel 0, so 2 params and 1 channel.
    // The copy adds channel 5 to the known param 1: still 2 params, but 5 + 1 = 6 channels. In the
    // second, channel 7 belongs to element 11 and must not raise element 10 above 3 + 1 = 4.
    const Case cases[] = {
        {"one element's block, then another channel in the copy",
         {{10, 0, 0}, {10, 1, 0}},
         {{10, 1, 5}},
         10, 2, 1, 2, 6},
        {"elements alternating", {{10, 0, 3}, {11, 0, 0}, {10, 1, 0}, {11, 1, 7}}, {}, 10, 2, 4, 2, 4},
        {"a new parameter of the copied element only in the copy", {{11, 0, 0}}, {{11, 2, 1}}, 11, 1, 1, 2, 2},
        {"an element first seen in the copy", {{10, 0, 0}}, {{12, 0, 2}}, 12, 0, 0, 1, 3},
    };
    for (const Case& c : cases) {
        ModelServiceAddressTable original;
        // Runs on from the original's leaves into the copy's, so the copy never registers a leaf
        // it has already taken over.
        uint32_t index = 0;
        for (const Leaf& leaf : c.before)
            original.addLeaf(leaf.element, leaf.param, leaf.channel, {0, index++});
        ModelServiceAddressTable copy(original);
        for (const Leaf& leaf : c.afterCopy)
            copy.addLeaf(leaf.element, leaf.param, leaf.channel, {0, index++});
        // The original is read after the copy has grown, which is what shows that the two share no
        // counts. An element unknown to a table counts as 0 here, as element 12 does in the
        // original.
        EXPECT_EQ(original.leafParamCount(c.element).value_or(0), c.originalParams) << c.why;
        EXPECT_EQ(original.channelCount(c.element).value_or(0), c.originalChannels) << c.why;
        EXPECT_EQ(copy.leafParamCount(c.element).value_or(0), c.copyParams) << c.why;
        EXPECT_EQ(copy.channelCount(c.element).value_or(0), c.copyChannels) << c.why;
    }
}

TEST(RegistrationLifecycle, TerminateUnsubscribesEveryPart)
{
    auto served = std::make_unique<ServedFixture>();
    served->api.MAPI_memApiTaskObject();
    // The destructors of the fixture and of its memory API call terminate() again, so it has to
    // bear being repeated. The model is still alive here, which lets the parts be asked for their
    // updaters.
    served->api.terminate();
    for (ModelPart* part : std::initializer_list<ModelPart*>{&served->root.volumes, &served->root.c, &served->root.level,
                                                             &served->root.tempo, &served->root.title})
        EXPECT_EQ(0u, part->getUpdaterSum());
    EXPECT_EQ(nullptr, served->api.assistant());
}

namespace {

// The part of another root at the place the given part holds in its own root.
ModelPart* counterpart(ServedRoot& from, ServedRoot& to, void* part)
{
    const std::pair<ModelPart*, ModelPart*> parts[] = {{&from.volumes, &to.volumes}, {&from.c, &to.c},
                                                       {&from.level, &to.level},     {&from.tempo, &to.tempo},
                                                       {&from.title, &to.title},     {&from.wide, &to.wide}};
    for (auto const& [mine, theirs] : parts)
        if (mine == part)
            return theirs;
    return nullptr;
}

} // namespace

TEST(SharedAddressTable, AnAdoptedTableServesTheAdoptersOwnModelUntilARegistrationCopiesIt)
{
    ServedFixture owner;
    ServedFixture adopter;
    // The table's leaves name slots, so the adopter's parts are entered in the owner's slot order.
    // Each slot number then means the same place in either model.
    PartSlots binding;
    for (PartSlot slot = 0; slot < owner.api.partSlots().size(); ++slot)
        binding.slotOf(counterpart(owner.root, adopter.root, owner.api.partSlots().part(slot)));
    // The shared pointer is made from an empty one, so it owns nothing and never deletes the
    // owner's table. The owner has to outlive the adopter, which the order of the two declarations
    // ensures.
    adopter.api.adoptAddressTable(std::shared_ptr<const ModelServiceAddressTable>(
                                      std::shared_ptr<void>(), &owner.api.addressTable()),
                                  std::move(binding));
    EXPECT_EQ(&adopter.api.addressTable(), &owner.api.addressTable());

    EXPECT_EQ((TMemLeaf{&adopter.root.level, 0}), adopter.api.leafFromAddress(kCommon, kSecondLevel, 0));
    EXPECT_EQ((TMemLeaf{&adopter.root.volumes, 5}), adopter.api.leafFromAddress(kMultiPartParam8, kVolume, 5));
    EXPECT_EQ(kLevel, adopter.api.addressFromLeaf({&adopter.root.level, 0}).param);
    // The table is shared but the parts are not: a leaf of the owner's model has no address here.
    EXPECT_FALSE(adopter.api.hasLeafAddress({&owner.root.level, 0}));
    EXPECT_EQ(MemAPI_Success, adopter.api.MAPI_setIndParam(kCommon, kLevel, 0, 7, 0, IMemAPI::kPostDefault));
    EXPECT_EQ(MemAPI_Success, adopter.api.MAPI_setIndParam(kEditorState, 0, 0, 55, 0, IMemAPI::kPostDefault));
    EXPECT_EQ(7, adopter.api.MAPI_getIndParam(kCommon, kLevel, 0, false));
    // The writes above went through the shared table, yet the owner keeps its own values: 0 for
    // the level and the default 10 for the inside value.
    EXPECT_EQ(0, owner.api.MAPI_getIndParam(kCommon, kLevel, 0, false));
    EXPECT_EQ(55, adopter.api.MAPI_getIndParam(kEditorState, 0, 0, false));
    EXPECT_EQ(10, owner.api.MAPI_getIndParam(kEditorState, 0, 0, false));
    // The adopter had subscribed its parts once when it was built, so adopting must not leave a
    // second subscription.
    EXPECT_EQ(1u, adopter.root.level.getUpdaterSum());

    // A registration on the adopter goes to a copy of its own. Registration
    // belongs to start-up, with no other thread in the memory API: the
    // polling task that the writes above started ends first.
    adopter.api.stopTask();
    adopter.api.addAssistantMap("kSparse", "kOne", 40, 0, 0, &adopter.root.wide, 0);
    EXPECT_NE(&adopter.api.addressTable(), &owner.api.addressTable());
    EXPECT_EQ((TMemLeaf{&adopter.root.wide, 0}), adopter.api.leafFromAddress(40, 0, 0));
    EXPECT_EQ(TMemLeaf{}, owner.api.leafFromAddress(40, 0, 0));
    EXPECT_EQ((TMemLeaf{&adopter.root.level, 0}), adopter.api.leafFromAddress(kCommon, kLevel, 0));
    // Inside values set before the table was copied are still there afterwards.
    EXPECT_EQ(55, adopter.api.MAPI_getIndParam(kEditorState, 0, 0, false));
}
