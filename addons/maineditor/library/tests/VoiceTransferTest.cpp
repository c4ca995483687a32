/*
 * Applies voice payloads to a fake bank store and checks which places change, in what order and in
 * how many sendings. VoiceTransfer either reorders voices inside their own bank or copies them
 * into consecutive places from the target on. The payload, the target, the offer flag and the
 * copy-only flag decide between the two. The fake store records its writes and sendings, so the
 * tests can also show that nothing needless was written.
 */
#include "addons/maineditor/library/VoiceTransfer.h"
#include "addons/maineditor/library/tests/FakeVoiceBankStore.h"

#include <gtest/gtest.h>

#include <vector>

using VoiceTransferTestSupport::FakeVoiceBankStore;

namespace {

constexpr int voiceTransferUser1 = 9;
constexpr int voiceTransferUser2 = 10;
constexpr int voiceTransferMixing = 16;

// Takes a snapshot, so later writes to the store do not change the payload. A place that holds no
// voice gives a record with empty name and data, which the test of the empty place relies on.
VoicePayload voiceTransferPayload(const FakeVoiceBankStore& store, int bank, const QList<int>& numbers)
{
    VoicePayload payload;
    for (int number : numbers) {
        const VoiceBankStore::StoredVoice voice = store.voices.value({bank, number});
        VoiceRecord record;
        record.bank = bank;
        record.number = number;
        record.name = voice.name;
        record.voiceData = voice.data;
        record.relatedData = voice.related;
        payload.records.append(record);
    }
    return payload;
}

// Turns original numbers into the names fillBank gave them, so an expected order can be written as
// a list of numbers.
QList<QByteArray> voiceTransferNames(const QList<int>& numbers, const QByteArray& prefix = "U")
{
    QList<QByteArray> names;
    for (int number : numbers)
        names.append(prefix + QByteArray::number(number));
    return names;
}

} // namespace

TEST(VoiceTransferTest, MovedVoicesLandBeforeTheTargetAndOnlyChangedPlacesAreWritten)
{
    struct Case {
        int target;
        QList<int> order;
        QList<FakeVoiceBankStore::Place> writes;
        int firstPlace;
    };
    // Take target 3: without voices 1 and 4 the folder is 0, 2, 3, 5, 6, 7, and putting them
    // before 3 gives 0, 2, 1, 4, 3, 5, 6, 7. Places 0, 5, 6 and 7 keep their voices and are not
    // written. The first moved voice ends at place 2, not 3, because voice 1 left a gap before the
    // target.
    const std::vector<Case> cases = {
        {3, {0, 2, 1, 4, 3, 5, 6, 7}, {{9, 1}, {9, 2}, {9, 3}, {9, 4}}, 2},
        {0, {1, 4, 0, 2, 3, 5, 6, 7}, {{9, 0}, {9, 1}, {9, 2}, {9, 3}, {9, 4}}, 0},
        {7, {0, 2, 3, 5, 6, 1, 4, 7}, {{9, 1}, {9, 2}, {9, 3}, {9, 4}, {9, 5}, {9, 6}}, 5},
    };
    for (const Case& c : cases) {
        FakeVoiceBankStore store;
        store.fillBank(voiceTransferUser1, 8, "U");
        VoiceTransfer transfer(store);
        // The target is given as bank, number and count of places. The last two arguments are the
        // own offer and the copy-only flag, and a reorder needs true and false here.
        const VoiceTransferDone done = transfer.apply(voiceTransferPayload(store, voiceTransferUser1, {1, 4}),
                                                      {voiceTransferUser1, c.target, 8}, true, false);
        EXPECT_TRUE(done.reordered) << c.target;
        EXPECT_EQ(done.firstNumber, c.firstPlace) << c.target;
        EXPECT_EQ(done.count, 2);
        EXPECT_EQ(store.names(voiceTransferUser1, 8), voiceTransferNames(c.order)) << c.target;
        EXPECT_EQ(store.writes, c.writes) << c.target;
        // However many places change, they go out in a single sending.
        EXPECT_EQ(store.sendings, 1);
    }
}

TEST(VoiceTransferTest, AReorderWritesNothingWhenOneMovedVoiceCannotBeRead)
{
    FakeVoiceBankStore store;
    store.fillBank(voiceTransferUser1, 8, "U");
    // Voice 3 is not in the payload, but the reorder has to shift it from place 3 to 4. Writing
    // the others without it would lose a voice, so one failed read cancels the whole reorder.
    store.unreadable.insert({voiceTransferUser1, 3});
    VoiceTransfer transfer(store);
    const VoiceTransferDone done = transfer.apply(voiceTransferPayload(store, voiceTransferUser1, {1, 4}),
                                                  {voiceTransferUser1, 3, 8}, true, false);
    EXPECT_EQ(done.written, 0);
    EXPECT_TRUE(store.writes.isEmpty());
    EXPECT_EQ(store.sendings, 0);
}

TEST(VoiceTransferTest, OnlyAReorderMovesAnEmptyPlace)
{
    FakeVoiceBankStore store;
    store.fillBank(voiceTransferUser1, 8, "U");
    // The payload made below from this place has no voice data.
    store.voices.remove({voiceTransferUser1, 1});
    VoiceTransfer transfer(store);
    VoicePayload payload = voiceTransferPayload(store, voiceTransferUser1, {1});
    transfer.apply(payload, {voiceTransferUser1, 3, 8}, true, false);
    // The gap moves like a voice: U2 closes up to place 1 and the empty place lands just before
    // U3.
    EXPECT_EQ(store.names(voiceTransferUser1, 4), (QList<QByteArray>{"U0", "U2", "", "U3"}));

    // Pasted, the same empty record keeps its place but empties nothing.
    store.writes.clear();
    transfer.apply(payload, {voiceTransferUser1, 3, 8}, true, true);
    EXPECT_TRUE(store.writes.isEmpty());
    EXPECT_EQ(store.names(voiceTransferUser1, 4), (QList<QByteArray>{"U0", "U2", "", "U3"}));
}

TEST(VoiceTransferTest, PayloadsThatMayNotReorderAreCopiedIntoConsecutivePlaces)
{
    struct Case {
        const char* what;
        QList<int> numbers;
        bool ownOffer;
        bool copyOnly;
        bool mixedBanks;
    };
    // The rows start from what would be a reorder and break one condition. A repeated voice cannot
    // be put into an order, and voice 9 exists in the store but lies outside the eight places of
    // the folder.
    const std::vector<Case> cases = {
        {"not offered by this library (same window id or not)", {1, 4}, false, false, false},
        {"pasted", {1, 4}, true, true, false},
        {"from several banks", {1, 4}, true, false, true},
        {"a voice twice", {1, 1}, true, false, false},
        {"a number past the folder", {1, 9}, true, false, false},
    };
    for (const Case& c : cases) {
        FakeVoiceBankStore store;
        store.fillBank(voiceTransferUser1, 10, "U");
        VoicePayload payload = voiceTransferPayload(store, voiceTransferUser1, c.numbers);
        payload.mixedBanks = c.mixedBanks;
        VoiceTransfer transfer(store);
        const VoiceTransferDone done =
            transfer.apply(payload, {voiceTransferUser1, 6, 8}, c.ownOffer, c.copyOnly);
        EXPECT_FALSE(done.reordered) << c.what;
        // The copy overwrites places 6 and 7 and shifts no other voice.
        EXPECT_EQ(store.writes, (QList<FakeVoiceBankStore::Place>{{9, 6}, {9, 7}})) << c.what;
        // Named outside the macro, because a comma inside braces would split the macro's
        // arguments.
        const FakeVoiceBankStore::Place seventh{voiceTransferUser1, 7};
        EXPECT_EQ(store.voices[seventh].name, "U" + QByteArray::number(c.numbers[1])) << c.what;
    }
}

TEST(VoiceTransferTest, ACopyStopsAtTheEndOfTheFolderAndLeavesOutRecordsWithoutAVoice)
{
    FakeVoiceBankStore store;
    store.fillBank(voiceTransferUser2, 128, "A");
    VoicePayload five = voiceTransferPayload(store, voiceTransferUser2, {0, 1, 2, 3, 4});
    // A record without voice data or without a name is not written, but still uses up its place.
    five.records[1].voiceData.clear();
    five.records[2].named = false;
    VoiceTransfer transfer(store);
    const VoiceTransferDone done = transfer.apply(five, {voiceTransferUser1, 125, 128}, true, false);
    EXPECT_EQ(done.firstNumber, 125);
    // Places 125, 126 and 127 are covered and the last two records are dropped. The count tells
    // the places covered, not the writes: 126 and 127 belong to the two spoiled records, so 125 is
    // the one place written.
    EXPECT_EQ(done.count, 3);
    const QList<FakeVoiceBankStore::Place> written{{voiceTransferUser1, 125}};
    EXPECT_EQ(store.writes, written);
}

TEST(VoiceTransferTest, AWholeBankFillsTheTargetFolderFromItsStart)
{
    struct Case {
        int bank;
        int places;
        int written;
    };
    // The mixing bank has 16 places and takes just the first 16 of the 128 voices, while the other
    // user bank takes them all.
    const std::vector<Case> cases = {{voiceTransferMixing, 16, 16}, {voiceTransferUser2, 128, 128}};
    for (const Case& c : cases) {
        FakeVoiceBankStore store;
        store.fillBank(voiceTransferUser1, 128, "U");
        QList<int> all;
        for (int number = 0; number < 128; ++number)
            all.append(number);
        VoicePayload bank = voiceTransferPayload(store, voiceTransferUser1, all);
        bank.wholeBank = true;
        VoiceTransfer transfer(store);
        // The target number 5 is ignored for a whole bank, which starts at place 0 so that voices
        // keep their numbers.
        const VoiceTransferDone done = transfer.apply(bank, {c.bank, 5, c.places}, true, false);
        EXPECT_EQ(done.written, c.written) << c.bank;
        EXPECT_EQ(done.firstNumber, 0);
        EXPECT_EQ(store.names(c.bank, c.places), voiceTransferNames(all.mid(0, c.places))) << c.bank;
        EXPECT_EQ(store.sendings, 1);
    }
}
