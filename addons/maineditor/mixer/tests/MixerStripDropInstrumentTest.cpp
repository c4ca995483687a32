// A voice of this window's voice library dropped on a mixing mixer's strip,
// with the real library and the memory API joined to the simulated
// instrument: the strip's part asks the instrument for the voice.
#include "addons/maineditor/library/MimeTypes.h"
#include "addons/maineditor/library/VoicePayload.h"
#include "addons/maineditor/mixer/MixerPartBar.h"
#include "addons/maineditor/mixer/tests/WindowWithVoiceLibrary.h"

#include "console/buffers/VoiceBank.h"

#include <QDropEvent>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

using namespace MainEditor_vst_kelta_keltb;
using MixerTest::WindowWithVoiceLibrary;

// Builds the bytes a library drag would carry, hands them to strip 5 in one drop event, then
// checks the outcome as the window's selected part, as the messages the instrument received and as
// the values in the memory API.
TEST(MixerStripDropInstrumentTest, AVoiceDroppedOnAStripIsAskedOfTheInstrumentForTheStripsPart)
{
    WindowWithVoiceLibrary stage;
    ASSERT_TRUE(stage.open(false));

    VoicePayload payload;
    payload.windowId = qint64(stage.window->winId());
    payload.records = {VoiceRecord{VoiceBank_vst_kelta_keltb::US1, 5, "Brass", true, {}, {}}};
    QMimeData data;
    data.setData(QString::fromLatin1(VoiceMimeSignature), writeVoicePayload(payload));
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    // Both snapshots come before the drop: open() has already caused traffic, so the count marks
    // where the search for new messages starts.
    const std::array<int, 3> part2Before = stage.partVoice(2);
    const auto sentBefore = stage.joined.instrument.received().size();
    // The event goes straight to the strip, as QApplication passes a drop only to a widget that
    // accepted the drag enter. The cast is needed because event() is public in QObject but
    // protected in QWidget.
    static_cast<QObject*>(stage.mixer->strip(5))->event(&drop);

    EXPECT_EQ(stage.window->currentPart(), 5);
    EXPECT_TRUE(stage.instrumentReceived(sentBefore, {WindowWithVoiceLibrary::hex("F0 7D 40 00 00 00 37 05 01 3F F7"),
                                                      WindowWithVoiceLibrary::hex("F0 7D 40 00 00 00 37 05 02 09 F7"),
                                                      WindowWithVoiceLibrary::hex("F0 7D 40 00 00 00 37 05 03 05 F7")}))
        << "online " << stage.joined.online() << ", received " << stage.receivedSince(sentBefore);
    // The same three values as the last data bytes above: 3F, 09 and 05 are 63, 9 and 5.
    EXPECT_EQ(stage.partVoice(5), (std::array<int, 3>{63, 9, 5}));
    EXPECT_EQ(stage.partVoice(2), part2Before) << "the part the library was opened for keeps its voice";
}

} // namespace
