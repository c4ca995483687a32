#include "widgets/gallery/KeyboardsGalleryPage.h"

#include "widgets/frames/CBgFrame.h"
#include "widgets/gallery/GalleryPictures.h"
#include "widgets/keyboards/CDrumKeyboard.h"

#include <QCoreApplication>
#include <QPainter>
#include <QWidget>

namespace Widgets_vst_kelta_keltb {

namespace {

constexpr QSize kKeyboardSize(677, 59);

// The layout both keyboards share: 88 keys from note 21 to 108.
void layOut(CKeyboard& keyboard)
{
    keyboard.resize(kKeyboardSize);
    keyboard.setNoteNumMin(21);
    keyboard.setNoteNumMax(108);
    keyboard.setWhiteKeySize({13, 55});
    keyboard.setBlackKeySize({10, 32});
    keyboard.setOctaveWidth(91);
    keyboard.setPushKeyColor(QColor(255, 0, 30));
}

// A stand-in for the keyboard picture the parent frame shows, made from
// the keys' own layout: white keys outlined in grey, black keys black.
QPixmap keyboardPicture(const KeyGeometry& keys)
{
    QPixmap picture = filledPicture(kKeyboardSize, QColor(230, 230, 230));
    QPainter painter(&picture);
    for (int pass = 0; pass < 2; ++pass) {
        for (int note = keys.noteMin; note <= keys.noteMax; ++note) {
            QRect upper;
            QRect lower;
            const bool black = KeyGeometry::isBlackKey(note % 12);
            if (black != (pass == 1) || !keys.keyRectangles(note, upper, lower))
                continue;
            painter.setPen(QColor(160, 160, 160));
            painter.setBrush(black ? QColor(Qt::black) : QColor(Qt::white));
            const QRect key = black ? upper : QRect(QPoint(lower.left(), 0), lower.bottomRight());
            painter.drawRect(key.adjusted(0, 0, -1, 0));
        }
    }
    return picture;
}

// The frame that shows the keyboard picture, with the keyboard on it.
template <class Keyboard> Keyboard* keyboardOnPicture(QWidget* page, const char* name, int y)
{
    auto* frame = new CBgFrame(page, nullptr);
    frame->setGeometry(10, y, kKeyboardSize.width(), kKeyboardSize.height());
    auto* keyboard = new Keyboard(frame, name);
    layOut(*keyboard);
    keyboard->ensurePolished();
    frame->setBackgroundPixmap(keyboardPicture(keyboard->keys()));
    return keyboard;
}

} // namespace

QWidget* makeKeyboardsGalleryPage(GalleryMemory&)
{
    auto* page = new QWidget;
    page->resize(697, 150);

    auto* instrument = keyboardOnPicture<CKeyboard>(page, "keyboardInstrument", 10);
    instrument->receiveNoteOn(0, 60, 100);

    auto* drums = keyboardOnPicture<CDrumKeyboard>(page, "drumkeySelectKeyboard", 80);
    drums->setElementOnKeyColor(QColor(255, 102, 102));
    drums->setElementOnKeyColorAlpha(255);
    QEvent polish(QEvent::Polish); // the alpha takes effect at a polish
    QCoreApplication::sendEvent(drums, &polish);
    for (int key = 36; key <= 47; ++key)
        drums->setElementOnOff(key - drums->drumKeyMin(), true);
    return page;
}

} // namespace Widgets_vst_kelta_keltb
