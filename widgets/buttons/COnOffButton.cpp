/*
 * Keeps a picture button's checked state, its parameter and its drawn picture in step. A parameter
 * change reaches showValue, and applyState then sets the checked state inside a silence scope. A
 * user's toggle runs handleStateChanged, which writes to the bound parameter, or else to the
 * selection object, while m_silent is 0. The mouse handlers hold m_pressed during a press and
 * shortly after, and staticPixmap picks the picture from it and the button's state. The pictures
 * live in m_pictures, which reloadImage fills from the strip and polish may swap for a shared set.
 */
#include "widgets/buttons/COnOffButton.h"

#include "widgets/binding/DevicePixels.h"

#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/TMemSilentHelper.h"
#include "framework/utilities/GuiThread.h"
#include "framework/utilities/HueConversion.h"
#include "widgets/binding/FilmStrip.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

using namespace MemAPI_vst_kelta_keltb;
using Widgets_vst_kelta_keltb::canvasFor;
using Widgets_vst_kelta_keltb::FilmStrip;
using Widgets_vst_kelta_keltb::ValueUpdate;

namespace {

constexpr int kClickDelayMs = 100;

} // namespace

COnOffButton_vst_kelta_keltb::COnOffButton_vst_kelta_keltb(QWidget* parent, const char* name)
    : DoubleBuffered<QPushButton>(parent),
      m_pictures(std::make_shared<COnOffButton_PD>(QString::fromLatin1(name))),
      m_binding(*this, *this, [this](const ValueUpdate& update) { showValue(update); })
{
    setObjectName(QString::fromLatin1(name));
    setFocusPolicy(Qt::StrongFocus);
    setCheckable(true);
    setNumDefaultKind(0);
    connect(this, &QAbstractButton::toggled, this, &COnOffButton_vst_kelta_keltb::handleStateChanged);
}

COnOffButton_vst_kelta_keltb::~COnOffButton_vst_kelta_keltb() = default;

int COnOffButton_vst_kelta_keltb::onValue() const
{
    // A clip value of 4 makes 3 the on value; a clip value of 0 makes it 1, the plain two-state
    // case.
    return boolClipValue() != 0 ? boolClipValue() - 1 : 1;
}

int COnOffButton_vst_kelta_keltb::parameterValue() const
{
    if (m_selection != nullptr && !m_binding.isBound())
        return m_selection->getValue();
    return m_binding.value();
}

void COnOffButton_vst_kelta_keltb::showValue(const ValueUpdate& update)
{
    // The != acts as an exclusive or: with inverted logic, value 1 against an on value of 1 gives
    // unchecked.
    const bool checked = (update.value == onValue()) != invertedLogic();
    applyState(update.operation, checked, update.extra != 0);
}

void COnOffButton_vst_kelta_keltb::setNonBoolValue(int value)
{
    applyState(-1, (value == onValue()) != invertedLogic(), false);
}

void COnOffButton_vst_kelta_keltb::applyState(int operation, bool checked, bool force)
{
    // This must precede setChecked and live to the end of the call: setChecked emits toggled,
    // which runs handleStateChanged at once, and that reads m_silent. An unchanged state emits
    // nothing, so only force rebuilds the picture then.
    const TMemSilentHelper silence(m_silent, operation);
    if (isChecked() != checked)
        setChecked(checked);
    if (force)
        updateErasePixmap();
}

void COnOffButton_vst_kelta_keltb::setSelectionObject(CSimpleNotifier* notifier)
{
    if (m_selection == notifier)
        return;
    m_selection = notifier;
    // Forced, since a button already in the right state would otherwise keep its old picture. A
    // null notifier leaves the checked state as it was.
    if (notifier != nullptr && !m_binding.isBound())
        applyState(kProcessModelChanged, (notifier->getValue() == onValue()) != invertedLogic(), true);
}

bool COnOffButton_vst_kelta_keltb::changesAtPush() const
{
    // The trigger for the coming state counts: a checked button can only go off, so its off
    // trigger decides.
    return isChecked() ? offStateTrigger() == buttonPush : onStateTrigger() == buttonPush;
}

void COnOffButton_vst_kelta_keltb::handleStateChanged(bool checked)
{
    if (!NS_Utilities_vst_kelta_keltb::mainThreadRunning())
        return;
    int value = checked ? onValue() : 0;
    if (invertedLogic())
        value = checked ? 0 : onValue();
    // With a clip value of 4, checked gives 3 and unchecked gives 0. For a choice button that 0 is
    // not its own off value but another value of the parameter, so it is not written.
    const bool choiceSwitchedOff = isChoice() && !checked && value == 0;
    if (m_memapi != nullptr && m_silent == 0 && !choiceSwitchedOff) {
        if (m_binding.isBound()) {
            m_binding.write(value);
            if (onStateTrigger() == buttonPush || offStateTrigger() == buttonPush) {
                const int written = m_binding.value();
                if (written != value)
                    setChecked(written != 0);
            }
        } else if (m_selection != nullptr) {
            m_selection->setValue(value);
        }
    }
    updateErasePixmap();
    update();
}

void COnOffButton_vst_kelta_keltb::setDisabledUI(bool disabled)
{
    MemAPI_vst_kelta_keltb::TMemProxy::setDisabledUI(disabled);
    updateErasePixmap();
}

QPixmap COnOffButton_vst_kelta_keltb::staticPixmap() const
{
    const COnOffButton_PD& pictures = *m_pictures;
    // The checks run in order of precedence: a blinking button that is not pressed shows its phase
    // even while disabled. Without a memory API the phase stays false, which gives the off
    // picture.
    if (!m_pressed && blinkingMode()) {
        bool phase = false;
        if (m_memapi != nullptr)
            m_memapi->MAPI_blinkingTimer(&phase);
        return phase ? pictures.onPicture : pictures.offPicture;
    }
    if (!isEnabled() && !pictures.disabledPicture.isNull())
        return pictures.disabledPicture;
    // Each != flips the choice: swapped pictures and a checked button give true != true, so the
    // off picture is shown.
    bool index = pictures.imagesSwapped;
    if (isCheckable()) {
        if (m_pressed && pictures.useTrackingImage)
            return pictures.trackingPicture;
        index = index != isChecked();
    } else {
        index = index != m_pressed;
    }
    return index ? pictures.onPicture : pictures.offPicture;
}

void COnOffButton_vst_kelta_keltb::repaintScreenPrimitive(QPainter& painter)
{
    painter.drawPixmap(0, 0, staticPixmap());
}

void COnOffButton_vst_kelta_keltb::showPicture(const QPixmap& picture)
{
    doubleBufferPixmap() =
        NS_Utilities_vst_kelta_keltb::createConversionPixmap(picture, colorConversionHue());
}

void COnOffButton_vst_kelta_keltb::updateErasePixmap()
{
    showPicture(staticPixmap());
}

void COnOffButton_vst_kelta_keltb::setCombinedImage(const QPixmap& strip)
{
    m_pictures->combinedImage = strip;
    // With a row count of 0 this cuts nothing and the strip is just kept, so a count set later
    // needs reloadImage or polish after it.
    reloadImage();
    updateErasePixmap();
    update();
}

void COnOffButton_vst_kelta_keltb::setCurrentImage(int column)
{
    if (column < 0 || column >= nImageCategories())
        return;
    m_currentImage = static_cast<qint16>(column);
    reloadImage();
    updateErasePixmap();
    update();
}

// A strip without categories (nImageCategories 0) is one column.
void COnOffButton_vst_kelta_keltb::reloadImage()
{
    COnOffButton_PD& pictures = *m_pictures;
    if (pictures.nSubImages == 0 || pictures.useCount > 1 || pictures.combinedImage.isNull())
        return;
    const FilmStrip strip(pictures.combinedImage, pictures.nSubImages, pictures.nImageCategories);
    // Off and on pictures are drawn on a canvas of the button's size, so they depend on size() at
    // this moment; rows 2 and up are taken as bare cells. The inner block ends the painter before
    // the pixmap is returned.
    const auto placed = [&](int row) {
        QPixmap picture = canvasFor(*this, size());
        if (!picture.isNull()) {
            QPainter painter(&picture);
            painter.drawPixmap(pictures.widgetPicDrawPoint, strip.cell(row, m_currentImage));
        }
        return picture;
    };
    pictures.offPicture = placed(0);
    pictures.onPicture = placed(1);
    if (pictures.nSubImages < 3)
        pictures.trackingPicture = pictures.imagesSwapped ? pictures.offPicture : pictures.onPicture;
    else
        pictures.trackingPicture = strip.cell(2, m_currentImage);
    pictures.disabledPicture = pictures.offPicture;
    // The disabled picture is the last row: row 3 of 4, or with hasDisableImage row 2 of 3, which
    // is then the tracking picture as well.
    if (pictures.hasDisableImage || pictures.nSubImages == 4)
        pictures.disabledPicture = strip.cell(pictures.nSubImages - 1, m_currentImage);
    // One column needs no second cut, so the strip is released; later calls return early until a
    // new strip is set.
    if (pictures.nImageCategories < 2)
        pictures.combinedImage = QPixmap();
}

void COnOffButton_vst_kelta_keltb::polish()
{
    if (m_pictures->useCount == 0 && !m_pictures->key.isEmpty()) {
        // Pictures cut from several columns depend on m_currentImage, which belongs to the single
        // button, so only one-column sets are shared.
        if (nImageCategories() == 1) {
            for (QWidget* ancestor = parentWidget(); ancestor != nullptr;
                 ancestor = ancestor->parentWidget()) {
                if (auto* cache = dynamic_cast<TCacheServer*>(ancestor)) {
                    m_sharedPictures = true;
                    // From here on the properties are those of the set the cache returned, so a
                    // setter also affects the other buttons holding it. The static cast relies on
                    // the key belonging to a COnOffButton_PD.
                    m_pictures =
                        std::static_pointer_cast<COnOffButton_PD>(cache->insert(m_pictures->key, m_pictures));
                    reloadImage();
                    updateErasePixmap();
                    return;
                }
            }
        }
        m_pictures->key.clear();
    }
    reloadImage();
    updateErasePixmap();
}

bool COnOffButton_vst_kelta_keltb::setClicked(bool pressed)
{
    return std::exchange(m_pressed, pressed);
}

void COnOffButton_vst_kelta_keltb::disconnectAutomaticObserver()
{
    disconnect(this, &QAbstractButton::toggled, this, &COnOffButton_vst_kelta_keltb::handleStateChanged);
}

bool COnOffButton_vst_kelta_keltb::isUseMacOffset() const
{
    return size() != staticPixmap().size();
}

QPoint COnOffButton_vst_kelta_keltb::pointerPoint(const QPoint& position) const
{
    return isUseMacOffset() ? position - QPoint(1, 3) : position;
}

QRect COnOffButton_vst_kelta_keltb::judgeRect() const
{
    // A picture of another size than the button limits the hit area to where it is drawn.
    const QPixmap picture = staticPixmap();
    if (picture.isNull() || picture.size() == size())
        return rect();
    return {widgetPicDrawPoint(), picture.size()};
}

bool COnOffButton_vst_kelta_keltb::hitButton(const QPoint& position) const
{
    // A choice button whose value is current refuses the hit, for example clip value 4 with the
    // parameter at 3.
    if (isChoice() && m_memapi != nullptr && parameterValue() == boolClipValue() - 1)
        return false;
    return QPushButton::hitButton(position);
}

void COnOffButton_vst_kelta_keltb::keyPressEvent(QKeyEvent* event)
{
    // Enter on the number pad carries the keypad modifier, so that one is masked out.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        isEnabled()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void COnOffButton_vst_kelta_keltb::mousePressEvent(QMouseEvent* event)
{
    if (!judgeRect().contains(pointerPoint(event->position().toPoint()))) {
        event->ignore();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        if (m_pressed) {
            if (nSubImages() == 2)
                showPicture(uncheckedPicture());
            m_pressed = false;
            update();
        }
        return;
    }
    // m_pressed also stays set while the click delay runs, so a second press within those 100 ms
    // is dropped.
    if (disabledUI() || m_pressed)
        return;
    m_pressed = true;
    // The base class clicks at a release, so a push that must switch at once is followed by a
    // made-up release, sent straight to the base past this class's own handler and its delay.
    // m_pressed is cleared first, or the toggle would draw the tracking picture.
    if (changesAtPush()) {
        m_pressed = false;
        updateErasePixmap();
        update();
        QPushButton::mousePressEvent(event);
        QMouseEvent release(QEvent::MouseButtonRelease, event->position(), event->globalPosition(),
                            event->button(), Qt::NoButton, event->modifiers());
        QPushButton::mouseReleaseEvent(&release);
        return;
    }
    QPushButton::mousePressEvent(event);
    updateErasePixmap();
    update();
}

void COnOffButton_vst_kelta_keltb::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed || onStateTrigger() != buttonRelease || offStateTrigger() != buttonRelease)
        return;
    if (nSubImages() == 2) {
        const bool inside = judgeRect().contains(pointerPoint(event->position().toPoint()));
        showPicture(inside ? checkedPicture() : uncheckedPicture());
    }
    update();
}

void COnOffButton_vst_kelta_keltb::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The event is not passed on, so the base class makes no click; setDown tells it that the
    // press is over.
    if (!judgeRect().contains(pointerPoint(event->position().toPoint()))) {
        m_pressed = false;
        setDown(false);
        updateErasePixmap();
        update();
        return;
    }
    if (!disabledUI() && !m_pictures->trackingPicture.isNull()) {
        if (changesAtPush()) {
            m_pressed = false;
            updateErasePixmap();
            update();
        } else {
            if (m_clickDelay == nullptr) {
                m_clickDelay = new QTimer(this);
                m_clickDelay->setSingleShot(true);
                connect(m_clickDelay, &QTimer::timeout, this, &COnOffButton_vst_kelta_keltb::clickDelayDone);
            }
            // m_pressed stays set until the timer ends, so the toggle made by the base release
            // below still draws the tracking picture where that is in use.
            m_clickDelay->start(kClickDelayMs);
        }
    } else {
        m_pressed = false;
    }
    QPushButton::mouseReleaseEvent(event);
    updateErasePixmap();
}

void COnOffButton_vst_kelta_keltb::clickDelayDone()
{
    m_pressed = false;
    updateErasePixmap();
    update();
}

void COnOffButton_vst_kelta_keltb::enterEvent(QEnterEvent* event)
{
    QPushButton::enterEvent(event);
    showInformation();
}

void COnOffButton_vst_kelta_keltb::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    hideInformation();
}

void COnOffButton_vst_kelta_keltb::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    // This event also comes when a parent is enabled or disabled, and staticPixmap depends on
    // isEnabled().
    if (event->type() == QEvent::EnabledChange) {
        updateErasePixmap();
        update();
    }
}
