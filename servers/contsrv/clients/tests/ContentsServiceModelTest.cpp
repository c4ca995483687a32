/*
 * Tests the model that holds the content tables: the order of its tree, the text and event forms
 * of a preset element, and the bulk setting of preset elements. For the last, two equal served
 * tables are filled, one element by element and one in a single call, and their contents, their
 * notifications and their change counts are compared. ServedPresetVoices builds such a table with
 * an optional watcher, and ElementLog records what the watcher hears.
 */
#include "servers/contsrv/clients/ContentsServiceModel.h"
#include "servers/contsrv/clients/tests/ContentServiceFixture.h"

#include "servers/evtsrv/MemoryPool.h"

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

using namespace ContSrv_vst_kelta_keltb;
using EvtSrv_vst_kelta_keltb::MemoryHolder;
using ModelSrv_vst_kelta_keltb::ModelUpdater;

namespace {

using ContentsServiceModelTest = ContentServiceFixture;

// strncpy pads with zeros up to its 31 bytes, so no stale characters follow a short name. That
// matters because a test below compares whole elements with memcmp.
_PresetContentInfo preset(uint32_t number, uint32_t favorite, const char* name, const char* file)
{
    _PresetContentInfo info;
    info.number = number;
    info.favoriteFlag = favorite;
    std::strncpy(info.contentName, name, 31);
    std::strncpy(info.fileName, file, 31);
    return info;
}

TEST_F(ContentsServiceModelTest, TreeHasItsChildrenInOrderWithSlotIdsAndVoiceSum)
{
    ContentsServiceModel& model = *server->model();
    std::vector<std::string> names;
    model.getChildNames(names);
    const std::vector<std::string> expected{
        "ClickVoices",       "PresetVoices",         "PresetWavefoms",       "PresetArpeggios",
        "PresetPatterns",    "PresetSongs",          "PresetMultiTemplates", "InitialMultiTemplates",
        "UserMultiTemplates", "UserMasters",         "UserPerformances",     "UserVoices",
        "UserWaveforms",     "UserArpeggios",        "UserPatterns",         "UserSongs",
        "UserRemotes",       "VoiceOffset",          "WorkDirectoryName",    "PresetDirectoryName",
        "StorageDirectoryName", "FirmwareVersion",   "KernelVersion",        "ContentsVersion",
        "IdentifyVersion",   "MessageID",            "FavoriteEditFlag",     "ClavierType"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(model.userVoices.size(), 4 + 2 + 3 + 4);
    // A slot's id is its index in the whole voice table, counted across the normal, drum, mixing
    // and sample ranges; 7 is the second mixing slot.
    EXPECT_EQ(model.userVoices[7].getId(), 7);
    std::vector<std::string> leaves;
    model.userVoices[7].getChildNames(leaves);
    EXPECT_EQ(leaves, (std::vector<std::string>{"ContentName", "FileName", "FavoriteFlag", "ContentNumber",
                                                "RelatedFiles"}));

    // The voice table's size is a 16-bit sum.
    _ContentsSizeTable sizes;
    // 0xFFFF + 3 is 65538, which leaves 2 in 16 bits.
    sizes.normalVoiceCapacity = 0xFFFF;
    sizes.drumVoiceCapacity = 3;
    ContentsServiceModel wrapped(manager.get(), sizes);
    EXPECT_EQ(wrapped.userVoices.size(), 2);
    EXPECT_EQ(wrapped.clickVoices.getElementSum(), 0);
}

TEST_F(ContentsServiceModelTest, PresetElementsTravelAsTextAndAsEventData)
{
    PresetContentsTable& table = server->model()->presetVoices;
    _PresetContentInfo element = preset(0xFFFFFFFF, 3, "Grand", "grand.vce");

    std::ostringstream text;
    table.toStringChild(text, &element, 0);
    // The number is written as a signed value, so 0xFFFFFFFF appears as -1 and must read back as
    // the same 32 bits. The order is number, favourite flag, name, file name, one to a line.
    EXPECT_EQ(text.str(), "-1\n3\nGrand\ngrand.vce\n");
    _PresetContentInfo read;
    std::istringstream in(text.str());
    table.fromStringChild(in, &read, 0);
    EXPECT_EQ(read.number, 0xFFFFFFFFu);
    EXPECT_STREQ(read.fileName, "grand.vce");

    // A name with a blank does not survive the text form.
    _PresetContentInfo blank = preset(1, 0, "Two Words", "x.vce");
    std::ostringstream blankText;
    table.toStringChild(blankText, &blank, 0);
    std::istringstream blankIn(blankText.str());
    table.fromStringChild(blankIn, &read, 0);
    // Reading stops at white space, so the second word of the name is taken as the file name and
    // "x.vce" is never reached.
    EXPECT_STREQ(read.contentName, "Two");
    EXPECT_STREQ(read.fileName, "Words");

    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    table.encodeChild(holder, &element);
    // The position includes the holder's header, which is subtracted. What remains is number,
    // favourite flag, then a length and 32 bytes for each of the two names, 80 bytes in all.
    EXPECT_EQ(holder.getPosition() - MemoryHolder::Header_Size, 4u + 4 + 4 + 32 + 4 + 32);
    // Writing and reading share one position, so it must go back to the start before decoding.
    holder.rewind();
    _PresetContentInfo decoded;
    ASSERT_EQ(table.decodeChild(holder, &decoded), ContRes_Success);
    EXPECT_EQ(std::memcmp(&decoded, &element, sizeof element), 0);

    // A length beyond the field keeps 31 characters; one beyond the data fails.
    MemoryHolder longName(MemoryHolder::PayloadSize_Default);
    longName.write(7u);
    longName.write(0u);
    // All 40 bytes must be consumed although 31 are kept; otherwise the next length would be read
    // from the middle of the name. The correct "file" below proves that they are.
    longName.write(40u);
    longName.writeBytes(std::string(40, 'n').data(), 40);
    longName.write(4u);
    longName.writeBytes("file", 4);
    longName.rewind();
    ASSERT_EQ(table.decodeChild(longName, &decoded), ContRes_Success);
    EXPECT_EQ(std::string(decoded.contentName), std::string(31, 'n'));
    EXPECT_STREQ(decoded.fileName, "file");
    MemoryHolder cut(MemoryHolder::PayloadSize_Default);
    cut.write(7u);
    cut.write(0u);
    // The length announces 500 bytes and none follow, so decoding must report an error and not
    // read on.
    cut.write(500u);
    cut.rewind();
    EXPECT_NE(table.decodeChild(cut, &decoded), ContRes_Success);
}

// A value above 1 is not refused: setting 5 succeeds and 1 is stored.
TEST_F(ContentsServiceModelTest, ClavierTypeIsClampedToOne)
{
    EXPECT_EQ(server->setClavierType(5), ContRes_Success);
    uint8_t type = 0;
    server->getClavierType(type);
    EXPECT_EQ(type, 1);
}

// Who watches the preset voice table while elements are set into it.
enum class Watcher { Nobody, UpdaterOfEveryElement, UpdaterOfElementTwo, SubscribedClient };

// Tells, in order, which element changed to which name.
class ElementLog : public ModelUpdater<_PresetContentInfo> {
public:
    // Keeps a reference, not a copy, so the vector must outlive every update the log receives.
    explicit ElementLog(std::vector<std::string>& lines) : m_lines(lines) {}
    void update(ModelSrv_vst_kelta_keltb::ModelPart*, const _PresetContentInfo& value, uint16_t idx) override
    {
        // One line per call, index first, such as "1 Strings"; the order of lines is the order of
        // the notifications.
        m_lines.push_back(std::to_string(idx) + " " + value.contentName);
    }

private:
    std::vector<std::string>& m_lines;
};

// A contents model served in a manager of its own, with four preset voices
// holding `start`, watched by `watcher`.
class ServedPresetVoices {
public:
    // Starts the server, fills in the start elements and only then attaches the watcher. With that
    // order the start elements are not in told, which holds only what the test itself changes.
    ServedPresetVoices(Watcher watcher, const std::vector<_PresetContentInfo>& start)
    {
        server.startAsServer("PresetVoicesUnderTest", false,
                             EvtSrv_vst_kelta_keltb::MemoryPool::HeapMemory());
        for (uint16_t i = 0; i < start.size(); ++i)
            voices().set(start[i], i, false);
        switch (watcher) {
        case Watcher::Nobody:
            break;
        case Watcher::UpdaterOfEveryElement:
            voices().subscribe(new ElementLog(told), false, ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
            break;
        case Watcher::UpdaterOfElementTwo:
            // The list {2} narrows the subscription to element 2, so setting five elements should
            // produce a single line.
            voices().subscribe(new ElementLog(told), false, ModelSrv_vst_kelta_keltb::ModelPartIndex_All,
                               {2});
            break;
        case Watcher::SubscribedClient:
            client = std::make_unique<ContentsServiceModel>(manager.get(), sizes());
            // The client is a second model on the same manager and finds the server by name, so
            // the string must equal the one given to startAsServer. Its log hears of changes made
            // in the server's table, not in its own.
            client->startAsClient("PresetVoicesUnderTest", ModelRoot::CachePeriod_Stop, 0);
            client->presetVoices.subscribe(new ElementLog(told), false,
                                           ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
            break;
        }
    }

    PresetContentsTable& voices() { return server.presetVoices; }

    // Lists every element of the table, also those never set, so a comparison notices a change
    // outside the range a test wrote.
    std::vector<std::string> names()
    {
        std::vector<std::string> out;
        for (uint16_t i = 0; i < voices().getElementSum(); ++i) {
            _PresetContentInfo element;
            voices().get(element, i, false);
            out.push_back(std::to_string(element.number) + " " + element.contentName + " " +
                          element.fileName);
        }
        return out;
    }

    // Four preset voices: one more than the short test list and one fewer than the long one.
    // Server and client are built with the same sizes.
    static _ContentsSizeTable sizes()
    {
        _ContentsSizeTable table;
        table.presetVoiceSum = 4;
        return table;
    }

    std::unique_ptr<EvtSrv_vst_kelta_keltb::EventPortManager> manager =
        std::make_unique<EvtSrv_vst_kelta_keltb::EventPortManager>(
            EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly);
    // Initialised from manager, so it must stay declared after it: members are built in the order
    // of their declaration.
    ContentsServiceModel server{manager.get(), sizes()};
    std::unique_ptr<ContentsServiceModel> client;
    std::vector<std::string> told;
};

// Each case runs the same elements through set, one by one, and through setElements. Both ways
// must leave the same table and tell the watcher the same lines; only the number of noted changes
// may differ, and only when nobody watches.
TEST(PresetContentsTableTest, SettingElementsLeavesWhatSettingEachInTurnLeavesAndTellsTheSame)
{
    const _PresetContentInfo grand = preset(0x3F0000, 1, "Grand", "grand.vce");
    const _PresetContentInfo strings = preset(0x3F0001, 0, "Strings", "strings.vce");
    const _PresetContentInfo pad = preset(0x3F0002, 0, "Pad", "pad.vce");
    const _PresetContentInfo organ = preset(0x3F0003, 0, "Organ", "organ.vce");
    const _PresetContentInfo bass = preset(0x3F0004, 0, "Bass", "bass.vce");
    const std::vector<_PresetContentInfo> three = {grand, strings, pad};
    // One more than the table holds. Bass, at index 4, must be dropped without disturbing the four
    // elements before it.
    const std::vector<_PresetContentInfo> five = {grand, strings, pad, organ, bass};
    const struct {
        const char* reason;
        Watcher watcher;
        std::vector<_PresetContentInfo> start;
        std::vector<_PresetContentInfo> elements;
        std::vector<std::string> told;
    } cases[] = {
        {"an unwatched empty table takes the elements in one copy", Watcher::Nobody, {}, three, {}},
        {"an unwatched table keeps the elements past those given",
         Watcher::Nobody,
         {bass, bass, bass, bass},
         three,
         {}},
        {"an unwatched table takes no more elements than it holds", Watcher::Nobody, {}, five, {}},
        {"an unwatched table that already holds them is left unchanged", Watcher::Nobody, three, three, {}},
        {"an updater of every element hears each changed one",
         Watcher::UpdaterOfEveryElement,
         {grand},
         three,
         {"1 Strings", "2 Pad"}},
        {"an updater of every element hears nothing when none changes",
         Watcher::UpdaterOfEveryElement,
         three,
         three,
         {}},
        {"an updater of one element hears that element alone",
         Watcher::UpdaterOfElementTwo,
         {},
         five,
         {"2 Pad"}},
        {"a subscribed client hears each changed element",
         Watcher::SubscribedClient,
         {grand, bass},
         three,
         {"1 Strings", "2 Pad"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // Both tables are built anew for each case, with their own managers, so neither logs nor
        // counts carry over from one case or table to the other.
        ServedPresetVoices eachInTurn(c.watcher, c.start);
        ServedPresetVoices atOnce(c.watcher, c.start);
        // Taken after construction, because filling in the start elements may already have raised
        // the count. Only the differences are compared.
        const uint64_t eachBefore = eachInTurn.server.changeCount();
        const uint64_t atOnceBefore = atOnce.server.changeCount();

        for (uint16_t i = 0; i < c.elements.size(); ++i)
            eachInTurn.voices().set(c.elements[i], i, false);
        atOnce.voices().setElements(c.elements.data(), static_cast<uint16_t>(c.elements.size()));

        // Also covers the element past those given: with four times bass at the start and three
        // elements set, the last bass must still be there.
        EXPECT_EQ(atOnce.names(), eachInTurn.names());
        EXPECT_EQ(atOnce.told, c.told);
        EXPECT_EQ(eachInTurn.told, c.told);
        const uint64_t changedElements = eachInTurn.server.changeCount() - eachBefore;
        const uint64_t notedChanges = atOnce.server.changeCount() - atOnceBefore;
        // Without a watcher the whole block is copied and noted once, however many elements
        // differ, and not at all when none does. With a watcher each changed element has to be
        // announced, so the count must equal that of setting them in turn.
        if (c.watcher == Watcher::Nobody)
            EXPECT_EQ(notedChanges, changedElements == 0 ? 0u : 1u) << "one copy, noted once";
        else
            EXPECT_EQ(notedChanges, changedElements) << "set in turn";
    }
}

} // namespace
