/*
 * Feeds short event streams, meter codes and names to the SequenceChunks functions and compares
 * the bytes they append with lists worked out by hand. The stream cases sit in a table that one
 * test walks; the other tests call the chunk writers directly. Expected tracks use the
 * variable-length delta times and FF meta events of Standard MIDI Files, at 480 ticks to a quarter
 * note. After a note's velocity come a zero byte and the gate time as another variable-length
 * number.
 */
#include "model/appcs/SequenceChunks.h"
#include "model/appcs/tests/ConverterFixture.h"

namespace ConverterTest {

namespace {

struct EseqCase {
    const char* what;
    Bytes source;
    uint32_t result;
    // Compared for failing streams too. Events finished before the stream breaks off stay in the
    // target, while an event cut in its middle leaves no bytes, not even its delta.
    Bytes output;
    // Compared only when the result is ContRes_Success, so the 0 in a failing row carries no
    // meaning.
    uint32_t endTime;
};

// Times and gates are built from seven-bit groups. A1 05 is 1 * 128 + 5 = 133 and 9F adds 31,
// giving 164, written as 81 24; the gate D1 02 is 130, written as 81 02. The tempo bytes 60 09 are
// 96 + 9 * 128 = 1248 tenths of a beat per minute, and 600,000,000 / 1248 gives 480,769
// microseconds, or 07 56 01. Tempo 0 comes out as 5,000,000.
const EseqCase EseqCases[] = {
    {"note after a short delta", {0x85, 0xC3, 0x3C, 0x64, 0xF2}, ContRes_Success,
     {0x05, 0x91, 0x3C, 0x64, 0x00, 0x03, 0x00, 0xFF, 0x2F, 0x00}, 5},
    {"long and short deltas", {0xA1, 0x05, 0x9F, 0xF1}, ContRes_Success, {0x81, 0x24, 0xFF, 0x2F, 0x00}, 164},
    {"note with a three-byte gate", {0xE1, 0x00, 0x00, 0x01, 0x40, 0x50, 0xF2}, ContRes_Success,
     {0x00, 0x91, 0x40, 0x50, 0x00, 0x81, 0x80, 0x80, 0x01, 0x00, 0xFF, 0x2F, 0x00}, 0},
    {"note with a one-byte gate", {0xD1, 0x02, 0x40, 0x50, 0xF2}, ContRes_Success,
     {0x00, 0x91, 0x40, 0x50, 0x00, 0x81, 0x02, 0x00, 0xFF, 0x2F, 0x00}, 0},
    {"tempo", {0xF5, 0x60, 0x09, 0xF2}, ContRes_Success,
     {0x00, 0xFF, 0x51, 0x03, 0x07, 0x56, 0x01, 0x00, 0xFF, 0x2F, 0x00}, 0},
    {"tempo 0", {0xF5, 0x00, 0x00, 0xF2}, ContRes_Success,
     {0x00, 0xFF, 0x51, 0x03, 0x4C, 0x4B, 0x40, 0x00, 0xFF, 0x2F, 0x00}, 0},
    {"program change without bank", {0xFC, 0x00, 0x3F, 0x01, 0x05, 0xF2}, ContRes_Success,
     {0x00, 0xC0, 0x05, 0x00, 0xFF, 0x2F, 0x00}, 0},
    {"program change with bank", {0xFC, 0x01, 0x3F, 0x01, 0x05, 0xF2}, ContRes_Success,
     {0x00, 0xC1, 0x05, 0x3F, 0x01, 0x00, 0xFF, 0x2F, 0x00}, 0},
    {"system exclusive", {0xF6, 0x7D, 0x01, 0xF7, 0xF2}, ContRes_Success,
     {0x00, 0xF0, 0x03, 0x7D, 0x01, 0xF7, 0x00, 0xFF, 0x2F, 0x00}, 0},
    {"channel events", {0xFA, 1, 2, 0xFB, 3, 4, 0xFD, 5, 0xFE, 6, 7, 0xF3, 1, 2, 3, 4, 5, 0xF2}, ContRes_Success,
     {0x00, 0xA0, 1, 2, 0x00, 0xB0, 3, 4, 0x00, 0xD0, 5, 0x00, 0xE0, 6, 7, 0x00, 1, 2, 3, 4, 5, 0x00, 0xFF, 0x2F,
      0x00},
     0},
    {"dropped and ignored bytes", {0x05, 0xF0, 0x01, 0xF4, 0x02, 0xF7, 0xF8, 0xF9, 1, 2, 0xF2}, ContRes_Success,
     {0x00, 0xFF, 0x2F, 0x00}, 0},
    {"skipped block", {0xFF, 0xFF, 0x01, 0x02, 0xFF, 0xF2}, ContRes_Success, {0x00, 0xFF, 0x2F, 0x00}, 0},
    {"malformed skipped block", {0xFF, 0x01, 0xF2}, ContRes_DoNothing, {}, 0},
    {"stream without its end", {0x85, 0xC3, 0x3C, 0x64}, ContRes_ReadError, {0x05, 0x91, 0x3C, 0x64, 0x00, 0x03}, 0},
    {"system exclusive without its end", {0xF6, 0x7D, 0x01}, ContRes_ReadError, {}, 0},
    {"note without its velocity", {0xC3, 0x3C}, ContRes_ReadError, {}, 0},
};

TEST(SequenceChunksTest, EventStreamsTranslateIntoTrackEvents)
{
    for (const EseqCase& c : EseqCases) {
        SCOPED_TRACE(c.what);
        auto source = dataOf(c.source);
        Data target(OpenMode_Write, 0);
        uint32_t endTime = 0;
        EXPECT_EQ(SequenceChunks::convertEseq(*source, target, &endTime), c.result);
        EXPECT_EQ(payloadOf(target), c.output);
        if (c.result == ContRes_Success) {
            EXPECT_EQ(endTime, c.endTime);
        }
    }
}

// A measure is the numerator times the ticks of its note value: 0x12 is 3/8, so 3 * 240 = 720. The
// code 0x1B is still written as 4/4, but its measure is 0, and that zero is what tells it from a
// real 4/4.
TEST(SequenceChunksTest, MetersGiveTimeSignaturesAndMeasureLengths)
{
    const struct {
        uint8_t meter;
        Bytes signature;
        uint32_t measure;
    } cases[] = {
        {0x1C, {0x04, 0x02, 0x18, 0x08}, 1920},
        {0x12, {0x03, 0x03, 0x0C, 0x08}, 720},
        {0x0C, {0x02, 0x02, 0x18, 0x08}, 960},
        {0x01, {0x01, 0x04, 0x06, 0x08}, 120},
        {0x1B, {0x04, 0x02, 0x18, 0x08}, 0},
    };
    for (const auto& c : cases) {
        Data target(OpenMode_Write, 0);
        uint32_t last = 0;
        ASSERT_EQ(SequenceChunks::writeMeterData(target, c.meter, 0, last), ContRes_Success);
        Bytes expected = {0x00, 0xFF, 0x58, 0x04};
        expected.insert(expected.end(), c.signature.begin(), c.signature.end());
        EXPECT_EQ(payloadOf(target), expected);
        EXPECT_EQ(SequenceChunks::getOneMeasure(c.meter), c.measure);
    }
}

// The four writers append to one target, so a wrong size or a stray byte in one chunk shifts the
// ones after it. PHRa, for example, counts 4 + 4 + 7 + 1 + 4 + 2 = 22 bytes, its eight header
// bytes left out.
TEST(SequenceChunksTest, ChunksCarryTheSizeOfTheirBodies)
{
    Data target(OpenMode_Write, 0);
    ASSERT_EQ(SequenceChunks::writePHhdChunk(target, "Arp", 2), ContRes_Success);
    ASSERT_EQ(SequenceChunks::writeTRKaChunk(target, 3, 0), ContRes_Success);
    ASSERT_EQ(SequenceChunks::writePHRaChunk(target, "A00:Arp", 960), ContRes_Success);
    auto events = dataOf({0x83, 0xF2});
    uint32_t end = 0;
    ASSERT_EQ(SequenceChunks::writeNTrkChunk(*events, target, "T", &end), ContRes_Success);
    EXPECT_EQ(end, 3u);
    const Bytes expected = {
        'P', 'H', 'h', 'd', 0, 0, 0, 9, 0, 1, 0, 2, 0x01, 0xE0, 'A', 'r', 'p',                          //
        'T', 'R', 'K', 'a', 0, 0, 0, 16, 3, 1, 1, 0, 0, 0, 100, 0, 100, 0, 0, 100, 0, 100, 100, 0,      //
        'P', 'H', 'R', 'a', 0, 0, 0, 22, 0, 0, 0, 0, 0, 0, 0, 7, 'A', '0', '0', ':', 'A', 'r', 'p', 1, //
        0, 0, 0x03, 0xC0, 0x01, 0xE0,                                                                    //
        'N', 'T', 'r', 'k', 0, 0, 0, 9, 0x00, 0xFF, 0x03, 1, 'T', 0x03, 0xFF, 0x2F, 0x00,
    };
    EXPECT_EQ(payloadOf(target), expected);
}

// The failure comes back as the result of the call, both from a chunk writer and from a stream
// that holds nothing but its end.
TEST(SequenceChunksTest, ATargetOpenForReadingIsAWriteError)
{
    Data target(OpenMode_Read, 0);
    EXPECT_EQ(SequenceChunks::writeTRKaChunk(target, 1, 2), ContRes_WriteError);
    auto events = dataOf({0xF2});
    EXPECT_EQ(SequenceChunks::convertEseq(*events, target, nullptr), ContRes_WriteError);
}

} // namespace

} // namespace ConverterTest
