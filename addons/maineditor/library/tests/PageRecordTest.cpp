/*
 * Pins down the byte form of a page record and the rules for pasting it. A record starts with
 * three 32-bit words, for editor mode, voice type and entry count, followed by entries of type,
 * key length, key and value. The helpers build such bytes by hand, so reader and writer are
 * checked against the layout and not just against each other. The later tests wrap records in mime
 * data and check type, editor mode and voice type.
 */
#include "addons/maineditor/library/PageRecord.h"
#include "addons/maineditor/library/MimeTypes.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using PageParameters = QHash<QString, QVariant>;

// Copies each word as it lies in memory, so the bytes follow the byte order of the machine that
// runs the test.
QByteArray pageWords(std::initializer_list<std::int32_t> words)
{
    QByteArray data;
    for (std::int32_t word : words)
        data.append(reinterpret_cast<const char*>(&word), sizeof word);
    return data;
}

// Type 2 is an integer entry: 12 bytes plus the key, so a key of 8 characters gives 20 bytes.
QByteArray pageIntEntry(const QByteArray& key, std::int32_t value)
{
    return pageWords({2, static_cast<std::int32_t>(key.size())}) + key + pageWords({value});
}

// Type 10 is a string entry; the text has a length word of its own and no closing zero.
QByteArray pageStringEntry(const QByteArray& key, const QByteArray& text)
{
    return pageWords({10, static_cast<std::int32_t>(key.size())}) + key +
           pageWords({static_cast<std::int32_t>(text.size())}) + text;
}

const QByteArray pageDetuneKey = "FEkMultiPartParam8/kDetune";
const QByteArray pageNameKey = "FEkVoiceCommon/kName";

} // namespace

TEST(PageRecordTest, TheGeneralPageExampleIsNinetyTwoBytesInEitherEntryOrder)
{
    PageRecord record;
    record.parameters = {{QString::fromLatin1(pageDetuneKey), 64},
                         {QString::fromLatin1(pageNameKey), "Warm Pad 1"}};
    const QByteArray written = writePageRecord(record);

    const QByteArray header = pageWords({0, 0, 2});
    const QByteArray detune = pageIntEntry(pageDetuneKey, 64);
    const QByteArray name = pageStringEntry(pageNameKey, "Warm Pad 1");
    // The header takes 12 bytes, the detune entry 8 + 26 + 4 = 38 and the name entry 8 + 20 + 4 +
    // 10 = 42, together 92.
    EXPECT_EQ(written.size(), 92);
    // The parameters are kept in a hash, which promises no order, so both sequences are right.
    EXPECT_TRUE(written == header + detune + name || written == header + name + detune);

    const std::optional<PageRecord> read = readPageRecord(written);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->voiceMode);
    EXPECT_EQ(read->voiceType, 0);
    EXPECT_EQ(read->parameters, record.parameters);
}

TEST(PageRecordTest, TheWriterKeepsModeAndVoiceTypeAndWritesOnlyIntegersAndStrings)
{
    PageRecord record;
    record.voiceMode = true;
    record.voiceType = 1;
    // The value 1.5 is neither integer nor string, so its entry is dropped while the other two are
    // kept.
    record.parameters = {
        {"FCkVoiceElementParam8/kLevel", 127}, {"FEkSkipped", 1.5}, {"FEkName", QString("Pi \u03c0")}};
    const std::optional<PageRecord> read = readPageRecord(writePageRecord(record));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->voiceMode);
    EXPECT_EQ(read->voiceType, 1);
    // Outside Latin-1 comes back as "?".
    EXPECT_EQ(read->parameters, (PageParameters{{"FCkVoiceElementParam8/kLevel", 127}, {"FEkName", "Pi ?"}}));

    // Nothing to write, nothing on the clipboard.
    EXPECT_TRUE(writePageRecord(PageRecord{}).isEmpty());
    // Has a parameter but none that can be written, so it must give no mime data, just like an
    // empty record.
    PageRecord unwritable;
    unwritable.parameters = {{"FEkSkipped", 1.5}};
    EXPECT_EQ(std::unique_ptr<QMimeData>(createPageMimeData(unwritable, PartCommonMimeSignature)), nullptr);
}

TEST(PageRecordTest, BadRecordsAreReadUpToTheirLastWholeEntry)
{
    const QByteArray level = pageIntEntry("FEkLevel", 100);
    struct Case {
        const char* what;
        QByteArray data;
        std::optional<PageParameters> expected;
    };
    // Most damaged records begin with one whole level entry, which must survive whatever follows
    // it. A key length of 1000 with three bytes left ends the reading, as do a negative length and
    // an integer with two of its four bytes. A count of 2^31-1 ends with the data after one entry.
    // An unknown type is no such end: type 7 is skipped after its key, and the level entry behind
    // it is still read.
    const std::vector<Case> cases = {
        {"under 12 bytes", pageWords({0, 0}) + QByteArray(3, '\0'), std::nullopt},
        {"count 0", pageWords({0, 0, 0}) + level, PageParameters{}},
        {"count -1", pageWords({0, 0, -1}) + level, PageParameters{}},
        {"count 2^31-1", pageWords({0, 0, 0x7FFFFFFF}) + level, PageParameters{{"FEkLevel", 100}}},
        {"key length past the end", pageWords({0, 0, 2}) + level + pageWords({2, 1000}) + "FEk",
         PageParameters{{"FEkLevel", 100}}},
        {"negative key length", pageWords({0, 0, 2}) + level + pageWords({2, -8}) + "FEkPan" + pageWords({3}),
         PageParameters{{"FEkLevel", 100}}},
        {"integer cut short", pageWords({0, 0, 2}) + level + pageWords({2, 3}) + "FEk" + QByteArray(2, '\1'),
         PageParameters{{"FEkLevel", 100}}},
        {"string length past the end",
         pageWords({0, 0, 2}) + level + pageWords({10, 3}) + "FEk" + pageWords({50}) + "ab",
         PageParameters{{"FEkLevel", 100}}},
        {"type 7 adds nothing and the next entry follows its key",
         pageWords({0, 0, 2}) + pageWords({7, 3}) + "FEk" + level, PageParameters{{"FEkLevel", 100}}},
        {"zero in a key", pageWords({0, 0, 1}) + pageIntEntry(QByteArray("FEkLe\0vel", 9), 5),
         PageParameters{{"FEkLe", 5}}},
        {"zero in a string", pageWords({0, 0, 1}) + pageStringEntry("FEkName", QByteArray("Bright\0Pad", 10)),
         PageParameters{{"FEkName", "Bright"}}},
        {"a key read twice keeps its last value", pageWords({0, 0, 2}) + level + pageIntEntry("FEkLevel", 3),
         PageParameters{{"FEkLevel", 3}}},
    };
    for (const Case& c : cases) {
        const std::optional<PageRecord> read = readPageRecord(c.data);
        // No record at all and a record without parameters are different results: 11 bytes give
        // the first, a count of 0 the second.
        ASSERT_EQ(read.has_value(), c.expected.has_value()) << c.what;
        if (read) {
            EXPECT_EQ(read->parameters, *c.expected) << c.what;
        }
    }
}

TEST(PageRecordTest, APasteFindsOnlyItsOwnTypeAndReportsTheOtherEditorMode)
{
    PageRecord record;
    record.voiceMode = true;
    record.parameters = {{"FEkMultiPartParam8/kDetune", 70}};
    std::unique_ptr<QMimeData> data(createPageMimeData(record, PartElementMimeSignature));
    ASSERT_NE(data, nullptr);

    bool mismatch = false;
    // The record comes from voice mode and is pasted with false for the mode; the parameters are
    // still returned, and only the flag tells of the difference.
    EXPECT_EQ(parsePageMimeData(data.get(), PartElementMimeSignature, false, &mismatch), record.parameters);
    EXPECT_TRUE(mismatch);
    // The flag is still true from the call before, so this also shows that a matching mode sets it
    // back to false.
    EXPECT_EQ(parsePageMimeData(data.get(), PartElementMimeSignature, true, &mismatch), record.parameters);
    EXPECT_FALSE(mismatch);

    // A neighbouring type: nothing, and the flag stays as it was.
    mismatch = true;
    EXPECT_TRUE(
        parsePageMimeData(data.get(), PartElementFilterScaleMimeSignature, true, &mismatch).isEmpty());
    EXPECT_TRUE(mismatch);
}

TEST(PageRecordTest, DrumAndNormalRecordsArePastedOnlyOntoTheirOwnVoiceType)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        bool drumTarget;
        bool pasteable;
    };
    // The second word decides: 0 is normal, anything else is drum. The first word differs between
    // the two records but plays no part in the result.
    const QByteArray normal = pageWords({1, 0, 1}) + pageIntEntry("FEkLevel", 1);
    const QByteArray drum = pageWords({0, 1, 1}) + pageIntEntry("FEkLevel", 1);
    // The record with type 5 has no entry after its header and is still pasteable, so the check
    // does not look at the entries. The voice type fills bytes 4 to 7, so 7 bytes are one too few
    // and are refused even for a normal target.
    const std::vector<Case> cases = {
        {"normal onto normal", normal, false, true},
        {"normal onto drum", normal, true, false},
        {"drum onto normal", drum, false, false},
        {"drum onto drum", drum, true, true},
        {"any non-zero type is drum", pageWords({0, 5, 1}), true, true},
        {"shorter than the voice type", QByteArray(7, '\0'), false, false},
    };
    for (const Case& c : cases) {
        QMimeData data;
        data.setData(PartCommonLFOMimeSignature, c.bytes);
        EXPECT_EQ(isPageMimeDataPasteable(&data, PartCommonLFOMimeSignature, c.drumTarget), c.pasteable)
            << c.what;
        // The same bytes asked for under another mime type are refused, whatever voice type they
        // hold.
        EXPECT_FALSE(isPageMimeDataPasteable(&data, PartCommonMimeSignature, c.drumTarget)) << c.what;
    }
}
