/*
 * Writes import drags to bytes, damages some of them and checks which ones ImportDropReader takes
 * and what refusal it gives for the rest. A table drives the drop cases: each row holds a payload,
 * the kind the drop target asks for and the refusal that must come back. The other tests fix the
 * byte layout, read written drags back, try a list without items and compare the writer's output
 * with the fuzz corpus. The table is built from shared payloads, so the helpers that damage bytes
 * work on copies.
 */
#include "addons/importstore/ImportDragPayload.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstring>

using namespace ImportStore_vst_kelta_keltb;

namespace {

constexpr uint64_t OwnWindow = 0x0000000004A00007;
constexpr uint64_t OtherWindow = 0x0000000004C00007;
// Items are valid from 0 to 39, so a row with item 40 tests the first value out of range and one
// with 39 the last value in it.
constexpr qsizetype ListedItems = 40;

using Refusal = ImportDropReader::Refusal;

// Gives 0 to count - 1; a count of 20 stays inside the 40 listed items, so such a drag is never
// refused for its items.
QList<int> firstItems(int count)
{
    QList<int> items;
    for (int item = 0; item < count; ++item)
        items.append(item);
    return items;
}

// A payload with its count field overwritten.
QByteArray withCount(QByteArray bytes, uint32_t count)
{
    // The count stands after the eight window bytes, the flag byte and three zero bytes, so the
    // payload must hold at least 16 bytes. The entries stay as they were, which lets count and
    // size disagree. Since data() detaches the copy, the caller's array keeps its own count.
    std::memcpy(bytes.data() + 12, &count, sizeof count);
    return bytes;
}

QByteArray withoutLastEntry(QByteArray bytes)
{
    // One entry is four bytes: 28 bytes become 24 while the count field still says three.
    bytes.chop(4);
    return bytes;
}

// The expected kind is the one the drop target asks for, which may differ from the kind written in
// the bytes. A refusal of None means that the drop must be taken.
struct DropCase {
    const char* what;
    QByteArray bytes;
    ImportDragKind expected;
    Refusal refusal;
};

// Both payloads must stand above dropCases, because objects at file scope are initialised in the
// order they are defined and the table copies from them.
const QByteArray folderDrag = writeImportDrag(OwnWindow, {ImportDragKind::Folder, {16}});
const QByteArray threeVoices = writeImportDrag(OwnWindow, {ImportDragKind::Voices, {7, 2, 5}});

// The wrapping rows use the count 0x40000001: times four it is 0x100000004, which cut to 32 bits
// leaves 4, and with the 16 header bytes gives 20, the true size of a payload with one entry. A
// size worked out in 32 bits would therefore match. The folder row is already refused for its
// count, as a folder has exactly one entry, so the voices row is the one that tests the size.
const DropCase dropCases[] = {
    {"a bank folder", folderDrag, ImportDragKind::Folder, Refusal::None},
    {"three voices in 28 bytes", threeVoices, ImportDragKind::Voices, Refusal::None},
    {"three voices declared in 24 bytes", withoutLastEntry(threeVoices), ImportDragKind::Voices,
     Refusal::WrongSize},
    {"a count whose size wraps to 20 bytes in 32 bits", withCount(folderDrag, 0x40000001),
     ImportDragKind::Folder, Refusal::WrongCount},
    {"voices whose count wraps to 20 bytes in 32 bits",
     withCount(writeImportDrag(OwnWindow, {ImportDragKind::Voices, {3}}), 0x40000001), ImportDragKind::Voices,
     Refusal::WrongSize},
    {"a drag from another window", writeImportDrag(OtherWindow, {ImportDragKind::Folder, {16}}),
     ImportDragKind::Folder, Refusal::ForeignWindow},
    {"a folder where voices are dropped", folderDrag, ImportDragKind::Voices, Refusal::WrongKind},
    {"voices where a folder is dropped", threeVoices, ImportDragKind::Folder, Refusal::WrongKind},
    {"a folder of two entries", writeImportDrag(OwnWindow, {ImportDragKind::Folder, {0, 1}}),
     ImportDragKind::Folder, Refusal::WrongCount},
    {"voices of no entry", withCount(threeVoices, 0), ImportDragKind::Voices, Refusal::WrongCount},
    {"a header alone", writeImportDrag(OwnWindow, {ImportDragKind::Voices, {}}), ImportDragKind::Voices,
     Refusal::Short},
    {"nothing", QByteArray(), ImportDragKind::Folder, Refusal::Short},
    {"a voice beyond the list", writeImportDrag(OwnWindow, {ImportDragKind::Voices, {1, int(ListedItems)}}),
     ImportDragKind::Voices, Refusal::UnknownItem},
    {"a negative voice", writeImportDrag(OwnWindow, {ImportDragKind::Voices, {-1}}), ImportDragKind::Voices,
     Refusal::UnknownItem},
    {"a folder beyond the list", writeImportDrag(OwnWindow, {ImportDragKind::Folder, {int(ListedItems)}}),
     ImportDragKind::Folder, Refusal::UnknownItem},
};

} // namespace

TEST(ImportDragPayload, ADropIsTakenOnlyFromItsOwnDialogWithItsKindCountSizeAndListedItems)
{
    for (const DropCase& drop : dropCases) {
        SCOPED_TRACE(drop.what);
        ImportDropReader reader(OwnWindow, ListedItems);
        const std::optional<ImportDrag> read = reader.read(drop.bytes, drop.expected);
        EXPECT_EQ(reader.refusal(), drop.refusal);
        // The value and the refusal must agree: a drag comes back exactly when the refusal is
        // None.
        EXPECT_EQ(read.has_value(), drop.refusal == Refusal::None);
    }
}

TEST(ImportDragPayload, WhatIsWrittenIsReadBackWithItsKindAndItemsInOrder)
{
    // The items 7, 2, 5 are out of order on purpose of the check: a reader or writer that sorted
    // them would fail here.
    const ImportDrag drags[] = {
        {ImportDragKind::Folder, {16}},
        {ImportDragKind::Voices, {7, 2, 5}},
        {ImportDragKind::Voices, firstItems(20)},
        {ImportDragKind::Voices, {int(ListedItems) - 1}},
    };
    for (const ImportDrag& drag : drags) {
        ImportDropReader reader(OwnWindow, ListedItems);
        const std::optional<ImportDrag> read = reader.read(writeImportDrag(OwnWindow, drag), drag.kind);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->kind, drag.kind);
        EXPECT_EQ(read->items, drag.items);
    }
}

TEST(ImportDragPayload, TheHeaderHoldsTheWindowTheFolderFlagAndTheCountAndEachEntryFourBytes)
{
    const QByteArray folder = writeImportDrag(OwnWindow, {ImportDragKind::Folder, {16}});
    // This has to hold before the copies below, which read up to byte 20.
    ASSERT_EQ(folder.size(), 20);
    uint64_t window = 0;
    uint32_t count = 0;
    uint32_t entry = 0;
    std::memcpy(&window, folder.constData(), sizeof window);
    std::memcpy(&count, folder.constData() + 12, sizeof count);
    std::memcpy(&entry, folder.constData() + 16, sizeof entry);
    EXPECT_EQ(window, OwnWindow);
    EXPECT_EQ(folder.at(8), 1);
    // These bytes must be zero rather than left unset, or equal drags could give different bytes
    // and the comparison with the corpus files would not be stable.
    EXPECT_EQ(folder.mid(9, 3), QByteArray(3, '\0'));
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(entry, 16u);

    const QByteArray voices = writeImportDrag(OwnWindow, {ImportDragKind::Voices, firstItems(20)});
    // Sixteen header bytes and 20 entries of four bytes make 96.
    EXPECT_EQ(voices.size(), 96);
    EXPECT_EQ(voices.at(8), 0);
}

TEST(ImportDragPayload, AReaderWithAnEmptyListTakesNothing)
{
    // With no listed items even item 0 is out of range. The rest of the payload is right, so the
    // refusal must be UnknownItem and not an earlier one.
    ImportDropReader reader(OwnWindow, 0);
    EXPECT_FALSE(
        reader.read(writeImportDrag(OwnWindow, {ImportDragKind::Folder, {0}}), ImportDragKind::Folder));
    EXPECT_EQ(reader.refusal(), Refusal::UnknownItem);
}

TEST(ImportDragPayload, TheFuzzSeedsAreTheWritersPayloads)
{
    struct Seed {
        const char* file;
        uint64_t window;
        ImportDrag drag;
    };
    const Seed seeds[] = {
        {"folder", OwnWindow, {ImportDragKind::Folder, {16}}},
        {"three-voices", OwnWindow, {ImportDragKind::Voices, {2, 0, 1}}},
        {"twenty-voices", OwnWindow, {ImportDragKind::Voices, firstItems(20)}},
        {"foreign-window", OtherWindow, {ImportDragKind::Voices, {1}}},
    };
    for (const Seed& seed : seeds) {
        SCOPED_TRACE(seed.file);
        QFile file(QStringLiteral(KELTA_SOURCE_DIR "/fuzz/corpus/fuzz_import_drop/") +
                   QString::fromLatin1(seed.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The comparison is byte for byte, so a change to the written layout fails here until the
        // corpus files hold the new bytes.
        EXPECT_EQ(file.readAll(), writeImportDrag(seed.window, seed.drag));
    }
}
