// A voice dragged onto a mixing mixer's strip: what the strip takes from
// this window's voice library, and what it refuses from anyone else.
#include "addons/maineditor/library/MimeTypes.h"
#include "addons/maineditor/library/VoicePayload.h"
#include "addons/maineditor/mixer/MixerPartBar.h"
#include "addons/maineditor/mixer/MixerPartPanel.h"
#include "addons/maineditor/mixer/tests/RecordingMixerHost.h"

#include "console/buffers/VoiceBank.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QImage>
#include <QLabel>
#include <QMimeData>

namespace {

using namespace MainEditor_vst_kelta_keltb;
using VoiceBank_vst_kelta_keltb::US2;

// Turns voice payloads into drag data and sends drag enter, leave and drop through QApplication to
// strip 5 of a small part mixer. Results are read from the strip's outline and from the calls its
// recording host collects. The id below must equal the host's windowId, 0x5a17, or even the good
// payload would count as another window's.
constexpr qint64 OwnWindow = 0x5a17;

VoicePayload oneVoice(int bank, int number)
{
    VoicePayload payload;
    payload.windowId = OwnWindow;
    payload.records = {VoiceRecord{bank, number, "Brass", true, QByteArray(8, '\x11'), {}}};
    return payload;
}

// Starts from a payload the strip accepts, so a refusal can only come from what change altered.
// The parameter is a plain function pointer, so the lambdas passed here cannot capture.
QByteArray payloadBytes(void (*change)(VoicePayload&))
{
    VoicePayload payload = oneVoice(US2, 7);
    change(payload);
    return writeVoicePayload(payload);
}

struct BadDrop {
    const char* what;
    QByteArray bytes;
};

const std::vector<BadDrop>& badDrops()
{
    // Built on the first call and kept for later ones. The number cases lie on both sides of the
    // valid range, 200 above and -1 below.
    static const std::vector<BadDrop> drops = {
        {"a payload under 32 bytes", payloadBytes([](VoicePayload&) {}).left(31)},
        {"two voices", payloadBytes([](VoicePayload& p) { p.records.append(p.records.front()); })},
        {"a whole bank", payloadBytes([](VoicePayload& p) { p.wholeBank = true; })},
        {"another window's voice", payloadBytes([](VoicePayload& p) { p.windowId = OwnWindow + 1; })},
        {"number 200", payloadBytes([](VoicePayload& p) { p.records.front().number = 200; })},
        {"a negative number", payloadBytes([](VoicePayload& p) { p.records.front().number = -1; })},
        {"a bank the memory API does not name",
         payloadBytes([](VoicePayload& p) { p.records.front().bank = VoiceBank_vst_kelta_keltb::BankCount; })},
    };
    return drops;
}

// The caller must keep the result alive while events use it: a drag event holds only a pointer to
// its data.
std::unique_ptr<QMimeData> voiceDrag(const QByteArray& bytes)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(QString::fromLatin1(VoiceMimeSignature), bytes);
    return data;
}

class MixerStripDrop : public MixerTest::PanelFixture<MixerPartS> {
protected:
    MixerPartBar* strip() const { return panel->strip(5); }
    QPoint onStrip() const { return strip()->rect().center(); }

    // Drop events start out ignored, so true means that a widget accepted this one.
    bool enter(const QMimeData& data)
    {
        QDragEnterEvent event(onStrip(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(strip(), &event);
        return event.isAccepted();
    }
    // Call enter() first: QApplication delivers a drop to the widget that accepted the drag enter,
    // and to none without one. Copy and move are both offered, so a drop that ends as a move
    // returns false.
    bool drop(const QMimeData& data)
    {
        QDropEvent event(QPointF(onStrip()), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(strip(), &event);
        return event.isAccepted() && event.dropAction() == Qt::CopyAction;
    }
};

TEST_F(MixerStripDrop, OneVoiceOfThisWindowOutlinesTheStripAndSelectsItForThePart)
{
    const auto data = voiceDrag(writeVoicePayload(oneVoice(US2, 7)));
    EXPECT_TRUE(enter(*data));
    ASSERT_TRUE(strip()->dropHighlight()->isVisible());
    const QImage outline = strip()->dropHighlight()->pixmap().toImage();
    // The box's geometry is in strip coordinates and indexes the picture directly, so this holds
    // only while the outline picture starts at the strip's corner and is not scaled.
    const QRect box = strip()->voiceLibraryMarker()->geometry();
    EXPECT_EQ(outline.pixelColor(box.topLeft()), QColor(Qt::white)) << "the voice-name box is traced";
    EXPECT_EQ(outline.pixelColor(box.center()).alpha(), 0) << "the inside stays clear";

    EXPECT_TRUE(drop(*data));
    EXPECT_FALSE(strip()->dropHighlight()->isVisible());
    // The whole list is compared, so the drag enter must have asked nothing of the host and the
    // drop exactly one thing: part 5, the bank, number 7.
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("selectVoice 5 %1 7").arg(int(US2))});
}

TEST_F(MixerStripDrop, LeavingTheStripTakesTheOutlineAway)
{
    const auto data = voiceDrag(writeVoicePayload(oneVoice(US2, 7)));
    // Asserted, because without an accepted enter there would be no outline to take away and the
    // checks below would pass for nothing.
    ASSERT_TRUE(enter(*data));
    QDragLeaveEvent leave;
    QApplication::sendEvent(strip(), &leave);
    EXPECT_FALSE(strip()->dropHighlight()->isVisible());
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(MixerStripDrop, RefusedPayloadsNeitherOutlineTheStripNorReachTheWindow)
{
    for (const BadDrop& bad : badDrops()) {
        SCOPED_TRACE(bad.what);
        const auto data = voiceDrag(bad.bytes);
        EXPECT_FALSE(enter(*data));
        EXPECT_FALSE(strip()->dropHighlight()->isVisible());
        EXPECT_FALSE(drop(*data));
    }
    // The host serves all the cases and is not cleared between them, so one check after the loop
    // covers every payload.
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(MixerStripDrop, OtherDataAndAStripWithoutTheMemoryAPIRefuseTheDrag)
{
    QMimeData text;
    text.setText(QStringLiteral("Brass"));
    EXPECT_FALSE(enter(text));

    // Must be declared before the panel: locals are destroyed in reverse order, so the panel
    // leaves its parent first. The other way round, the parent would delete an object on the
    // stack.
    QWidget top;
    // No initialize() call follows, so this panel has no memory API. It shares the fixture's host,
    // where a voice selection would show up.
    MixerPartS unbound(&top, &host);
    MixerPartBar* loose = unbound.strip(5);
    const auto data = voiceDrag(writeVoicePayload(oneVoice(US2, 7)));
    QDropEvent event(QPointF(loose->rect().center()), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(loose, &event);
    EXPECT_TRUE(host.calls.isEmpty());
}

} // namespace
