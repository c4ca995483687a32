/*
 * Paints a mixer strip's select button with its label, edit flag and note lamp, and turns presses
 * and clicks into selectRequested(). setNoteOn() counts held notes under m_noteLock: the first
 * lights the lamp, and the end of the last starts a timer whose callback, slotSetNoteOn(), puts it
 * out. Starting and stopping that timer is passed on to the object's own thread when
 * mainThreadRunning() says no, so notes may be reported from elsewhere.
 */
#include "addons/maineditor/mixer/CMixerPartSelect.h"

#include "widgets/binding/DevicePixels.h"

#include "addons/maineditor/mixer/ClickCatcher.h"
#include "addons/maineditor/mixer/MixerPictures.h"

#include "framework/utilities/GuiThread.h"
#include "framework/utilities/HueConversion.h"

#include <QMutexLocker>
#include <QPainter>

#include <utility>

namespace {

const QString FileEditFlagPixmap = QStringLiteral(":/img/mixer/srdn_led_editflag_f_s.png");
const QString VoiceEditFlagPixmap = QStringLiteral(":/img/mixer/srdn_led_editflag_v_s.png");
const QString MidiNotePixmap = QStringLiteral(":/img/mixer/srdn_led_midi.png");

// The click area's button covers its bottom rows.
constexpr int ClickAreaRows = 22;

// What the button selects, as the strip's label names it: a part by its
// number, the common row ("G"), the voice ("V") or the audio input ("AD").
QString selectName(const QString& label)
{
    // Only the success flag of toInt() is used; the label itself goes into the name, so "7" gives
    // "Part 7". A label that matches nothing is returned as it is.
    bool number = false;
    label.toInt(&number);
    if (number)
        return QStringLiteral("Part ") + label;
    if (label == QLatin1String("G"))
        return QStringLiteral("Common");
    if (label == QLatin1String("V"))
        return QStringLiteral("Voice");
    if (label == QLatin1String("AD"))
        return QStringLiteral("Audio Input");
    return label;
}

} // namespace

CMixerPartSelect::CMixerPartSelect(QWidget* parent, QWidget* clickArea, const QString& label,
                                   const QString& picturePath, int x, int y)
    : CRadioButton_vst_kelta_keltb(parent), m_label(label),
      m_buttonPicture(MainEditor_vst_kelta_keltb::MixerPictures::picture(picturePath)),
      m_midiPicture(MainEditor_vst_kelta_keltb::MixerPictures::picture(MidiNotePixmap)),
      m_noteOffTimer(
          std::make_unique<MainEditor_vst_kelta_keltb::QtNoteOffTimer>([this] { slotSetNoteOn(); }))
{
    setOnTrigger(buttonPush);
    // The button is half as high as its picture, which holds two images; compareMode() shows it as
    // two sub-images.
    setGeometry(x, y, Widgets_vst_kelta_keltb::logicalSize(m_buttonPicture).width(),
                Widgets_vst_kelta_keltb::logicalSize(m_buttonPicture).height() / 2);
    setAccessibleName(selectName(label));
    // Without a click area only the button itself reacts. With one of 100 rows, the catcher covers
    // rows 78 to 99, and lower() puts it beneath its siblings so that they get the mouse first.
    if (clickArea != nullptr) {
        auto* area = new ClickCatcher(clickArea);
        area->setAccessibleName(accessibleName());
        area->setGeometry(0, clickArea->height() - ClickAreaRows, clickArea->width(), ClickAreaRows);
        area->lower();
        connect(area, &QAbstractButton::clicked, this, &QAbstractButton::click);
        connect(area, &QAbstractButton::clicked, this, [this] { setFocus(); });
    }
    connect(this, &CMixerPartSelect::updateNoteState, this, &CMixerPartSelect::slotNoteStateUpdate);
    // Gives one request per click. A button already checked asks at the press and remembers it, so
    // the click that follows stays silent; an unchecked one asks at the click, once it has become
    // checked.
    connect(this, &QAbstractButton::pressed, this, [this] {
        m_selectedAtPress = isChecked();
        if (m_selectedAtPress)
            emit selectRequested();
    });
    connect(this, &QAbstractButton::clicked, this, [this] {
        // The exchange also resets the flag, so a later click is not silenced by an old press.
        if (!std::exchange(m_selectedAtPress, false) && isChecked())
            emit selectRequested();
    });
}

CMixerPartSelect::~CMixerPartSelect() = default;

void CMixerPartSelect::setEditFlagType(int type)
{
    switch (type) {
    case FileEditFlag:
        m_editFlagPicture = MainEditor_vst_kelta_keltb::MixerPictures::picture(FileEditFlagPixmap);
        break;
    case VoiceEditFlag:
        m_editFlagPicture = MainEditor_vst_kelta_keltb::MixerPictures::picture(VoiceEditFlagPixmap);
        break;
    // Any other type drops the picture, and paintEvent() then draws no flag even while m_editFlag
    // is set.
    default: m_editFlagPicture = QPixmap(); break;
    }
}

void CMixerPartSelect::setEditFlag(bool flag)
{
    m_editFlag = flag;
    update();
}

int CMixerPartSelect::noteCount() const
{
    QMutexLocker lock(&m_noteLock);
    return m_noteCount;
}

// Destroys the previous timer. The new one must not be null, since starting and stopping use it
// unchecked.
void CMixerPartSelect::setNoteOffTimer(std::unique_ptr<MainEditor_vst_kelta_keltb::NoteOffTimer> timer)
{
    m_noteOffTimer = std::move(timer);
}

// For on, on, off, off the count goes 1, 2, 1, 0, and only the last step starts the timer. A
// surplus off leaves the count at 0 and starts the timer again.
void CMixerPartSelect::setNoteOn(bool on)
{
    QMutexLocker lock(&m_noteLock);
    if (on) {
        if (m_noteCount <= 0) {
            m_noteCount = 1;
            // The lamp may still be lit from a note that has just ended; exchange() then returns
            // true and no second signal is sent.
            if (!m_lit.exchange(true))
                emit updateNoteState();
        } else {
            ++m_noteCount;
        }
        noteOffTimerStop();
    } else if (m_noteCount > 1) {
        --m_noteCount;
        noteOffTimerStop();
    } else {
        m_noteCount = 0;
        noteOffTimerStart();
    }
}

void CMixerPartSelect::noteStatusClear()
{
    QMutexLocker lock(&m_noteLock);
    m_noteCount = 0;
    m_lit = false;
}

void CMixerPartSelect::slotSetNoteOn()
{
    {
        // The inner block releases the lock before the repaint is requested.
        QMutexLocker lock(&m_noteLock);
        m_lit = false;
    }
    update();
}

void CMixerPartSelect::noteOffTimerStart()
{
    if (!NS_Utilities_vst_kelta_keltb::mainThreadRunning()) {
        // The queued call runs in this object's thread and is dropped if the object is destroyed
        // first. Calls posted from one thread keep their order, so a start followed by a stop
        // still ends stopped.
        QMetaObject::invokeMethod(this, [this] { noteOffTimerStart(); }, Qt::QueuedConnection);
        return;
    }
    m_noteOffTimer->stop();
    m_noteOffTimer->start();
}

void CMixerPartSelect::noteOffTimerStop()
{
    if (!NS_Utilities_vst_kelta_keltb::mainThreadRunning()) {
        QMetaObject::invokeMethod(this, [this] { noteOffTimerStop(); }, Qt::QueuedConnection);
        return;
    }
    m_noteOffTimer->stop();
}

void CMixerPartSelect::compareMode(bool on)
{
    // Repeated calls with the same mode cost neither a new picture nor a repaint.
    if (on == m_compareLook)
        return;
    m_compareLook = on;
    setnSubImages(on ? 2 : 0);
    setCombinedImage(on ? m_buttonPicture : QPixmap());
    updateErasePixmap();
    update();
}

void CMixerPartSelect::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so the label, flag and lamp lie on top of its picture.
    CRadioButton_vst_kelta_keltb::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(QColor(255, 255, 255, 255));
    // The rectangle is two pixels narrower than the button, which moves the centred label one
    // pixel to the left.
    painter.drawText(QRect(0, 0, width() - 2, height()), Qt::AlignCenter, m_label);
    const int hue = colorConversionHue();
    // The flag sits one pixel from the top and right edges: on a button 40 wide, a flag 8 wide
    // starts at x = 31 and leaves column 39 free.
    if (m_editFlag && !m_editFlagPicture.isNull())
        painter.drawPixmap(width() - 1 - Widgets_vst_kelta_keltb::logicalSize(m_editFlagPicture).width(), 1,
                           NS_Utilities_vst_kelta_keltb::createConversionPixmap(m_editFlagPicture, hue));
    // m_lit is read atomically, so painting does not have to wait for m_noteLock.
    if (m_lit.load())
        painter.drawPixmap(2, (height() - Widgets_vst_kelta_keltb::logicalSize(m_midiPicture).height()) / 2,
                           NS_Utilities_vst_kelta_keltb::createConversionPixmap(m_midiPicture, hue));
}
