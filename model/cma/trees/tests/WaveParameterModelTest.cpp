/*
 * Checks the shape of the wave tree, the width of its selectors, its update switch and its answer
 * to a client's request for a memory image. The tests build trees from small specs of parts,
 * elements and keybanks, and mostly work on the last keybank, where a wrong count would show. The
 * final test passes a raw request straight to receiveMain and measures the reply.
 */
#include "model/cma/trees/WaveParameterModel.h"
#include "model/cma/trees/tests/TreeTestSupport.h"
#include "servers/evtsrv/MemoryHolder.h"

#include <gtest/gtest.h>

using namespace CMA_vst_kelta_keltb;
using TreeTest::ServedTree;

TEST(WaveParameterModel, SelectorsKeepTheirWidth)
{
    ServedTree<WaveParameterModel> wave(WaveformModelSpec{1, 1, 1});
    // Part and element selectors keep only the low byte, so 0x101 reads back as 1 and 0x203 as 3.
    // The keybank selector keeps 16 bits.
    wave->setCurrentPart(0x101);
    wave->setCurrentElement(0x203);
    wave->setCurrentKeybank(0x1234);
    EXPECT_EQ(wave->getCurrentPart(), 1);
    EXPECT_EQ(wave->getCurrentElement(), 3);
    EXPECT_EQ(wave->getCurrentKeybank(), 0x1234);
    EXPECT_EQ(wave->getElementSum(), 1);
}

TEST(WaveParameterModel, ShapeFollowsTheSpecAndValuesStay)
{
    ServedTree<WaveParameterModel> wave(WaveformModelSpec{2, 3, 4});
    WaveParameterModel::PartNode::ElementNode::KeybankNode& keybank = wave->part(1).element(2).keybank(3);
    // The largest 32-bit value shows that nothing on the way treats it as signed or limits it.
    keybank.param32.set(4294967295u, WaveKeybankParam32::SampleLength, false);
    EXPECT_EQ(keybank.param32.value(WaveKeybankParam32::SampleLength), 4294967295u);
    keybank.param8.set(9, 13, false);
    // On this tree initialize must not reset stored values: the 9 is still there afterwards.
    wave->initialize();
    EXPECT_EQ(keybank.param8.value(13), 9);
    EXPECT_EQ(wave->getPartSum(), 2);
    EXPECT_EQ(wave->getKeybankSum(), 4);
    EXPECT_EQ(wave->part(1).elements.size(), 3);
}

TEST(WaveParameterModel, UpdateFlagCoversEveryKeybank)
{
    ServedTree<WaveParameterModel> wave(WaveformModelSpec{1, 2, 2});
    wave->enableUpdate(false);
    auto& keybank = wave->part(0).element(1).keybank(1);
    // While updates are off the write is dropped, not kept for later, so the value stays 0 and has
    // to be set again below. The selectors still work meanwhile.
    keybank.param16.set(5, 0, false);
    EXPECT_EQ(keybank.param16.value(0), 0);
    wave->setCurrentKeybank(1);
    EXPECT_EQ(wave->getCurrentKeybank(), 1);
    wave->enableUpdate(true);
    keybank.param16.set(5, 0, false);
    EXPECT_EQ(keybank.param16.value(0), 5);
}

TEST(WaveParameterModel, AMemoryImageOfElementZeroFitsItsReply)
{
    // A client's request for the whole tree at element 0: the empty path
    // and index 0, as the bytes ff ff 00 00 00 00 00 00.
    ServedTree<WaveParameterModel> wave(WaveformModelSpec{1, 1, 1});
    EvtSrv_vst_kelta_keltb::MemoryHolder request(0);
    for (unsigned char byte : {0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})
        request.writeBytes(&byte, 1);
    // Writing leaves the position at the end; the request has to be read from its first byte.
    request.rewind();
    EvtSrv_vst_kelta_keltb::MemoryHolder reply(0);
    ASSERT_EQ(ModelSrv_vst_kelta_keltb::ModelRes_Success,
              wave->receiveMain("client", ModelSrv_vst_kelta_keltb::ModelRoot::EvtTyp_Model_SerializeToMemory,
                                &request, &reply));
    reply.rewind();
    uint32_t size = 0;
    ASSERT_TRUE(reply.read(size));
    EXPECT_EQ(wave->getMemorySize(0), size);
    // Smaller than the whole tree, which shows that index 0 picked one element and was not taken
    // as all.
    EXPECT_LT(size, wave->getMemorySize(ModelSrv_vst_kelta_keltb::ModelPartIndex_All));
    // The image follows its 32-bit size and is padded to a multiple of four: 5 bytes would take 8,
    // while 8 stay 8.
    EXPECT_EQ(reply.getRemainingSize(), (size + 3) & ~3u);
}
