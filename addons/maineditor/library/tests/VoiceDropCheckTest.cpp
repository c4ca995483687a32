/*
 * Runs voiceDropAction over a table of drops and pastes and compares the Qt drop action it
 * answers, where std::nullopt means a refusal. The answer depends on three inputs together: the
 * payload, what it lands on, and the context of the target. A helper builds small payloads, a few
 * flags are then set by hand, and the rows refer to these shared payloads. No voice is stored
 * here, as the decision is tested apart from the transfer.
 */
#include "addons/maineditor/library/VoiceDropCheck.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The same placeholder name and data go into the records, since the rows differ in bank, numbers
// and flags, not in voice content.
VoicePayload voiceDropPayload(int bank, const QList<int>& numbers, bool drum = false)
{
    VoicePayload payload;
    payload.drum = drum;
    for (int number : numbers) {
        VoiceRecord record;
        record.bank = bank;
        record.number = number;
        record.name = "V";
        record.voiceData = "d";
        payload.records.append(record);
    }
    return payload;
}

} // namespace

TEST(VoiceDropCheckTest, VoicesLandOnlyWhereTheyMayAndMoveOnlyWhenThisLibraryOfferedThem)
{
    const VoicePayload twoOfUser1 = voiceDropPayload(9, {1, 4});
    VoicePayload mixed = twoOfUser1;
    // Both records still come from bank 9, so the flag alone must turn the move of the first row
    // into a copy.
    mixed.mixedBanks = true;
    VoicePayload wholeUser1 = voiceDropPayload(9, {0, 1, 2});
    // This flag tells a dragged folder from a selection: the unflagged pair is refused on a
    // folder, and this payload is refused on an item.
    wholeUser1.wholeBank = true;
    const VoicePayload drumKit = voiceDropPayload(15, {0}, true);
    const VoicePayload oneOfUser1 = voiceDropPayload(9, {2});

    using Action = std::optional<Qt::DropAction>;
    struct Case {
        const char* what;
        // A reference, so the payloads above must outlive the table.
        const VoicePayload& payload;
        VoiceDropOnto onto;
        // Filled in order: the target's bank and number, whether the window id matches, whether
        // this library made the offer and, where a row gives it, whether a search is active.
        VoiceDropContext target;
        Action action;
    };
    // Rows come in near pairs that change one condition. Voices 1 and 4 of bank 9 move when
    // dropped on place 3, but on place 4 they would land on one of themselves and are refused.
    // With both flags false, place 4 is a copy instead.
    const std::vector<Case> cases = {
        {"own voices onto their bank move",
         twoOfUser1,
         VoiceDropOnto::Item,
         {9, 3, true, true},
         Qt::MoveAction},
        {"the same window id without the offer copies",
         twoOfUser1,
         VoiceDropOnto::Item,
         {9, 3, true, false},
         Qt::CopyAction},
        {"voices of several banks copy", mixed, VoiceDropOnto::Item, {9, 3, true, true}, Qt::CopyAction},
        {"another bank copies", twoOfUser1, VoiceDropOnto::Item, {10, 3, true, true}, Qt::CopyAction},
        {"onto one of the dragged voices", twoOfUser1, VoiceDropOnto::Item, {9, 4, true, true}, std::nullopt},
        {"onto the same place of another editor",
         twoOfUser1,
         VoiceDropOnto::Item,
         {9, 4, false, false},
         Qt::CopyAction},
        {"a preset bank", twoOfUser1, VoiceDropOnto::Item, {0, 3, false, false}, std::nullopt},
        {"normal voices into the drum user bank",
         twoOfUser1,
         VoiceDropOnto::Item,
         {15, 3, false, false},
         std::nullopt},
        {"drum voices into a normal user bank",
         drumKit,
         VoiceDropOnto::Item,
         {9, 3, false, false},
         std::nullopt},
        {"drum voices into the drum user bank",
         drumKit,
         VoiceDropOnto::Item,
         {15, 3, false, false},
         Qt::CopyAction},
        {"the mixing voices take normal voices",
         oneOfUser1,
         VoiceDropOnto::Item,
         {16, 3, false, false},
         Qt::CopyAction},
        {"two voices while searching",
         twoOfUser1,
         VoiceDropOnto::Item,
         {10, 3, false, false, true},
         std::nullopt},
        {"one voice while searching",
         oneOfUser1,
         VoiceDropOnto::Item,
         {10, 3, false, false, true},
         Qt::CopyAction},
        {"a whole bank on an item", wholeUser1, VoiceDropOnto::Item, {10, 0, false, false}, std::nullopt},
        {"selected voices on a folder",
         twoOfUser1,
         VoiceDropOnto::Folder,
         {10, 0, false, false},
         std::nullopt},
        {"a whole bank on another folder",
         wholeUser1,
         VoiceDropOnto::Folder,
         {10, 0, true, true},
         Qt::CopyAction},
        {"a bank dragged onto itself", wholeUser1, VoiceDropOnto::Folder, {9, 0, true, true}, std::nullopt},
        {"a bank pasted onto itself", wholeUser1, VoiceDropOnto::Paste, {9, 0, true, true}, Qt::CopyAction},
    };
    for (const Case& c : cases)
        EXPECT_EQ(voiceDropAction(c.payload, c.onto, c.target), c.action) << c.what;
}
