// The clipboard form of one arpeggio selection, and the seeds that the
// fuzz run starts from.
#include "addons/maineditor/partcommon/ArpeggioSelectionPayload.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using namespace PartCommon_vst_kelta_keltb;

// Lowest and highest value for each of the three fields, both ends included.
constexpr ArpeggioSelectionRanges payloadTestRanges{{{0, 10239}, {-100, 100}, {-100, 100}}};

TEST(ArpeggioSelectionPayloadForm, WritesLittleEndianFieldsAndReadsThemBack)
{
    ArpeggioSelection selection;
    selection.values = {8200, 3, -5};
    const QByteArray payload = writeArpeggioSelection(selection);
    // Each field takes four bytes, low byte first: 8200 is 0x2008, hence 08 20 00 00, and -5 is
    // 0xfffffffb in two's complement.
    EXPECT_EQ(payload.toHex(' '), "08 20 00 00 03 00 00 00 fb ff ff ff");
    const auto read = readArpeggioSelection(payload, payloadTestRanges);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->values, selection.values);
}

TEST(ArpeggioSelectionPayloadForm, RefusesOtherLengthsAndClampsToTheRanges)
{
    // Only 12 bytes, three fields of four, are a payload; 11 and 13 miss by one, and 24 would be
    // two in a row.
    for (const qsizetype size : {0, 4, 11, 13, 24})
        EXPECT_FALSE(readArpeggioSelection(QByteArray(size, '\0'), payloadTestRanges).has_value()) << size;

    // Extremes on both sides: -1 rises to 0, the largest int falls to 100 and the smallest rises
    // to -100.
    ArpeggioSelection wild;
    wild.values = {-1, 0x7fffffff, static_cast<int>(0x80000000)};
    const auto read = readArpeggioSelection(writeArpeggioSelection(wild), payloadTestRanges);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->values, (std::array<int, 3>{0, 100, -100}));

    // With the low bound 5 above the high bound 1, -1 has to give the low bound. std::clamp leaves
    // such bounds undefined.
    constexpr ArpeggioSelectionRanges reversed{{{5, 1}, {0, 0}, {0, 0}}};
    EXPECT_EQ(readArpeggioSelection(writeArpeggioSelection(wild), reversed)->values[0], 5);
}

TEST(ArpeggioSelectionPayloadForm, TheFuzzSeedsAreTheWritersPayloads)
{
    // Found from this source file's path, so the test needs the source tree when it runs. The
    // seed's name spells its values: 8200 is user number 9, as user types start at 8192.
    const QDir corpus(QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
                      QStringLiteral("/../../../../fuzz/corpus/fuzz_arpeggio_paste"));
    QFile seed(corpus.filePath(QStringLiteral("user9-plus3-minus5")));
    ASSERT_TRUE(seed.open(QIODevice::ReadOnly));
    ArpeggioSelection selection;
    selection.values = {8200, 3, -5};
    EXPECT_EQ(seed.readAll(), writeArpeggioSelection(selection));
}

} // namespace
