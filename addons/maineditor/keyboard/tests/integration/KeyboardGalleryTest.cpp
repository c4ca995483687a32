// Pictures of the keyboard panel on a real X server, saved beside the
// widget gallery's pictures (bin/../gallery/keyboard_*.png), and what a
// person sees in them: a received note lit in the push colour, the keys
// outside the drum range greyed for a drum voice, the large hue frame open.
#include "addons/maineditor/keyboard/Keyboard.h"
#include "addons/maineditor/keyboard/tests/RecordingKeyboardHost.h"

#include "widgets/keyboards/CKeyboard.h"
#include "widgets/keyboards/tests/PanelLayout.h"

#include <QDir>
#include <QTest>

#include <functional>

namespace {

using namespace MainEditor_vst_kelta_keltb;

struct KeyboardGalleryCase {
    const char* file;
    std::function<void(MainEditorTest::InstrumentStack&, Keyboard&)> arrange;
    // Where a person looks, and whether it must differ from the plain panel there.
    std::function<QPoint(Keyboard&)> at;
    QColor expected;
};

QPoint onKey(Keyboard& panel, int note)
{
    return panel.keyboardInstrument->geometry().topLeft() + KeyboardTest::pointOnKey(*panel.keyboardInstrument, note);
}

TEST(KeyboardGallery, EachPictureShowsTheNoteTheDrumRangeOrTheHueFrame)
{
    MainEditorTest::InstrumentStack stack;
    const KeyboardGalleryCase cases[] = {
        {"keyboard_normal.png",
         [](MainEditorTest::InstrumentStack&, Keyboard& panel) { panel.noteOnReceive(0, 60, 100); },
         [](Keyboard& panel) { return onKey(panel, 60); }, QColor(255, 0, 30)},
        {"keyboard_drum.png",
         [](MainEditorTest::InstrumentStack& instrument, Keyboard& panel) {
             instrument.set(48, 2, 0, 1);
             panel.setPart(0);
         },
         [](Keyboard& panel) { return onKey(panel, 22); }, QColor()},
        {"keyboard_hue_open.png", [](MainEditorTest::InstrumentStack&, Keyboard& panel) { panel.loadState({1, 1}); },
         [](Keyboard&) { return QPoint(10, 50); }, QColor()},
    };
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../gallery"));
    folder.mkpath(QStringLiteral("."));
    QImage plain;
    for (const KeyboardGalleryCase& gallery : cases) {
        SCOPED_TRACE(gallery.file);
        KeyboardPanelTest::RecordingKeyboardHost host;
        QWidget top;
        top.resize(1014, 109);
        auto* panel = new Keyboard(&top, &host);
        panel->initialize(stack.memapi.get());
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
        if (plain.isNull())
            plain = panel->grab().toImage();
        gallery.arrange(stack, *panel);
        QTest::qWait(600); // received notes show at most every 500 ms
        const QImage picture = panel->grab().toImage();
        ASSERT_TRUE(picture.save(folder.filePath(QString::fromLatin1(gallery.file))));
        EXPECT_EQ(picture.size(), QSize(1014, 109));
        const QPoint at = gallery.at(*panel);
        const QColor seen = picture.pixelColor(at);
        if (gallery.expected.isValid())
            EXPECT_EQ(seen, gallery.expected) << seen.name().toStdString();
        else
            EXPECT_NE(seen, plain.pixelColor(at)) << seen.name().toStdString();
        stack.set(48, 2, 0, 0);
    }
}

} // namespace
