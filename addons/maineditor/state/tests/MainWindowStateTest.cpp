// The 92-byte state record: its layout as the writer makes it and what the
// reader takes back.
#include "addons/maineditor/state/MainWindowState.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace MainEditor_vst_kelta_keltb;

// Most fields differ from their defaults, so a field the writer or reader skips shows up. Each
// tree byte holds its own index, which makes a shifted copy visible. The audio-input part stays 0,
// its one valid value.
MainWindowState sampleState()
{
    MainWindowState state;
    state.editScreenShown = true;
    state.activeTab = 2;
    state.partTabArea = 0;
    state.audioInputTabArea = 2;
    state.currentPart = 9;
    state.libraryStates = {1, 2, 1};
    for (std::size_t i = 0; i < state.treeState.size(); ++i)
        state.treeState[i] = char(i);
    state.keyboardState = {1, 0};
    return state;
}

// The test reads words by itself, without the reader under test, so a mistake made alike in writer
// and reader cannot cancel out.
int32_t wordAt(const QByteArray& record, int offset)
{
    int32_t value = 0;
    std::memcpy(&value, record.constData() + offset, sizeof value);
    return value;
}

TEST(MainWindowStateRecordLayout, FieldsSitAtTheirOffsetsInTheMachinesOrderWithZeroPadding)
{
    const QByteArray record = MainWindowStateRecord::write(sampleState());
    ASSERT_EQ(record.size(), 92);
    EXPECT_EQ(record[0], 1);
    EXPECT_EQ(record.mid(1, 3), QByteArray(3, '\0'));
    // Pairs of offset and expected value. The offsets are spelled out here, so moving a field in
    // the writer fails the test even if the reader moves with it.
    const std::pair<int, int32_t> words[] = {{4, 2}, {8, 0}, {12, 2}, {16, 9}, {20, 0}, {24, 1}, {28, 2}, {32, 1}};
    for (auto [offset, value] : words)
        EXPECT_EQ(wordAt(record, offset), value) << "at " << offset;
    EXPECT_EQ(record[36], 0);
    // The last tree byte: index 51 at 36 + 51 = 87.
    EXPECT_EQ(record[87], 51);
    EXPECT_EQ(record[88], 1);
    EXPECT_EQ(record.mid(90), QByteArray(2, '\0'));
}

TEST(MainWindowStateRecordLayout, AWrittenRecordReadsBackWhole)
{
    const MainWindowState state = sampleState();
    const auto read = MainWindowStateRecord::read(MainWindowStateRecord::write(state));
    // Must stop the test on failure, since the lines below dereference the result.
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->editScreenShown);
    EXPECT_EQ(read->activeTab, 2);
    EXPECT_EQ(read->partTabArea, 0);
    EXPECT_EQ(read->audioInputTabArea, 2);
    EXPECT_EQ(read->currentPart, 9);
    EXPECT_EQ(read->currentAudioInputPart, 0);
    EXPECT_EQ(read->libraryStates, state.libraryStates);
    EXPECT_EQ(read->treeState, state.treeState);
    EXPECT_EQ(read->keyboardState, state.keyboardState);
}

TEST(MainWindowStateRecordReader, RefusesOtherLengthsAndLeavesOutFieldsOutsideTheirRange)
{
    const QByteArray record = MainWindowStateRecord::write(sampleState());
    // The true argument lets leftJustified() cut as well as pad: 0 and 91 shorten the record, 93
    // and 184 lengthen it with zeros. Without it the short cases would keep all 92 bytes and be
    // accepted.
    for (int size : {0, 91, 93, 184})
        EXPECT_FALSE(MainWindowStateRecord::read(record.leftJustified(size, '\0', true))) << size;

    // One word to overwrite in a good record, and whether the reader should keep it.
    struct Row {
        int offset;
        int32_t value;
        bool kept;
    };
    // Values at the edges of each range and just beyond, plus the gap at 1 for offset 12.
    // INT32_MIN checks that the range test copes with the lowest value.
    const Row rows[] = {
        {4, 1, true},   {4, 2, true},   {4, 0, false},  {4, 3, false},   {8, 0, true},   {8, 1, true},
        {8, 2, false},  {8, -1, false}, {12, 0, true},  {12, 2, true},   {12, 1, false}, {12, 4, false},
        {16, 0, true},  {16, 15, true}, {16, 16, false}, {16, -1, false}, {20, 0, true}, {20, 1, false},
        {20, INT32_MIN, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "offset " << row.offset << " value " << row.value);
        // A fresh copy for each row: data() detaches it, so the shared good record stays unchanged
        // and rows do not add up.
        QByteArray changed = record;
        std::memcpy(changed.data() + row.offset, &row.value, sizeof row.value);
        const auto read = MainWindowStateRecord::read(changed);
        // A bad field must not cost the whole record; only that field goes missing.
        ASSERT_TRUE(read);
        // Picks the field that lies at the row's offset; the last branch stands for offset 20, so
        // a row with a new offset needs a branch of its own.
        const std::optional<int32_t>* field = row.offset == 4    ? &read->activeTab
                                              : row.offset == 8  ? &read->partTabArea
                                              : row.offset == 12 ? &read->audioInputTabArea
                                              : row.offset == 16 ? &read->currentPart
                                                                 : &read->currentAudioInputPart;
        EXPECT_EQ(field->has_value(), row.kept);
        if (row.kept) {
            EXPECT_EQ(**field, row.value);
        }
    }
}

// Compares the seed files byte for byte with what the writer makes now. A change to the layout, to
// the defaults or to sampleState() therefore needs the files made again, and they match only on a
// machine with the byte order they were written in.
TEST(MainWindowStateRecordReader, TheFuzzSeedsAreRecordsOfTheWriter)
{
    struct Seed {
        const char* file;
        MainWindowState state;
    };
    MainWindowState common;
    common.partTabArea = 0;
    common.audioInputTabArea = 0;
    common.currentPart = 15;
    common.libraryStates = {2, 1, 2};
    common.treeState.fill(char(0xAA));
    common.keyboardState = {0, 1};
    const Seed seeds[] = {
        {"default", MainWindowState{}},
        {"edit_screen_audio_input_tab", sampleState()},
        {"multi_common_part_15", common},
    };
    // KELTA_SOURCE_DIR must be a string literal, as it is joined to the path at compile time.
    const QDir corpus(QStringLiteral(KELTA_SOURCE_DIR "/fuzz/corpus/fuzz_main_window_state"));
    for (const Seed& seed : seeds) {
        QFile file(corpus.filePath(QLatin1String(seed.file)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << seed.file;
        EXPECT_EQ(file.readAll(), MainWindowStateRecord::write(seed.state)) << seed.file;
    }
}

} // namespace
