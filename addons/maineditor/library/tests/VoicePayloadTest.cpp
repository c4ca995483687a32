/*
 * Writes voice payloads to bytes, reads them back and checks both the exact layout and the refusal
 * of damaged data. A payload is a 24-byte header followed by its records, where a 20-byte head
 * gives the place and the three lengths of the name, data and related data that follow. Tests of
 * bad input start from a good payload and overwrite single words in it, so the offsets used here
 * must change with the format. The last tests cover the stricter reading for a mixer strip and the
 * check for the library's own offer.
 */
#include "addons/maineditor/library/VoicePayload.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr qint64 voicePayloadOwnWindow = 0x4A00017;

VoiceRecord voicePayloadRecord(int bank, int number, const QByteArray& name)
{
    VoiceRecord record;
    record.bank = bank;
    record.number = number;
    record.name = name;
    // The explicit lengths keep the zero bytes, which would otherwise end the data early. A record
    // thus carries 3 * 4 = 12 data bytes and 4 related bytes.
    record.voiceData = QByteArray("\x01\x00\x7F", 3).repeated(4);
    record.relatedData = QByteArray("\x00\x00\x00\x01", 4);
    return record;
}

VoicePayload twoUserVoices()
{
    VoicePayload payload;
    payload.windowId = voicePayloadOwnWindow;
    payload.records = {voicePayloadRecord(9, 0, "12:Bright Piano"), voicePayloadRecord(9, 127, "Strings")};
    return payload;
}

// Overwrites four bytes in place without changing the size. The copy through memcpy is needed
// because an offset after a name, such as 77, need not be aligned for an integer.
void setVoiceWord(QByteArray& data, qsizetype offset, std::int32_t word)
{
    std::memcpy(data.data() + offset, &word, sizeof word);
}

// Compares the named flag as well as the name, because an empty name and no name are different
// records.
bool sameVoiceRecords(const VoicePayload& a, const VoicePayload& b)
{
    if (a.records.size() != b.records.size())
        return false;
    for (qsizetype i = 0; i < a.records.size(); ++i) {
        const VoiceRecord& x = a.records[i];
        const VoiceRecord& y = b.records[i];
        if (x.bank != y.bank || x.number != y.number || x.name != y.name || x.named != y.named ||
            x.voiceData != y.voiceData || x.relatedData != y.relatedData)
            return false;
    }
    return true;
}

} // namespace

TEST(VoicePayloadTest, WhatIsWrittenIsReadBackWithTheHeaderWhereTheMixerStripsLook)
{
    VoicePayload payload = twoUserVoices();
    payload.mixedBanks = true;
    payload.drum = true;
    VoiceRecord nameless = voicePayloadRecord(15, 3, {});
    // Such a record is written with a name length of 0, without even the closing zero byte.
    nameless.named = false;
    payload.records.append(nameless);
    const QByteArray data = writeVoicePayload(payload);

    // These fields are picked out at fixed offsets and not through the reader, since a writer and
    // reader that shifted together would still agree with each other.
    std::int64_t windowId = 0;
    std::int32_t count = 0, bank = 0, number = 0;
    std::memcpy(&windowId, data.constData(), 8);
    std::memcpy(&count, data.constData() + 16, 4);
    std::memcpy(&bank, data.constData() + 24, 4);
    std::memcpy(&number, data.constData() + 28, 4);
    EXPECT_EQ(windowId, voicePayloadOwnWindow);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(bank, 9);
    EXPECT_EQ(number, 0);
    // The names take 16 and 8 bytes with their closing zeros and the nameless record takes none:
    // 24 + 108 + 24 = 156.
    EXPECT_EQ(data.size(), 24 + 3 * (20 + 12 + 4) + 16 + 8);

    VoicePayloadReader reader;
    const std::optional<VoicePayload> read = reader.read(data);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->windowId, voicePayloadOwnWindow);
    EXPECT_FALSE(read->wholeBank);
    EXPECT_TRUE(read->mixedBanks);
    EXPECT_TRUE(read->drum);
    EXPECT_TRUE(sameVoiceRecords(*read, payload));
}

TEST(VoicePayloadTest, OneBadRecordRefusesTheWholePayload)
{
    using Refusal = VoicePayloadReader::Refusal;
    // Two records: a 17-byte name and 16 bytes of data, then the second record.
    constexpr qsizetype second = 24 + 20 + 17 + 16;
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> spoil;
        Refusal refusal;
    };
    // The refusal tells which check caught the damage. 43 bytes is one short of a header and one
    // record head. After the header 95 bytes remain, room for four heads at most, so a count of 3
    // is not a BadCount but fails when the third record finds no bytes. The length 0x7FFFFFF0
    // would overflow a 32-bit sum with its offset, so the bounds check must not wrap.
    const std::vector<Case> cases = {
        {"43 bytes", [](QByteArray& d) { d.truncate(43); }, Refusal::Short},
        {"count 0", [](QByteArray& d) { setVoiceWord(d, 16, 0); }, Refusal::BadCount},
        {"negative count", [](QByteArray& d) { setVoiceWord(d, 16, -2); }, Refusal::BadCount},
        {"count past the data", [](QByteArray& d) { setVoiceWord(d, 16, 3); }, Refusal::OverlongLength},
        {"count of more records than fit", [](QByteArray& d) { setVoiceWord(d, 16, 0x7FFFFFFF); },
         Refusal::BadCount},
        {"negative name length", [](QByteArray& d) { setVoiceWord(d, second + 8, -1); },
         Refusal::NegativeLength},
        {"negative data length", [](QByteArray& d) { setVoiceWord(d, 24 + 12, -12); },
         Refusal::NegativeLength},
        {"related length past the data", [](QByteArray& d) { setVoiceWord(d, second + 16, 5); },
         Refusal::OverlongLength},
        {"huge data length", [](QByteArray& d) { setVoiceWord(d, 24 + 12, 0x7FFFFFF0); },
         Refusal::OverlongLength},
        {"name without its zero", [](QByteArray& d) { d[24 + 20 + 16] = 'x'; }, Refusal::NameWithoutZero},
        {"bank 17", [](QByteArray& d) { setVoiceWord(d, second, 17); }, Refusal::UnknownVoice},
        {"negative number", [](QByteArray& d) { setVoiceWord(d, 28, -1); }, Refusal::UnknownVoice},
        {"number past the mixing bank",
         [](QByteArray& d) { setVoiceWord(d, 24, 16), setVoiceWord(d, 28, 16); }, Refusal::UnknownVoice},
        {"bytes after the last record", [](QByteArray& d) { d.append('\0'); }, Refusal::TrailingBytes},
    };
    VoicePayload payload;
    payload.records = {voicePayloadRecord(10, 4, "Bell Pad 2345678"), voicePayloadRecord(10, 5, "Organ")};
    const QByteArray good = writeVoicePayload(payload);
    // Guards the offsets above: if the layout changed, the edits would hit other fields, so the
    // test stops here.
    ASSERT_EQ(good.size(), second + 20 + 6 + 16);
    for (const Case& c : cases) {
        QByteArray data = good;
        c.spoil(data);
        VoicePayloadReader reader;
        EXPECT_FALSE(reader.read(data)) << c.what;
        EXPECT_EQ(reader.refusal(), c.refusal) << c.what;
    }
    // The untouched bytes must pass, which shows that the refusals come from the edits.
    VoicePayloadReader reader;
    EXPECT_TRUE(reader.read(good));
    EXPECT_EQ(reader.refusal(), Refusal::None);
}

TEST(VoicePayloadTest, ANameEndsAtItsFirstZero)
{
    VoicePayload payload = twoUserVoices();
    // The length 11 is needed to get the zero and the six letters behind it into the name.
    payload.records[0].name = QByteArray("Lead\0Hidden", 11);
    VoicePayloadReader reader;
    const std::optional<VoicePayload> read = reader.read(writeVoicePayload(payload));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->records[0].name, QByteArray("Lead"));
    // Cutting the name short must not shift the start of the data that follows it.
    EXPECT_EQ(read->records[0].voiceData, payload.records[0].voiceData);
}

TEST(VoicePayloadTest, AMixerStripTakesOnlyOneVoiceOfItsOwnWindow)
{
    VoicePayload single;
    single.windowId = voicePayloadOwnWindow;
    // Number 15 is the last valid place of bank 16, so the edit to 16 below is the nearest number
    // outside it.
    single.records = {voicePayloadRecord(16, 15, "Mix")};
    VoicePayload bank = single;
    // The variants differ from the accepted payload in one point, so a refusal can be put down to
    // that point.
    bank.wholeBank = true;
    VoicePayload foreign = single;
    foreign.windowId = voicePayloadOwnWindow + 1;
    QByteArray outside = writeVoicePayload(single);
    setVoiceWord(outside, 28, 16);

    struct Case {
        const char* what;
        QByteArray data;
        bool taken;
    };
    const std::vector<Case> cases = {
        {"one voice of this window", writeVoicePayload(single), true},
        {"two voices", writeVoicePayload(twoUserVoices()), false},
        {"a whole bank", writeVoicePayload(bank), false},
        {"another window", writeVoicePayload(foreign), false},
        {"a number outside the bank", outside, false},
        {"too short", writeVoicePayload(single).left(43), false},
    };
    for (const Case& c : cases) {
        const std::optional<VoiceChoice> choice = stripVoiceChoice(c.data, voicePayloadOwnWindow);
        // Stops on a mismatch, because the checks below read the choice.
        ASSERT_EQ(choice.has_value(), c.taken) << c.what;
        if (choice) {
            EXPECT_EQ(choice->bank, 16);
            EXPECT_EQ(choice->number, 15);
        }
    }
}

TEST(VoicePayloadTest, OnlyTheBytesThisLibraryOfferedCountAsItsOwn)
{
    VoicePayloadOffer offer;
    const QByteArray offered = writeVoicePayload(twoUserVoices());
    // Before any offer nothing counts as own, even with the right window id.
    EXPECT_FALSE(offer.isOwn(offered));
    offer.offer(offered);
    EXPECT_TRUE(offer.isOwn(offered));
    // The same window id on other voices is someone else's payload.
    VoicePayload forged = twoUserVoices();
    // Window id, record count and size stay equal, so the comparison has to cover the contents.
    forged.records[1].number = 126;
    EXPECT_FALSE(offer.isOwn(writeVoicePayload(forged)));
}
