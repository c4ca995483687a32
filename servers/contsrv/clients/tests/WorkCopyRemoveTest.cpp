#include "servers/contsrv/clients/tests/WorkFixture.h"

namespace WorkTest {
namespace {

using ModelSrv_vst_kelta_keltb::ModelPartId_Void;
using WorkCopyRemoveTest = WorkFixture;

bool resolves(Work& work, uint32_t number)
{
    return work.getContentId(ContType_Voice, number, nullptr) != ModelPartId_Void;
}

TEST_F(WorkCopyRemoveTest, CopiesReachTheServerOnlyForContentsThatExist)
{
    add(ContType_Master, 0, "Master", "master");
    EXPECT_EQ(work->copyContent(ContType_Master, 0, ContentNumber_Void), ContRes_DoNothing);
    EXPECT_EQ(work->copyContent(ContType_Master, 5, 0), ContRes_DoNothing);
    EXPECT_EQ(work->copyContent(ContType_Master, 0, 1), ContRes_Success);
    EXPECT_EQ(nameOf(ContType_Master, 1), "Master");
    EXPECT_EQ(work->copyContent(ContType_Voice, PresetVoice, 0x3F0902), ContRes_DoNothing);
    EXPECT_EQ(work->copyContent(ContType_PresetArpeggio, 1, 1), ContRes_DoNothing);

    add(ContType_Song, 0, "Song", "song");
    ASSERT_EQ(work->setCurrentMultiNumber(ContType_Song, 0), ContRes_Success);
    add(ContType_Voice, 0x3F0900, "272:Normal", "voice");
    EXPECT_EQ(work->copyContent(ContType_Voice, 0x3F0900, 0x3F3C01), ContRes_Success);
    EXPECT_TRUE(resolves(*work, 0x3F8081));
}

TEST_F(WorkCopyRemoveTest, CopyingAllMixingVoicesDuplicatesReplacesAndRemoves)
{
    add(ContType_Song, 0, "Song", "song");
    add(ContType_Song, 1, "Other", "song");
    add(ContType_Voice, 0x3F8080, "272:Zero", "voice");
    add(ContType_Voice, 0x3F8181, "272:Gone", "voice");
    EXPECT_EQ(work->copyMixingVoice(ContType_Song, 0, ContentNumber_All, ContType_Song, 1, ContentNumber_All),
              ContRes_Success);
    EXPECT_TRUE(resolves(*work, 0x3F8080));
    EXPECT_TRUE(resolves(*work, 0x3F8180));
    // The source had no voice for part 1: the destination's went.
    EXPECT_FALSE(resolves(*work, 0x3F8181));
    EXPECT_EQ(nameOf(ContType_Voice, 0x3F8180), "272:Zero");

    EXPECT_EQ(work->copyMixingVoice(ContType_Song, 0, 0, ContType_Song, ContentNumber_Void, 0), ContRes_DoNothing);
}

TEST_F(WorkCopyRemoveTest, CopyingAllVoicesRefusesWhatOverflowsTheVoiceMemory)
{
    // Three mixing voice slots: song 0 holds two, song 1 one. A copy of all
    // of song 0 into song 2 would need four.
    for (uint32_t song : {0u, 1u, 2u})
        add(ContType_Song, song, "Song", "song");
    add(ContType_Voice, 0x3F8080, "272:A", "voice");
    add(ContType_Voice, 0x3F8081, "272:B", "voice");
    add(ContType_Voice, 0x3F8180, "272:C", "voice");
    EXPECT_EQ(work->copyMixingVoice(ContType_Song, 0, ContentNumber_All, ContType_Song, 2, ContentNumber_All),
              ContRes_MixingVoiceFull);
    EXPECT_FALSE(resolves(*work, 0x3F8280));
    // Into song 1 its own voice is replaced: three voices after the copy.
    EXPECT_EQ(work->copyMixingVoice(ContType_Song, 0, ContentNumber_All, ContType_Song, 1, ContentNumber_All),
              ContRes_MixingVoiceFull);
    add(ContType_Voice, 0x3F8000, "272:S", "voice");
    EXPECT_EQ(work->copySampleVoice(ContType_Song, 0, ContentNumber_All, ContType_Song, 2, ContentNumber_All),
              ContRes_Success);
    EXPECT_TRUE(resolves(*work, 0x3F8200));
}

TEST_F(WorkCopyRemoveTest, RemovalsDropWhatDoesNotResolveAndForgetRemovedVoices)
{
    add(ContType_MultiTemplate, 1, "One", "multi");
    std::vector<uint32_t> numbers{ContentNumber_Void, 1, 7};
    EXPECT_EQ(work->removeContents(ContType_MultiTemplate, numbers, false), ContRes_Success);
    EXPECT_EQ(numbers, (std::vector<uint32_t>{1}));
    EXPECT_FALSE(has(ContType_MultiTemplate, 1));
    EXPECT_EQ(work->removeContents(ContType_Master, numbers, false), ContRes_DoNothing);
    std::vector<uint32_t> none{7};
    EXPECT_EQ(work->removeContents(ContType_MultiTemplate, none, false), ContRes_Success);
    EXPECT_TRUE(none.empty());

    add(ContType_Song, 2, "Song", "song");
    add(ContType_Voice, 0x3F8280, "272:A", "voice");
    add(ContType_Voice, 0x3F8285, "272:B", "voice");
    EXPECT_EQ(work->removeMixingVoice(ContType_Song, 2, ContentNumber_All), ContRes_Success);
    for (uint32_t part = 0; part < 16; ++part)
        EXPECT_FALSE(resolves(*work, 0x3F8280 + part)) << part;
    EXPECT_EQ(work->removeMixingVoice(ContType_Song, 2, ContentNumber_All), ContRes_DoNothing);

    add(ContType_Waveform, 4, "256:W", "wave");
    add(ContType_Voice, 0x3F8203, "272:Sampled", "voice", {"0004-Waveform.wfm"});
    EXPECT_EQ(work->removeSampleVoice(4), ContRes_Success);
    EXPECT_FALSE(resolves(*work, 0x3F8203));
    EXPECT_EQ(work->removeSampleVoice(20), ContRes_DoNothing);

    EXPECT_EQ(work->removeContent(ContType_Master, 5), ContRes_DoNothing);
    EXPECT_EQ(work->removeContent(ContType_Master, ContentNumber_All), ContRes_DoNothing);
    putBytes(ContType_Waveform, 0, 10);
    std::string dummy;
    work->getDataFilePath(ContType_Waveform, 0, dummy);
    EXPECT_EQ(work->removeContent(ContType_Waveform, 0), ContRes_Success);
    EXPECT_FALSE(File::exists(dummy.c_str()));
}

TEST_F(WorkCopyRemoveTest, SongsGoToTheUndoAreaAndComeBack)
{
    add(ContType_Song, 1, "Kept", "song");
    add(ContType_Voice, 0x3F8180, "272:Part", "voice");
    EXPECT_EQ(work->moveContentToUndo(ContType_Song, 1), ContRes_Success);
    EXPECT_FALSE(has(ContType_Song, 1));
    EXPECT_FALSE(resolves(*work, 0x3F8180));
    EXPECT_EQ(work->executeUndoContent(ContType_Song, 1), ContRes_Success);
    EXPECT_EQ(nameOf(ContType_Song, 1), "Kept");
    EXPECT_TRUE(resolves(*work, 0x3F8180));
    EXPECT_EQ(work->destroyUndoContent(ContType_Song), ContRes_Success);
    EXPECT_EQ(work->moveContentToUndo(ContType_Master, 0), ContRes_DoNothing);
    EXPECT_EQ(work->moveContentToUndo(ContType_Song, 9), ContRes_DoNothing);
    EXPECT_EQ(work->moveContentToUndo(ContType_Song, ContentNumber_All), ContRes_Success);
    EXPECT_FALSE(has(ContType_Song, 1));
    EXPECT_EQ(work->executeUndoContent(ContType_Arpeggio, 0), ContRes_DoNothing);
    EXPECT_EQ(work->destroyUndoContent(ContType_Voice), ContRes_DoNothing);
}

} // namespace
} // namespace WorkTest
