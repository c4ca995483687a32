// The received notes' way to the keys: at most one batch every half second,
// the latest state of each note only.
#include "addons/maineditor/keyboard/ReceivedNoteBatch.h"

#include "console/memapi/tests/MemAPIFixture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using MainEditor_vst_kelta_keltb::ReceivedNoteBatch;

class ReceivedNoteBatchFixture : public ::testing::Test {
protected:
    std::vector<std::string> shown;
    // The callback appends to shown, so shown is declared first: it is built before batch and
    // destroyed after it.
    ReceivedNoteBatch batch{[this](int note, bool on) { shown.push_back(std::to_string(note) + (on ? " on" : " off")); }};
};

TEST_F(ReceivedNoteBatchFixture, TheFirstNoteShowsAtOnceAndABurstAfterItOnceHalfASecondLater)
{
    batch.note(60, true);
    // No event loop runs before this check, so the first note has to reach the callback from
    // inside note itself.
    EXPECT_EQ(shown, (std::vector<std::string>{"60 on"}));
    for (int i = 0; i < 1000; ++i) {
        batch.note(61 + i % 3, true);
        batch.note(61 + i % 3, false);
    }
    // The loop leaves 61, 62 and 63 off; this last call turns 62 on again, so the batch reads 61
    // off, 62 on, 63 off.
    batch.note(62, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.size(), 1u) << "the burst waits";
    ASSERT_TRUE(ConsoleMemAPITest::waitFor([&] { return shown.size() > 1; }, 2000));
    EXPECT_EQ(shown, (std::vector<std::string>{"60 on", "61 off", "62 on", "63 off"}));
}

TEST_F(ReceivedNoteBatchFixture, ClearingForgetsWhatWaitsAndNotesOutsideMidiAreDropped)
{
    batch.note(60, true);
    batch.note(64, true);
    batch.clear();
    batch.note(128, true);
    batch.note(-1, true);
    // Waiting past the interval gives a batch that was still pending time to show up and fail the
    // test.
    QTest::qWait(ReceivedNoteBatch::IntervalMs + 100);
    EXPECT_EQ(shown, (std::vector<std::string>{"60 on"}));
}

} // namespace
