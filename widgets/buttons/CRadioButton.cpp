/*
 * Draws a radio button from a film strip or from single state pictures and ties it to one value of
 * a bound parameter. showValue checks the button when the parameter holds m_onValue; a toggle goes
 * through valueChange to handleStateChanged, which writes that value if the parameter has another.
 * The mouse handlers set m_pressed and m_tracking, which the drawing code reads, and m_drawRect
 * bounds both the hits and the placement of the picture. The key and focus handlers treat
 * auto-exclusive siblings as one selector, entered and left as a whole by Tab.
 */
#include "widgets/buttons/CRadioButton.h"

#include "widgets/binding/DevicePixels.h"

#include "framework/utilities/PixmapHelpers.h"
#include "widgets/binding/FilmStrip.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

using Widgets_vst_kelta_keltb::FilmStrip;
using Widgets_vst_kelta_keltb::ValueUpdate;

namespace {

// Where the pointer is compared with the picture: one pixel left, three up.
QPoint pictureOffset(const QPoint& position)
{
    return position - QPoint(1, 3);
}

} // namespace

CRadioButton_vst_kelta_keltb::CRadioButton_vst_kelta_keltb(QWidget* parent, const char* name)
    : DoubleBuffered<QRadioButton>(parent),
      m_binding(*this, *this, [this](const ValueUpdate& update) { showValue(update); })
{
    setObjectName(QString::fromLatin1(name));
    connect(this, &QAbstractButton::toggled, this, &CRadioButton_vst_kelta_keltb::valueChange);
    setFocusPolicy(Qt::StrongFocus);
    setNumDefaultKind(0);
}

CRadioButton_vst_kelta_keltb::~CRadioButton_vst_kelta_keltb() = default;

void CRadioButton_vst_kelta_keltb::showValue(const ValueUpdate& update)
{
    // The button is drawn from its state: the same state draws the same button.
    const bool shown = isChecked();
    setChecked(update.value == m_onValue);
    handleStateChanged();
    if (isChecked() != shown)
        rebuild();
}

void CRadioButton_vst_kelta_keltb::handleStateChanged(int)
{
    if (!m_binding.isBound())
        return;
    // Writing only a differing value stops a change that came from the parameter from being
    // written back. An unchecked button whose value is still current checks itself again; the
    // toggled signal this emits ends in valueChange, where the values now agree, so it goes no
    // deeper.
    if (isChecked()) {
        if (m_binding.value() != m_onValue)
            m_binding.write(m_onValue);
    } else if (m_binding.value() == m_onValue)
        setChecked(true);
}

void CRadioButton_vst_kelta_keltb::valueChange(bool on)
{
    rebuild();
    if (m_binding.isBound() && m_binding.value() != m_onValue)
        handleStateChanged();
    // Emitted only on coming on, and after the write, so a change within a group gives no signal
    // from the button that goes off.
    if (on)
        emit valueChanged(m_onValue);
}

void CRadioButton_vst_kelta_keltb::rebuild()
{
    updateErasePixmap();
    update();
}

void CRadioButton_vst_kelta_keltb::setOffState(const QPixmap& picture)
{
    m_offState = picture;
    // The off picture fixes the widget's size; the on and tracking pictures are drawn unscaled at
    // the same corner.
    setFixedSize(Widgets_vst_kelta_keltb::logicalSize(picture));
}

void CRadioButton_vst_kelta_keltb::setCombinedImage(const QPixmap& strip)
{
    m_combinedImage = strip;
    rebuild();
}

bool CRadioButton_vst_kelta_keltb::isContains(const QPoint& position) const
{
    // An empty rectangle accepts every position.
    return m_drawRect.isEmpty() || m_drawRect.contains(position);
}

void CRadioButton_vst_kelta_keltb::polish()
{
    // A rectangle set earlier is kept; otherwise the button's size at this moment is taken.
    if (m_drawRect.width() < 1 || m_drawRect.height() < 1)
        m_drawRect = rect();
    setDoubleBufferUpdate(true);
}

int CRadioButton_vst_kelta_keltb::stripRow() const
{
    // The row order depends on the count. With three or more rows, row 0 is on, row 1 off and row
    // 2 pressed; with two rows, row 0 is off and row 1 on. Fewer than two rows give -1, and the
    // caller draws nothing.
    if (m_nSubImages < 2)
        return -1;
    if (m_nSubImages >= 3)
        return m_pressed ? 2 : (isChecked() ? 0 : 1);
    if (m_pressed && m_onTrigger == buttonRelease)
        return m_tracking ? 1 : 0;
    return isChecked() ? 1 : 0;
}

void CRadioButton_vst_kelta_keltb::drawStripRow(QPainter& painter, int row) const
{
    QPixmap strip = m_combinedImage;
    // The grey copy is made anew at each draw, so m_combinedImage keeps its colours for when the
    // button is enabled again.
    if (!isEnabled())
        strip = QPixmap::fromImage(NS_Utilities_vst_kelta_keltb::applyGreyTransformation(m_combinedImage));
    const FilmStrip cells(strip, m_nSubImages);
    const QPixmap picture = cells.cell(row);
    if (picture.isNull())
        return;
    const QSize shown = Widgets_vst_kelta_keltb::logicalSize(picture);
    const int width = m_drawRect.width() < 1 ? this->width() : m_drawRect.width();
    const int height = m_drawRect.height() < 1 ? this->height() : m_drawRect.height();
    int x = m_drawRect.left();
    int y = m_drawRect.top();
    const Qt::Alignment horizontal = m_alignment & Qt::AlignHorizontal_Mask;
    // In a width of 40, a picture 20 wide moves by 10 when centred and by 20 when aligned right. A
    // picture wider than the space gets a negative offset and sticks out on the left.
    if (horizontal & Qt::AlignHCenter)
        x += (width - shown.width()) / 2;
    else if (horizontal & Qt::AlignRight)
        x += width - shown.width();
    const Qt::Alignment vertical = m_alignment & Qt::AlignVertical_Mask;
    if (vertical & Qt::AlignVCenter)
        y += (height - shown.height()) / 2;
    else if (vertical & Qt::AlignBottom)
        y += height - shown.height();
    painter.drawPixmap(x, y, picture);
}

void CRadioButton_vst_kelta_keltb::repaintScreenPrimitive(QPainter& painter)
{
    // A strip takes precedence over the single pictures, even when it has too few rows to draw.
    if (!m_combinedImage.isNull()) {
        const int row = stripRow();
        if (row >= 0)
            drawStripRow(painter, row);
        return;
    }
    const QPixmap& picture = m_pressed && !m_trackingState.isNull() ? m_trackingState
                             : isChecked()                          ? m_onState
                                                                    : m_offState;
    painter.drawPixmap(m_drawRect.topLeft(), picture);
}

void CRadioButton_vst_kelta_keltb::mousePressEvent(QMouseEvent* event)
{
    // A press while m_pressed is still set is refused as well, which includes the delay after a
    // click.
    if (!isContains(pictureOffset(event->position().toPoint())) || event->button() != Qt::LeftButton ||
        m_pressed) {
        event->ignore();
        return;
    }
    m_pressed = true;
    if (m_onTrigger == buttonRelease) {
        m_tracking = true;
        rebuild();
    } else if (!isChecked()) {
        // With the push trigger the button comes on here and not at the release; one that is
        // already on is left alone.
        setChecked(true);
        handleStateChanged();
    }
    QRadioButton::mousePressEvent(event);
}

void CRadioButton_vst_kelta_keltb::mouseMoveEvent(QMouseEvent* event)
{
    const bool inside = isContains(pictureOffset(event->position().toPoint()));
    if (!m_pressed) {
        if (!inside) {
            hideInformation();
            return;
        }
        QRadioButton::mouseMoveEvent(event);
        showInformation();
        return;
    }
    // The base class does not see moves outside the picture, so the release handler has to end
    // such a press itself.
    if (!inside) {
        rebuild();
        hideInformation();
        return;
    }
    if (m_onTrigger == buttonRelease && !isChecked())
        rebuild();
    QRadioButton::mouseMoveEvent(event);
    showInformation();
}

void CRadioButton_vst_kelta_keltb::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint position = pictureOffset(event->position().toPoint());
    // Tested before the mouse button, so a release of any button outside the picture ends the
    // press without a click.
    if (!isContains(position)) {
        m_pressed = false;
        setDown(false);
        rebuild();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    if (m_trackingState.isNull()) {
        m_pressed = false;
    } else if (m_onTrigger == buttonRelease) {
        // With a tracking picture the flag stays set until the timer ends, so the pressed look
        // outlasts a quick click.
        if (m_clickTimer == nullptr) {
            m_clickTimer = new QTimer(this);
            m_clickTimer->setSingleShot(true);
            connect(m_clickTimer, &QTimer::timeout, this, &CRadioButton_vst_kelta_keltb::clickDelayDone);
        }
        m_clickTimer->start(m_clickDelay);
    }
    if (hitButton(position))
        setFocus(Qt::OtherFocusReason);
    QRadioButton::mouseReleaseEvent(event);
}

void CRadioButton_vst_kelta_keltb::clickDelayDone()
{
    m_pressed = false;
    update();
    delete m_clickTimer;
    m_clickTimer = nullptr;
}

QList<QAbstractButton*> CRadioButton_vst_kelta_keltb::selector() const
{
    QList<QAbstractButton*> buttons;
    // A button in a QButtonGroup, or one that is not auto-exclusive, has no selector. The list
    // includes this button, and a list of one is answered as empty.
    if (!autoExclusive() || group() != nullptr || parentWidget() == nullptr)
        return buttons;
    for (QAbstractButton* button : parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (button->autoExclusive() && button->group() == nullptr)
            buttons << button;
    return buttons.size() > 1 ? buttons : QList<QAbstractButton*>{};
}

void CRadioButton_vst_kelta_keltb::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        event->ignore();
        return;
    }
    QRadioButton::keyPressEvent(event);
    // An arrow that moved the focus along the selector chooses the button
    // it moved to, also when the focus had left the chosen one.
    const bool arrow = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right ||
                       event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    // The base class has already handled the arrow, so the focus widget is where it led. A button
    // that is already checked is not clicked a second time.
    auto* reached = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (arrow && reached != nullptr && reached != this && !reached->isChecked() && selector().contains(reached))
        reached->click();
}

bool CRadioButton_vst_kelta_keltb::focusNextPrevChild(bool next)
{
    // Tab leaves the selector: its other buttons stand out of the Tab chain
    // while the focus moves on.
    QList<QAbstractButton*> others = selector();
    others.removeOne(this);
    QList<Qt::FocusPolicy> policies;
    for (QAbstractButton* button : others) {
        policies << button->focusPolicy();
        // Click focus lacks the Tab flag, so the base class's search passes these buttons by. The
        // saved policies are put back by index, whether or not the focus moved, so both lists must
        // keep the same order.
        button->setFocusPolicy(Qt::ClickFocus);
    }
    const bool moved = DoubleBuffered<QRadioButton>::focusNextPrevChild(next);
    for (qsizetype i = 0; i < others.size(); ++i)
        others[i]->setFocusPolicy(policies[i]);
    return moved;
}

void CRadioButton_vst_kelta_keltb::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        event->ignore();
        return;
    }
    QRadioButton::keyReleaseEvent(event);
}

void CRadioButton_vst_kelta_keltb::focusInEvent(QFocusEvent* event)
{
    // Tab comes into a selector at its chosen button.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        for (QAbstractButton* button : selector())
            if (button != this && button->isChecked() && !isChecked() && button->focusPolicy() & Qt::TabFocus) {
                // The chosen button receives the same reason but is checked itself, so it does not
                // pass the focus on again. The Tab flag test above leaves out buttons that
                // focusNextPrevChild has taken out of the chain.
                button->setFocus(event->reason());
                return;
            }
    // For an unchecked button this can only check it, when the parameter already holds m_onValue;
    // focus alone never writes.
    if (event->reason() != Qt::MouseFocusReason && !isChecked())
        handleStateChanged();
    // Goes straight to QWidget, because QAbstractButton's handler would take the Tab flag from the
    // exclusive siblings, and the search above needs it.
    QWidget::focusInEvent(event);
}

void CRadioButton_vst_kelta_keltb::focusOutEvent(QFocusEvent* event)
{
    // Losing the focus ends a press, so the pressed picture does not stay behind.
    m_pressed = false;
    rebuild();
    QRadioButton::focusOutEvent(event);
}

void CRadioButton_vst_kelta_keltb::enterEvent(QEnterEvent* event)
{
    if (isContains(pictureOffset(mapFromGlobal(QCursor::pos()))))
        showInformation();
    QRadioButton::enterEvent(event);
}

void CRadioButton_vst_kelta_keltb::leaveEvent(QEvent* event)
{
    QRadioButton::leaveEvent(event);
    if (!m_drawRect.isEmpty() && !m_drawRect.contains(mapFromGlobal(QCursor::pos())))
        hideInformation();
}
