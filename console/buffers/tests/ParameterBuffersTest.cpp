/*
 * Tests ParameterBuffers against a fake host and a real model: the initial copies, the compare
 * that swaps them with the edit, the saved set of the other mode, and whole writes. The usual
 * order is to take an initial copy, edit the model, switch compare on to hear the copy, and switch
 * it off to get the edit back. The host records updates, reactions, parameter writes and signals,
 * so a test can also check what happened on the way, and that a failure leaves nothing suspended.
 */
#include "console/buffers/tests/BufferTestSupport.h"

#include "framework/memapi/MemAPIResults.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace ParameterBuffersTest {
namespace {

using namespace BufferTest;
using ConsoleBuffers_vst_kelta_keltb::BufferSignal;
using ConsoleBuffers_vst_kelta_keltb::ImageKind;
using ConsoleBuffers_vst_kelta_keltb::ParameterBuffers;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

class ParameterBuffersTest : public HubImagesTest {
protected:
    void SetUp() override
    {
        HubImagesTest::SetUp();
        // Without this call the buffers have no images to work with, the state that the
        // withoutModel object below is tested in.
        buffers.setImages(images.get());
    }

    int editFlag(short part) const { return host.parameter(201, 4, part); }
    // Goes straight into the host's value map, so preparing a test adds nothing to the writes the
    // host records.
    void setEditFlag(short part, int value) { host.values[{201, 4, part}] = value; }
    void setMode(int mode) { host.values[{202, 1, 0}] = mode; }
    QByteArray image(ImageKind kind, int part = 0)
    {
        QByteArray bytes;
        // The image follows the host's mode at the time of the call, so a test that needs the
        // other mode's form has to switch voiceMode first.
        images->get(kind, part, bytes, host.voiceMode);
        return bytes;
    }
    // The set of the other mode filled with images of the current model.
    void fillOtherModeSet()
    {
        // Which set these calls fill depends on the host's mode: in voice mode it is the multi
        // mode's, which needs all 16 voices.
        buffers.setSavedMultiParam(image(ImageKind::Multi));
        buffers.setSavedArpeggioParam(image(ImageKind::Arpeggio));
        for (int part = 0; part < 16; ++part)
            buffers.setSavedVoiceParam(image(ImageKind::Voice, part), part);
    }

    // Has to stand before buffers, which is constructed with a reference to it and destroyed ahead
    // of it.
    FakeBufferHost host;
    ParameterBuffers buffers{host, nullptr};
};

TEST_F(ParameterBuffersTest, MultiCompareShowsTheInitialStateAndBringsTheEditBack)
{
    setVolume(0, 90);
    setVolume(9, 91);
    ASSERT_EQ(buffers.initialMultiParam(), MemAPI_Success);
    // Parts 0 and 9 are both edited, so a compare that handled just the first part would fail
    // here.
    setVolume(0, 20);
    setVolume(9, 21);
    setEditFlag(0, 1);
    setEditFlag(9, 1);

    ASSERT_EQ(buffers.compareMultiParam(true), MemAPI_Success);
    EXPECT_TRUE(buffers.isMultiCompareOn());
    EXPECT_EQ(volume(0), 90);
    EXPECT_EQ(volume(9), 91);
    EXPECT_EQ(editFlag(9), 0);
    // Switching on a compare that is already on succeeds and does nothing; a voice compare cannot
    // start meanwhile.
    EXPECT_EQ(buffers.compareMultiParam(true), MemAPI_Success);
    EXPECT_EQ(buffers.compareVoiceParam(0, true), MemAPI_Failure);

    ASSERT_EQ(buffers.compareMultiParam(false), MemAPI_Success);
    EXPECT_FALSE(buffers.isMultiCompareOn());
    EXPECT_EQ(volume(0), 20);
    EXPECT_EQ(volume(9), 21);
    EXPECT_EQ(editFlag(9), 1);
    // One pause and resume for each real switch: the repeated one added no pair.
    EXPECT_EQ(host.updates, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(host.depth, 0);
}

TEST_F(ParameterBuffersTest, CompareEndedInAnotherModeLoadsNothingBack)
{
    setVolume(2, 90);
    ASSERT_EQ(buffers.initialVoiceParam(2), MemAPI_Success);
    setVolume(2, 20);
    setMode(3);
    ASSERT_EQ(buffers.compareVoiceParam(2, true), MemAPI_Success);
    // The mode differs from the one the compare began in, so the edit with volume 20 is dropped
    // and the reference's 90 stays.
    setMode(2);
    ASSERT_EQ(buffers.compareVoiceParam(2, false), MemAPI_Success);
    EXPECT_EQ(volume(2), 90);
    EXPECT_FALSE(buffers.isVoiceCompareOn());
}

TEST_F(ParameterBuffersTest, FailedCompareResumesUpdatesAndCanStillBeSwitchedOff)
{
    // No initial copies yet: loading the reference fails after the edit
    // buffer was put aside.
    setVolume(1, 20);
    setEditFlag(1, 1);
    EXPECT_EQ(buffers.compareMultiParam(true), MemAPI_Failure);
    EXPECT_EQ(host.updates, (std::vector<bool>{false, true}));
    // The compare counts as on although it failed, because the edit is already put aside and
    // switching off is the way back to it.
    EXPECT_TRUE(buffers.isMultiCompareOn());
    setVolume(1, 30);
    EXPECT_EQ(buffers.compareMultiParam(false), MemAPI_Success);
    // The 30 set during the compare is lost: the edit put aside held 20.
    EXPECT_EQ(volume(1), 20);
    EXPECT_EQ(editFlag(1), 1);
    EXPECT_EQ(host.depth, 0);

    // A compare whose edit buffer cannot be put aside does not start.
    ParameterBuffers withoutModel(host, nullptr);
    EXPECT_EQ(withoutModel.compareVoiceParam(0, true), MemAPI_Failure);
    EXPECT_FALSE(withoutModel.isVoiceCompareOn());
}

TEST_F(ParameterBuffersTest, VoiceCompareAbortKeepsTheReferenceAndChecksThePart)
{
    // With no compare running, the abort answers 1 rather than reporting success.
    EXPECT_EQ(buffers.compareVoiceAbort(3), 1);
    setVolume(3, 90);
    ASSERT_EQ(buffers.initialVoiceParam(3), MemAPI_Success);
    setVolume(3, 20);
    ASSERT_EQ(buffers.compareVoiceParam(3, true), MemAPI_Success);
    EXPECT_EQ(volume(3), 90);
    // A part out of range is refused before the compare ends, so a valid abort can still follow.
    EXPECT_EQ(buffers.compareVoiceAbort(16), MemAPI_Failure);
    EXPECT_TRUE(buffers.isVoiceCompareOn());
    EXPECT_EQ(buffers.compareVoiceAbort(3), MemAPI_Success);
    EXPECT_FALSE(buffers.isVoiceCompareOn());
    // Ending with compareVoiceParam(3, false) would have brought back the 20; the abort leaves the
    // reference in the model.
    EXPECT_EQ(volume(3), 90);
    EXPECT_EQ(buffers.compareVoiceParam(16, true), MemAPI_Failure);
}

TEST_F(ParameterBuffersTest, VoiceModeCompareUsesTheVoiceModeSet)
{
    host.voiceMode = true;
    setVolume(0, 90);
    ASSERT_EQ(buffers.initialVoiceParam(0), MemAPI_Success);
    // Voice mode has one voice, so part 3 is accepted but nothing is kept for it: reading it back
    // succeeds with an empty array.
    EXPECT_EQ(buffers.initialVoiceParam(3), MemAPI_Success);
    QByteArray initial;
    EXPECT_EQ(buffers.getInitialVoiceParam(3, initial), MemAPI_Success);
    EXPECT_TRUE(initial.isEmpty());
    EXPECT_EQ(buffers.getInitialMultiParam(initial), MemAPI_Success);
    // Nobody called initialMultiParam, so the voice's initial copy in this mode brings the multi
    // image with it.
    EXPECT_EQ(initial.size(), images->size(ImageKind::Multi));

    setVolume(0, 20);
    ASSERT_EQ(buffers.compareVoiceParam(0, true), MemAPI_Success);
    EXPECT_EQ(volume(0), 90);
    ASSERT_EQ(buffers.compareVoiceParam(0, false), MemAPI_Success);
    EXPECT_EQ(volume(0), 20);

    host.voiceMode = false;
    // The copies above went to the voice mode's set; the multi mode's set is still empty.
    EXPECT_EQ(buffers.getInitialMultiParam(initial), MemAPI_Failure);
    EXPECT_EQ(buffers.setInitialArpeggioParam(initial), MemAPI_Failure);
}

TEST_F(ParameterBuffersTest, SavedSetIsValidOnlyWhenEveryBufferHasItsSize)
{
    // Multi mode: the other mode's set is the voice mode's, one voice.
    EXPECT_FALSE(buffers.isSavedParam());
    buffers.setSavedMultiParam(image(ImageKind::Multi));
    buffers.setSavedArpeggioParam(image(ImageKind::Arpeggio));
    EXPECT_FALSE(buffers.isSavedParam());
    // Accepted but not stored, as the set has just one voice, so the set stays invalid until part
    // 0 arrives.
    EXPECT_EQ(buffers.setSavedVoiceParam(image(ImageKind::Voice, 5), 5), MemAPI_Success);
    EXPECT_FALSE(buffers.isSavedParam());
    buffers.setSavedVoiceParam(image(ImageKind::Voice, 0), 0);
    EXPECT_TRUE(buffers.isSavedParam());
    // Starts with a byte in it, so that the check for empty shows that the read cleared the array.
    QByteArray voice("x");
    EXPECT_EQ(buffers.getSavedVoiceParam(voice, 5), MemAPI_Success);
    EXPECT_TRUE(voice.isEmpty());
    EXPECT_EQ(buffers.getSavedVoiceParam(voice, 16), MemAPI_Failure);

    // Voice mode: the multi mode's set needs all 16 voices.
    host.voiceMode = true;
    EXPECT_FALSE(buffers.isSavedParam());
    QByteArray multi;
    EXPECT_EQ(buffers.getSavedMultiParam(multi), MemAPI_Failure);
    fillOtherModeSet();
    EXPECT_TRUE(buffers.isSavedParam());
    // One voice of the wrong size is enough to make the whole set of 16 invalid.
    buffers.setSavedVoiceParam(image(ImageKind::Voice, 0).left(8), 15);
    EXPECT_FALSE(buffers.isSavedParam());
    EXPECT_EQ(buffers.setSavedVoiceParam(QByteArray(), 16), MemAPI_Failure);

    // Filling the multi mode's set left the voice mode's set as it was saved earlier.
    EXPECT_FALSE(host.savedVoiceMode.voices[0].isEmpty());
    // Without a mode change there is no saved set to read or write.
    host.hasModeChange = false;
    EXPECT_FALSE(buffers.isSavedParam());
    EXPECT_EQ(buffers.setSavedMultiParam(image(ImageKind::Multi)), MemAPI_Failure);
    EXPECT_EQ(buffers.getSavedVoiceParam(voice, 0), MemAPI_Failure);
}

TEST_F(ParameterBuffersTest, InitialMultiInVoiceModeComesFromTheSavedMultiModeSet)
{
    host.voiceMode = true;
    // Succeeds although nothing has been saved for the multi mode yet.
    ASSERT_EQ(buffers.initialMultiParam(), MemAPI_Success);
    setVolume(4, 90);
    fillOtherModeSet();
    // The model now holds 20 and the saved set 90, so the last check tells which one the initial
    // copy was taken from.
    setVolume(4, 20);
    ASSERT_EQ(buffers.initialMultiParam(), MemAPI_Success);
    host.voiceMode = false;
    // Back in multi mode the initial voices are those of the saved set.
    ASSERT_EQ(buffers.compareVoiceParam(4, true), MemAPI_Success);
    EXPECT_EQ(volume(4), 90);
}

TEST_F(ParameterBuffersTest, WholeVoiceAndArpeggioWritesSwitchTheirLeafReactionsOff)
{
    ASSERT_EQ(buffers.setVoiceParam(image(ImageKind::Voice, 2), 2), MemAPI_Success);
    ASSERT_EQ(buffers.setArpeggioPartParam(image(ImageKind::ArpeggioPart, 2), 2), MemAPI_Success);
    EXPECT_EQ(buffers.setArpeggioParam(QByteArray(3, '\0')), MemAPI_Failure);
    // Three writes give three pairs, each switched on again before the next begins; the failed
    // third write leaves nothing switched off either.
    EXPECT_EQ(host.reactions,
              (std::vector<std::string>{"type off", "type on", "link off", "link on", "link off", "link on"}));
    EXPECT_EQ(host.depth, 0);
}

TEST_F(ParameterBuffersTest, MultiWithVoiceRecordSetsAllAndReportsRefusals)
{
    for (int n = 0; n < 18; ++n)
        host.values[{37, std::array<short, 18>{3, 8, 9, 18, 21, 22, 23, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53,
                                               54}[n],
                     6}] = 100 + n;
    QByteArray record;
    ASSERT_EQ(buffers.getMultiWithVoiceParam(record, 6), MemAPI_Success);
    // 18 fields of four bytes each. The last, field 54, starts at byte 68 and holds 100 + 17 =
    // 117.
    ASSERT_EQ(record.size(), 72);
    EXPECT_EQ(qFromLittleEndian<qint32>(record.constData() + 17 * 4), 117);
    EXPECT_EQ(buffers.getMultiWithVoiceParam(record, 16), MemAPI_Failure);

    EXPECT_EQ(buffers.setMultiWithVoiceParam(record.left(71), 2), MemAPI_Failure);
    EXPECT_EQ(buffers.setMultiWithVoiceParam(record + 'x', 2), MemAPI_Failure);
    // A record one byte short or long is refused as a whole, before its first field is written.
    EXPECT_TRUE(host.sets.empty());
    ASSERT_EQ(buffers.setMultiWithVoiceParam(record, 2), MemAPI_Success);
    EXPECT_EQ(host.values[(Key{37, 54, 2})], 117);

    host.sets.clear();
    host.refused[{37, 8, 2}] = 1;
    EXPECT_EQ(buffers.setMultiWithVoiceParam(record, 2), MemAPI_Failure);
    // The refusal of field 8 does not stop the write: all 18 fields are tried and the failure is
    // reported at the end.
    EXPECT_EQ(host.sets.size(), 18u);
}

TEST_F(ParameterBuffersTest, UnknownBankSelectsAreRepairedPartByPart)
{
    for (short part = 0; part < 16; ++part)
        host.values[{35, 1, part}] = 63;
    host.values[{35, 1, 2}] = 1;
    host.values[{35, 1, 7}] = 1;
    buffers.checkSelectedBank();
    // Just the two parts changed to 1 are repaired, in part order; the 14 parts at 63 are left
    // alone.
    EXPECT_EQ(host.voiceChanges, (std::vector<Key>{{2, 63000, 0}, {7, 63000, 0}}));
    host.voiceChanges.clear();
    host.voiceMode = true;
    buffers.checkSelectedBank();
    EXPECT_TRUE(host.voiceChanges.empty());
}

TEST_F(ParameterBuffersTest, MenuBarLockNestsAndNeverGoesBelowZero)
{
    // Ignored at zero. If it counted to -1, the two locks that follow would reach only 1 and the
    // next unlock would already open the menu bar.
    buffers.lockMenuBar(false);
    buffers.lockMenuBar(true);
    buffers.lockMenuBar(true);
    buffers.lockMenuBar(false);
    EXPECT_TRUE(buffers.isLockMenuBar());
    buffers.lockMenuBar(false);
    EXPECT_FALSE(buffers.isLockMenuBar());
    buffers.lockMenuBar(true);
    buffers.lockMenuBar(true);
    buffers.lockMenuBarReset();
    EXPECT_FALSE(buffers.isLockMenuBar());
    // Signals go out only when the count leaves or reaches zero: the inner lock and unlock are
    // silent, and the reset from 2 enables once.
    EXPECT_EQ(host.emitted, (std::vector<BufferSignal>{BufferSignal::DisableMenuBar, BufferSignal::EnableMenuBar,
                                                       BufferSignal::DisableMenuBar, BufferSignal::EnableMenuBar}));
    host.hasQObject = false;
    EXPECT_EQ(buffers.cancelCompare(), MemAPI_Failure);
}

} // namespace
} // namespace ParameterBuffersTest
