/*
 * Takes an older performance record through a whole project load and reads the result back node by
 * node. The record is wrapped in project bytes, written out, opened and loaded through the
 * station, and the data file this produces is walked with the converter's own multi model. Blocks
 * carry no names, so they must be read in the order they were written: five effect blocks after
 * the common one, then a part count, then the parts.
 */
#include "model/appcs/ContentConverter.h"
#include "model/appcs/QzProjectFile.h"
#include "model/appcs/tests/LegacyStationFixture.h"

#include "servers/modelsrv/ModelConstants.h"

#include <cstring>

namespace {

using namespace ContSrv_vst_kelta_keltb;
using namespace LegacyFiles;
using namespace CMA_vst_kelta_keltb;

// An older project file read by a station with the content converter.
class ContentConverterProjectTest : public LegacyStationFixture {
protected:
    void SetUp() override
    {
        LegacyStationFixture::SetUp();
        auto owned = std::make_unique<ContentConverter_vst_kelta_keltb>(manager.get(), StationTest::TestCapacities[7]);
        // Taken before std::move hands the converter to the station, which owns it from then on;
        // the pointer is good only as long as `server` lives.
        converter = owned.get();
        // Without this the assignment below would build the second station over the same manager
        // and base path while the first still exists.
        server.reset();
        server = std::make_unique<NamingStation>(manager.get(), StationTest::TestCapacities, base.c_str(),
                                                 base.c_str(), true, 0, std::move(owned), &runner);
    }

    ContentConverter_vst_kelta_keltb* converter = nullptr;
};

TEST_F(ContentConverterProjectTest, AnOlderPerformanceLoadsIntoContentThatTheMultiModelReadsBack)
{
    // Bytes not set below stay zero. Part 1 starts at 365 + 58 = 423, so its volume is byte 436.
    Bytes performance(786, 0);
    std::memcpy(performance.data(), "Stage Pad", 9);
    performance[12] = 3;              // category (5, 1)
    performance[365 + 58 * 1] = 63;   // part 1: bank (63, 2), program 7, volume 90
    performance[365 + 58 * 1 + 1] = 2;
    performance[365 + 58 * 1 + 2] = 7;
    performance[365 + 58 * 1 + 13] = 90;
    const Bytes project = QzFileBuilder("K3291").add("PFM", {{"Stage Pad", 0x400005, performance, 11}}).bytes();
    uint32_t result = ContRes_Void;
    QzProjectFile file(files.write("song.T4", project).c_str(), OpenMode_Read, *server, 1, result);
    ASSERT_EQ(result, ContRes_Success);
    const Entries performances = list(file, ContType_Performance);
    ASSERT_EQ(performances.size(), 1u);
    ASSERT_EQ(file.loadContentData(ContType_Performance, performances), ContRes_Success);

    const Bytes content = dataFile(ContType_Performance, performances[0].fileName);
    Data data(OpenMode_ReadWrite, static_cast<uint32_t>(content.size()));
    std::copy(content.begin(), content.end(), data.payload());
    MultiParameterModel& multi = converter->multiModel();
    const auto loadNext = [&](ModelSrv_vst_kelta_keltb::ModelPart& node) {
        uint32_t size = 0;
        ASSERT_EQ(data.read(&size, 1), 1u);
        node.setMemoryImage(data.payload() + data.payloadPosition(), size, false,
                            ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
        // setMemoryImage works on a pointer and leaves the read position alone, so the image has
        // to be skipped here to reach the next size word.
        data.seekPayload(data.payloadPosition() + size);
    };
    loadNext(multi.common);
    char name[21] = {};
    multi.common.name.getFromServer(name, ModelSrv_vst_kelta_keltb::ModelPartIndex_All, multi.getRoot(), false);
    EXPECT_STREQ(name, "Stage Pad");
    EXPECT_EQ(multi.common.param8.value(MultiCommonParam8::PerformanceCategory1Main), 5);
    EXPECT_EQ(multi.common.param8.value(MultiCommonParam8::PerformanceCategory1Sub), 1);
    for (auto* node : std::initializer_list<ModelSrv_vst_kelta_keltb::ModelPart*>{
             &multi.reverb, &multi.chorus, &multi.adInsertion, &multi.masterEq, &multi.masterEffect})
        loadNext(*node);
    // A bare count word with no image behind it, so loadNext can't take it.
    uint32_t parts = 0;
    ASSERT_EQ(data.read(&parts, 1), 1u);
    EXPECT_EQ(parts, 4u);
    loadNext(multi.parts[0]);
    // Part 0 was loaded only to get past it. This call overwrites the same node with part 1, the
    // one checked below.
    loadNext(multi.parts[0]);
    EXPECT_EQ(multi.parts[0].voice.value(MultiPartVoice::BankSelectLsb), 2);
    EXPECT_EQ(multi.parts[0].voice.value(MultiPartVoice::ProgramNumber), 7);
    EXPECT_EQ(multi.parts[0].param8.value(MultiPartParam8::Volume), 90);
    EXPECT_EQ(multi.parts[0].param8.value(MultiPartParam8::ReceiveChannel), 1);
}

} // namespace
