/*
 * Checks what the MIDI store and the VU buffer report as blocks of frames go by. The MIDI tests
 * write a block of events, begin it and then read: a read without a frame expects the state after
 * the whole block, a read with one expects the state at that frame. EndProcess stands between two
 * blocks, and held notes are expected to carry over.
 */
#include "addons/effects/wlib/buffers/MidiEvent.h"
#include "addons/effects/wlib/buffers/VuBuffer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace WLib_vst_kelta_keltb;

namespace {

TEST(MidiEventTest, ANewStoreHoldsNothingAndCentresThePitchBend)
{
    WMidiEvent store;
    EXPECT_EQ(store.GetNoteOnCount(), 0);
    EXPECT_EQ(store.GetLastNoteOn(), -1);
    EXPECT_EQ(store.GetNoteOnKeyNumber(0), -1);
    for (long c : {0L, 7L, 127L})
        EXPECT_EQ(store.GetControlChangeValue(c), 0);
    // The middle of the 14-bit bend range, 0 to 16383.
    EXPECT_EQ(store.GetPitchBendValue(), 8192);
}

// One block: events written, then the block processed.
void block(WMidiEvent& store, const std::vector<std::vector<long>>& events)
{
    // Status, two data bytes, then the frame within the block.
    for (const auto& e : events)
        store.AddEvent(e[0], e[1], e[2], e[3]);
    store.BeginProcess();
}

TEST(MidiEventTest, NotesAreHeldInPressOrderAndReadByFrame)
{
    WOldMidiEvent_vst_kelta_keltb store;
    // 64, 60 and 67 go down in that order and 64 is released at frame 30, which leaves 60 and 67.
    // The 0x91 press comes on another MIDI channel but joins the same list.
    block(store, {{0x90, 64, 90, 0}, {0x91, 60, 100, 10}, {0x90, 67, 80, 20}, {0x80, 64, 0, 30}});
    EXPECT_EQ(store.GetNoteOnCount(), 2);
    EXPECT_EQ(store.GetNoteOnKeyNumber(0), 60);
    EXPECT_EQ(store.GetLastNoteOn(), 67);
    EXPECT_EQ(store.GetVelocity(60), 100);
    EXPECT_FALSE(store.IsNoteOn(64));
    // By frame: before the first event the block's begin state.
    EXPECT_EQ(store.GetNoteOnCount(-1), 0);
    // An event at the asked frame counts: 64 from frame 0 and 60 from frame 10.
    EXPECT_EQ(store.GetNoteOnCount(10), 2);
    EXPECT_EQ(store.GetLastNoteOn(25), 67);
    EXPECT_TRUE(store.IsNoteOn(64, 29));
    int8_t keys[128];
    ASSERT_EQ(store.GetNoteOnInfo(keys), 2);
    EXPECT_EQ(keys[0], 60);
    EXPECT_EQ(keys[1], 67);
    store.EndProcess();

    // A note-on with velocity 0 is a release, so 60 is still held at frame 0 and gone after frame
    // 5.
    block(store, {{0x90, 60, 0, 5}});
    EXPECT_EQ(store.GetNoteOnCount(0), 2);
    EXPECT_EQ(store.GetNoteOnCount(), 1);
    EXPECT_EQ(store.GetLastNoteOn(), 67);
}

TEST(MidiEventTest, NoteOnThenVelocityZeroLeavesNoKeyAndAllNotesOffClears)
{
    WMidiEvent store;
    block(store, {{0x90, 60, 100, 0}, {0x90, 60, 0, 1}});
    EXPECT_EQ(store.GetNoteOnCount(), 0);
    store.EndProcess();
    // Controller 123 is All Notes Off; both keys are still held at frame 3, just before it.
    block(store, {{0x90, 61, 1, 0}, {0x90, 62, 1, 0}, {0xB0, 123, 0, 4}});
    EXPECT_EQ(store.GetNoteOnCount(), 0);
    EXPECT_EQ(store.GetNoteOnCount(3), 2);
    EXPECT_EQ(store.GetLastNoteOn(), -1);
}

TEST(MidiEventTest, ControllersPitchBendAndChangeDetection)
{
    WOldMidiEvent_vst_kelta_keltb store;
    store.SetControlChangeNumber(7);
    block(store, {{0xB3, 7, 99, 0}, {0xE0, 0x40, 0x01, 2}, {0xF0, 1, 2, 3}, {0xB0, 200, 5, 0}});
    EXPECT_EQ(store.GetControlValue(0), 99);
    EXPECT_EQ(store.GetControlChangeValue(72), 5); // data bytes are seven bits
    EXPECT_EQ(store.GetPitchBendValue(), 0x40 * 128 + 1);
    EXPECT_EQ(store.GetPitchBendValue(1), 8192);

    EXPECT_FALSE(store.ChangeNoteOnInfoFlag(0));
    store.EndProcess();
    block(store, {{0x90, 48, 20, 0}});
    // Reading the flag clears it, so the second read expects false.
    EXPECT_TRUE(store.ChangeNoteOnInfoFlag(0));
    EXPECT_FALSE(store.ChangeNoteOnInfoFlag(0));
}

TEST(MidiEventTest, AFullKeyboardHoldsAtMost127Keys)
{
    WMidiEvent store;
    for (long key = 0; key < 128; ++key)
        store.AddEvent(0x90, key, 100, 0);
    store.BeginProcess();
    EXPECT_EQ(store.GetNoteOnCount(), 127);
    EXPECT_TRUE(store.IsNoteOn(127)); // velocity kept, order list full
}

TEST(VuBufferTest, LevelsBecomeCurrentWhenTheirFrameComes)
{
    WVuBuffer none(0, 0.0f);
    EXPECT_EQ(none.GetValue(0), 0.0f);
    EXPECT_EQ(none.GetNumVuChannels(), 0);

    WVuBuffer vu(2, -1.0f);
    EXPECT_EQ(vu.GetValue(1), -1.0f);
    vu.SetOffsetFrame(100);
    // With the offset of 100 the levels fall due at frames 100 and 300. After 128 frames the first
    // stands at -28 and is current; 200 frames later the second does the same.
    vu.SetValue(0, 0.5f, 0);
    vu.SetValue(0, 0.7f, 200);
    vu.DecFrame(64);
    EXPECT_EQ(vu.GetValue(0), -1.0f);
    vu.DecFrame(64);
    EXPECT_EQ(vu.GetValue(0), 0.5f);
    vu.DecFrame(200);
    EXPECT_EQ(vu.GetValue(0), 0.7f);
    vu.SetValue(1, 0.9f, 5000);
    // Reset also drops the pending 0.9, so it cannot surface later.
    vu.ResetValue(1, 0.1f);
    vu.DecFrame(10000);
    EXPECT_EQ(vu.GetValue(1), 0.1f);
    vu.ResetAllValue(0.0f);
    EXPECT_EQ(vu.GetValue(0), 0.0f);
}

} // namespace
