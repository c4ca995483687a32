/*
 * Builds arpeggio, pattern and song records byte by byte, runs each through its SequenceConversion
 * function and takes the output apart into chunks. The builders hold a record's layout and its
 * valid defaults, so a test sets only the bytes it is about. All three kinds go through
 * convertWith, which checks the result code and returns whatever was written, even after a
 * failure. Tests then compare the order of the chunk names and look into bodies at fixed offsets.
 */
#include "model/appcs/SequenceConversion.h"
#include "model/appcs/tests/ConverterFixture.h"

#include <cstring>

namespace ConverterTest {

namespace {

struct Chunk {
    std::string id;
    Bytes body;
};

// Splits a payload into chunks, each a four-letter name, a big-endian size and a body. Output from
// a failed conversion can be split as well: a size reaching past the end yields the bytes that are
// there, and fewer than eight bytes at the tail are ignored.
std::vector<Chunk> chunksOf(const Data& data)
{
    std::vector<Chunk> chunks;
    const Bytes bytes = payloadOf(data);
    size_t at = 0;
    while (at + 8 <= bytes.size()) {
        // The first byte is widened before the shift because a byte of 0x80 or more moved up by 24
        // would not fit a signed int; the lower bytes fit.
        const uint32_t size = uint32_t{bytes[at + 4]} << 24 | bytes[at + 5] << 16 | bytes[at + 6] << 8 | bytes[at + 7];
        Chunk chunk{std::string(bytes.begin() + at, bytes.begin() + at + 4), {}};
        chunk.body.assign(bytes.begin() + at + 8, bytes.begin() + std::min(bytes.size(), at + 8 + size));
        chunks.push_back(std::move(chunk));
        // After a cut chunk this lands beyond the end, which stops the loop.
        at += 8 + size;
    }
    return chunks;
}

// Each name is followed by a space and so takes five characters; tests that look at the first two
// or four chunks take 10 or 20.
std::string idsOf(const std::vector<Chunk>& chunks)
{
    std::string ids;
    for (const Chunk& chunk : chunks)
        ids += chunk.id + " ";
    return ids;
}

// Reads a big-endian word without a bounds check, so four bytes must exist from at onwards.
uint32_t wordAt(const Bytes& bytes, size_t at)
{
    return uint32_t{bytes[at]} << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
}

// The range is not checked either; a short body has to be ruled out by the caller.
std::string textIn(const Bytes& bytes, size_t at, size_t length)
{
    return std::string(bytes.begin() + at, bytes.begin() + at + length);
}

// A PHRa chunk's name and time.
std::pair<std::string, uint32_t> phraseOf(const Chunk& chunk)
{
    // Four bytes precede the name's length, and one byte stands between the name and the time. For
    // "A00:Arp" the length is 7 and the time is read at 8 + 7 + 1 = 16.
    const uint32_t length = wordAt(chunk.body, 4);
    return {textIn(chunk.body, 8, length), wordAt(chunk.body, 8 + length + 1)};
}

std::vector<Chunk> convertWith(uint32_t (*conversion)(Data&, Data&), const Bytes& record, uint32_t expected)
{
    Data target(OpenMode_Write, 0);
    // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_EQ(conversion(*dataOf(record), target), expected);
    return chunksOf(target);
}

// An arpeggio record: header length, header and four tracks.
struct Arpeggio {
    // The header begins after the four-byte length, so an index here is four less than the offset
    // in the record.
    Bytes header = Bytes(53, 0);
    std::array<Bytes, 4> tracks;

    // Sets what a valid record needs besides a track: an eight-character name, the 4/4 meter and
    // the measure count less one. The tracks stay empty, and a record without any track is
    // refused, so a test must fill at least one.
    Arpeggio()
    {
        std::memcpy(header.data() + 3, "Ab:cd   ", 8);
        header[11] = 0x1C;
        header[12] = 1;
        header[17] = 1;
        // 0xFF marks an unused entry among these sixteen; their values lie sixteen bytes further
        // on, from header[35].
        std::fill(header.begin() + 19, header.begin() + 35, 0xFF);
    }

    // A headerLength other than 53 changes the stored number alone, giving a record whose length
    // disagrees with its header.
    Bytes bytes(uint32_t headerLength = 53) const
    {
        Bytes out;
        appendWord(out, headerLength);
        out.insert(out.end(), header.begin(), header.end());
        for (const Bytes& track : tracks) {
            appendWord(out, static_cast<uint32_t>(track.size()));
            out.insert(out.end(), track.begin(), track.end());
        }
        return out;
    }
};

std::vector<Chunk> convertArpeggio(const Bytes& record, uint32_t expected = ContRes_Success)
{
    return convertWith(&SequenceConversion::convertArpeggioForSorelQz, record, expected);
}

// Tracks 1 and 3 are empty and produce nothing, yet the others keep their numbers: track 2 becomes
// "A02" and not "A01". In the names the colon turns into an underscore and the trailing spaces are
// dropped.
TEST(ArpeggioConversionTest, TracksBecomeArpeggioTracksWithTheirAttributes)
{
    Arpeggio arpeggio;
    arpeggio.tracks[0] = {0x85, 0xC3, 0x3C, 0x64, 0xF2};
    arpeggio.tracks[2] = {0xF1};
    arpeggio.header[13] = 2;  // track 0 search mode 6
    arpeggio.header[15] = 17; // track 2 search mode 2
    arpeggio.header[18] = 0x10;
    arpeggio.header[52] = 0xF8;
    arpeggio.header[19] = 0x3C;
    arpeggio.header[20] = 0x40;
    arpeggio.header[35] = 1;
    arpeggio.header[36] = 2;
    const auto chunks = convertArpeggio(arpeggio.bytes());
    ASSERT_EQ(idsOf(chunks), "PHhd ATrk ATrk ARPa TRKa PHRa PHRa ");
    EXPECT_EQ(chunks[0].body[3], 2); // two tracks
    EXPECT_EQ(textIn(chunks[0].body, 6, 5), "Ab_cd");

    const Bytes& track0 = chunks[1].body;
    // The word counts the 31 bytes after it, so the name's length follows at 35 and the name at
    // 39.
    EXPECT_EQ(wordAt(track0, 0), 31u);
    EXPECT_EQ((Bytes{track0[4], track0[5], track0[6], track0[7], track0[8]}), (Bytes{0x00, 0x08, 1, 1, 6}));
    // The two used entries come out as a count and then pairs: 2, (0x3C, 1), (0x40, 2).
    EXPECT_EQ((Bytes(track0.begin() + 29, track0.begin() + 35)), (Bytes{2, 0x3C, 1, 0x40, 2, 0}));
    EXPECT_EQ(textIn(track0, 39, 9), "A00:Ab_cd");
    const Bytes& track2 = chunks[2].body;
    // With header[17] set, track k gets k + 1 as both bounds, here 3 and 3.
    EXPECT_EQ((Bytes{track2[6], track2[7], track2[8]}), (Bytes{3, 3, 2}));

    const Bytes& attributes = chunks[3].body;
    // The 5 is the length of "Ab_cd"; a name of another length moves the offsets behind it.
    const size_t signature = 4 + 5 + 3 + 1 + 7 + 7;
    // header[12] is one less than the number of measures: (1 + 1) * 1920 = 3840.
    EXPECT_EQ(wordAt(attributes, 4 + 5 + 3 + 1 + 7 + 1), 3840u);
    EXPECT_EQ((Bytes(attributes.begin() + signature, attributes.begin() + signature + 4)), (Bytes{4, 2, 0x18, 8}));
    EXPECT_EQ(phraseOf(chunks[5]).first, "A00:Ab_cd");
    EXPECT_EQ(phraseOf(chunks[6]).first, "A02:Ab_cd");
}

TEST(ArpeggioConversionTest, WithoutTheFirstTrackSwitchEveryTrackHasOneAnd128)
{
    Arpeggio arpeggio;
    arpeggio.header[17] = 0;
    arpeggio.header[11] = 0x0C;
    arpeggio.header[12] = 0;
    for (Bytes& track : arpeggio.tracks)
        track = {0xF2};
    const auto chunks = convertArpeggio(arpeggio.bytes());
    ASSERT_EQ(idsOf(chunks), "PHhd ATrk ATrk ATrk ATrk ARPa TRKa PHRa PHRa PHRa PHRa ");
    for (size_t k = 1; k <= 4; ++k)
        EXPECT_EQ((Bytes{chunks[k].body[6], chunks[k].body[7]}), (Bytes{1, 128}));
    // One measure of 2/4, (0 + 1) * 960.
    EXPECT_EQ(wordAt(chunks[5].body, 4 + 5 + 3 + 1 + 7 + 1), 960u);
}

// Each record is bad in a new way: no tracks, a wrong header length, an unknown meter, a header
// cut short. These leave the target empty. A track that breaks off is noticed only while it is
// being converted, when PHhd and the start of its ATrk have already been written.
TEST(ArpeggioConversionTest, BadRecordsAreRefused)
{
    Arpeggio arpeggio;
    EXPECT_TRUE(convertArpeggio(arpeggio.bytes(), ContRes_BadFileFormat).empty());
    // From here a track is present, so the next refusals cannot come from an empty arpeggio.
    arpeggio.tracks[1] = {0xF2};
    EXPECT_TRUE(convertArpeggio(arpeggio.bytes(54), ContRes_BadFileFormat).empty());
    arpeggio.header[11] = 0x1B;
    EXPECT_TRUE(convertArpeggio(arpeggio.bytes(), ContRes_BadFileFormat).empty());
    Bytes cut = Arpeggio{}.bytes();
    cut.resize(40);
    EXPECT_TRUE(convertArpeggio(cut, ContRes_ReadError).empty());
    arpeggio = Arpeggio{};
    arpeggio.tracks[0] = {0x85, 0xC3};
    EXPECT_EQ(idsOf(convertArpeggio(arpeggio.bytes(), ContRes_ReadError)).substr(0, 10), "PHhd ATrk ");
}

// A pattern record with the given phrases (number, name, events).
Bytes pattern(const std::vector<std::tuple<unsigned, std::string, Bytes>>& phrases, uint8_t meter = 0x1C)
{
    Bytes record(640, 0);
    std::memcpy(record.data() + 32, "Groove    ", 10);
    for (const auto& [number, name, events] : phrases) {
        // The low byte of the phrase's two-byte size in blocks of 128. Phrases carry no number of
        // their own and are stored in the order given, so callers list them by rising number.
        record[128 + 2 * number + 1] = 1;
        Bytes phrase(128, 0);
        std::memcpy(phrase.data(), name.data(), name.size());
        // A phrase has one block here, which leaves 102 bytes for its events after the 26 in
        // front.
        std::copy(events.begin(), events.end(), phrase.begin() + 26);
        record.insert(record.end(), phrase.begin(), phrase.end());
    }
    // Sixteen sections of 66 bytes follow 600 others. A section starts with its meter and its
    // measure count less one; the test below sets bytes from offset 2 and phrase numbers from
    // offset 18, one per track.
    Bytes block(600 + 16 * 66, 0);
    for (size_t k = 0; k < 16; ++k) {
        block[600 + 66 * k] = meter;
        block[601 + 66 * k] = 1;
    }
    record.insert(record.end(), block.begin(), block.end());
    return record;
}

std::vector<Chunk> convertPattern(const Bytes& record, uint32_t expected = ContRes_Success)
{
    return convertWith(&SequenceConversion::convertPatternForSorelQz, record, expected);
}

TEST(PatternConversionTest, SectionsFollowOneAnotherAfterAMeasureOfRest)
{
    const auto chunks = convertPattern(pattern({}));
    // The header, sixteen section tracks, the attributes, one TRKa, sixteen placements and sixteen
    // more TRKa.
    ASSERT_EQ(chunks.size(), 1u + 16 + 1 + 1 + 16 + 16);
    EXPECT_EQ(chunks[0].body[3], 16);
    const Bytes& tempo = chunks[1].body;
    EXPECT_EQ((Bytes(tempo.end() - 11, tempo.end() - 4)), (Bytes{0x00, 0xFF, 0x51, 0x03, 0x4C, 0x4B, 0x40}));
    // Only the meter is left in the second section: 14 bytes of name event, 8 of time signature
    // and 4 of track end, with no tempo.
    EXPECT_EQ(chunks[2].body.size(), 14u + 8 + 4);
    const Bytes& attributes = chunks[17].body;
    EXPECT_EQ(wordAt(attributes, 4 + 6 + 3 + 1 + 1), 0u);
    EXPECT_EQ(wordAt(attributes, 4 + 6 + 3 + 1 + 8), 3840u);
    // Two measures of 4/4 and one of rest make 3840 + 1920 = 5760 ticks from one section to the
    // next, so section 15 starts at 15 * 5760 = 86400.
    EXPECT_EQ(phraseOf(chunks[20]), std::make_pair(std::string("C01:Groove"), 5760u));
    EXPECT_EQ(phraseOf(chunks[34]), std::make_pair(std::string("C15:Groove"), 86400u));
}

// A phrase becomes a track whether or not a section plays it, but only a section that names an
// existing phrase places it. Phrase 9 is therefore converted without a placement, and the
// reference to phrase 6 adds nothing.
TEST(PatternConversionTest, PhrasesBecomeTracksPlacedByTheSections)
{
    Bytes record = pattern({{5, "Bass/1  ", {0x85, 0xC3, 0x3C, 0x64, 0xF2}}, {9, "Kick", {0xF2}}});
    // The two phrases take 256 bytes between the 640-byte head and the block, whose sections begin
    // at 600.
    const size_t sections = 640 + 256 + 600;
    record[sections + 66 * 1 + 2 + 3] = 0xF8; // section 1, track 3 plays phrase 5
    record[sections + 66 * 1 + 18 + 3] = 5;
    record[sections + 66 * 2 + 2 + 4] = 0xF8; // section 2, track 4 names a missing phrase
    record[sections + 66 * 2 + 18 + 4] = 6;
    const auto chunks = convertPattern(record);
    ASSERT_EQ(chunks[0].body[3], 18);
    EXPECT_EQ(chunks[17].id, "NTrk");
    EXPECT_EQ(textIn(chunks[17].body, 4, 10), "005:Bass_1");
    EXPECT_EQ(textIn(chunks[18].body, 4, 8), "009:Kick");
    std::vector<std::pair<std::string, uint32_t>> placed;
    for (const Chunk& chunk : chunks)
        if (chunk.id == "PHRa" && chunk.body[8] == '0')
            placed.push_back(phraseOf(chunk));
    EXPECT_EQ(placed, (std::vector<std::pair<std::string, uint32_t>>{{"005:Bass_1", 5760}}));
}

// One missing byte at the end is enough for a refusal, and it counts as a format error, not as a
// read error.
TEST(PatternConversionTest, BadPatternsAreRefusedBeforeAnythingIsWritten)
{
    EXPECT_TRUE(convertPattern(pattern({}, 0x1B), ContRes_BadFileFormat).empty());
    Bytes cut = pattern({});
    cut.pop_back();
    EXPECT_TRUE(convertPattern(cut, ContRes_BadFileFormat).empty());
}

// A song record with the given track events, tempo track and meter track.
Bytes song(const std::vector<std::pair<unsigned, Bytes>>& tracks, const Bytes& tempoTrack, const Bytes& meterTrack,
           unsigned tempo)
{
    Bytes record(128, 0);
    std::memcpy(record.data() + 32, "Tune      ", 10);
    // Rounds up to whole blocks of 128 bytes: 0 bytes need none, 8 need one and 129 need two. The
    // count must fit the single byte it is stored in.
    const auto blocks = [](const Bytes& bytes) { return static_cast<uint8_t>((bytes.size() + 127) / 128); };
    record[87] = blocks(tempoTrack);
    record[89] = blocks(meterTrack);
    for (const auto& [t, events] : tracks) {
        record[93 + 2 * t] = blocks(events);
        Bytes padded = events;
        padded.resize(128 * blocks(events));
        record.insert(record.end(), padded.begin(), padded.end());
    }
    // Tempo and meter data follow the event tracks, and their sizes in the head have to agree with
    // that order.
    for (const Bytes* track : {&tempoTrack, &meterTrack}) {
        Bytes padded = *track;
        padded.resize(128 * blocks(*track));
        record.insert(record.end(), padded.begin(), padded.end());
    }
    Bytes block(52, 0);
    // The starting tempo is big-endian, in tenths of a beat per minute.
    block[48] = static_cast<uint8_t>(tempo >> 8);
    block[49] = static_cast<uint8_t>(tempo);
    record.insert(record.end(), block.begin(), block.end());
    return record;
}

std::vector<Chunk> convertSong(const Bytes& record, uint32_t expected = ContRes_Success)
{
    return convertWith(&SequenceConversion::convertSongForSorelQz, record, expected);
}

// Without a meter track the conductor starts in 4/4. The tempo 1200 is 120.0 beats per minute,
// giving 600,000,000 / 1200 = 500,000 microseconds, or 07 A1 20.
TEST(SongConversionTest, AnEmptySongHasItsConductorAndSixteenEmptyTracks)
{
    const auto chunks = convertSong(song({}, {}, {}, 1200));
    ASSERT_EQ(idsOf(chunks), "PHhd CTrk SNGa TRKa PHRa TRKa TRKa TRKa TRKa TRKa TRKa TRKa TRKa TRKa TRKa TRKa TRKa "
                             "TRKa TRKa TRKa TRKa ");
    EXPECT_EQ(chunks[0].body[3], 1);
    const Bytes expected = {0x00, 0xFF, 0x03, 8,    'C',  '0',  '0',  ':',  'T',  'u',  'n',  'e',  0x00,
                            0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08, 0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1,
                            0x20, 0x00, 0xFF, 0x2F, 0x00};
    EXPECT_EQ(chunks[1].body, expected);
    EXPECT_EQ(phraseOf(chunks[4]).first, "C00:Tune");
}

TEST(SongConversionTest, TempoAndMeterTracksBuildTheConductor)
{
    const Bytes tempoTrack = {0xF5, 0x60, 0x09, 0x81, 0xF5, 0x00, 0x00, 0xF2};
    // C0 02 moves on by two measures of the meter in force: 2 * 720 = 1440 ticks, written as 8B
    // 20.
    const Bytes meterTrack = {0xF7, 0x12, 0xC0, 0x02, 0xF7, 0x1C, 0xF2};
    const auto chunks = convertSong(song({{2, {0x83, 0xF2}}}, tempoTrack, meterTrack, 0), ContRes_Success);
    ASSERT_EQ(idsOf(chunks).substr(0, 20), "PHhd CTrk NTrk SNGa ");
    const Bytes expected = {0x00, 0xFF, 0x03, 8,    'C',  '0',  '0',  ':',  'T', 'u', 'n', 'e', //
                            0x00, 0xFF, 0x58, 0x04, 0x03, 0x03, 0x0C, 0x08,                      // 3/8
                            0x00, 0xFF, 0x51, 0x03, 0x07, 0x56, 0x01};                           // 1,248
    const Bytes& conductor = chunks[1].body;
    EXPECT_EQ(Bytes(conductor.begin(), conductor.begin() + 27), expected);
    // A tempo of 0 at time 1 writes no tempo event; the meter at 1,440 ticks
    // (two measures of 3/8) is 4/4.
    EXPECT_EQ(Bytes(conductor.begin() + 27, conductor.end()),
              (Bytes{0x8B, 0x20, 0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08, 0x00, 0xFF, 0x2F, 0x00}));
    EXPECT_EQ(textIn(chunks[2].body, 4, 4), "002:");
}

// A stray byte such as 0x05, dropped from an ordinary event stream, is an error in the tempo
// track. Such errors appear after PHhd has been written, whereas a record of the wrong size is
// refused before any output.
TEST(SongConversionTest, UnknownStatusesInTempoAndMeterTracksAreFormatErrors)
{
    EXPECT_EQ(idsOf(convertSong(song({}, {0x05, 0xF2}, {}, 0), ContRes_BadFileFormat)), "PHhd ");
    EXPECT_EQ(idsOf(convertSong(song({}, {}, {0xF7, 0x1B, 0xF2}, 0), ContRes_BadFileFormat)), "PHhd ");
    Bytes cut = song({{0, {0xF2}}}, {}, {}, 0);
    cut.pop_back();
    EXPECT_TRUE(convertSong(cut, ContRes_BadFileFormat).empty());
}

} // namespace

} // namespace ConverterTest
