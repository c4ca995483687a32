/*
 * Runs the content hooks of a station that owns a real converter, where the converter's own tests
 * call it directly. One performance is converted, and the same destination is then searched for
 * user voices and renamed, so each call depends on the data the previous one left behind.
 */
#include "model/appcs/ContentConverter.h"
#include "model/appcs/tests/StationFixture.h"

#include "servers/contsrv/clients/ContentTypes.h"

#include <cstring>

namespace StationTest {

namespace {

std::unique_ptr<Data> dataOf(const std::vector<uint8_t>& payload)
{
    auto data = std::make_unique<Data>(OpenMode_ReadWrite, static_cast<uint32_t>(payload.size()));
    std::copy(payload.begin(), payload.end(), data->payload());
    return data;
}

class ContentConverterStationTest : public StationFixture {
protected:
    void SetUp() override
    {
        StationFixture::SetUp();
        server = makeServer(std::make_unique<ContentConverter_vst_kelta_keltb>(manager.get(), TestCapacities[7]), 1);
    }
};

TEST_F(ContentConverterStationTest, TheStationsHooksConvertThroughTheConverterAndRewind)
{
    std::vector<uint8_t> performance(786, 0);
    std::memcpy(performance.data(), "Stage", 5);
    // Part 2 starts at 365 + 58 * 2 = 481; the other parts keep bank (0, 0).
    performance[365 + 58 * 2] = 63; // part 2 plays a voice of the user bank (63, 40)
    performance[365 + 58 * 2 + 1] = 40;
    auto source = dataOf(performance);
    Data destination(OpenMode_Write, 0);
    ASSERT_EQ(server->convertFromSorelQz(ContType_Performance, *source, destination), ContRes_Success);
    // The conversion has written the data, yet the position is back at the start, where the next
    // hook expects the first size word.
    EXPECT_EQ(destination.payloadPosition(), 0u);
    // The name opens the common block, right after its 4-byte size word.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(destination.payload() + 4)), "Stage");
    EXPECT_TRUE(server->isUserVoiceInPerformance(destination));

    ASSERT_EQ(server->exchangeMultiName(destination, "Renamed"), ContRes_Success);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(destination.payload() + 4)), "Renamed");
    // The first block is a multi's common block, which does not pass for a voice's.
    EXPECT_EQ(server->exchangeVoiceName(destination, "Voice"), ContRes_BadFileFormat);

    auto shortRecord = dataOf(std::vector<uint8_t>(82, 0));
    Data untouched(OpenMode_Write, 0);
    EXPECT_EQ(server->convertFromSorelQz(ContType_Master, *shortRecord, untouched), ContRes_BadFileFormat);
    // A record that is refused leaves no half-written content behind.
    EXPECT_EQ(untouched.payloadSize(), 0u);
}

} // namespace

} // namespace StationTest
