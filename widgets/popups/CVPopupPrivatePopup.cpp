/*
 * Draws and runs the list window as a drum, with an optional column of categories: the current
 * item stays in one fixed row and the others move past it. initialize() must run before each
 * showing; it builds the rows and calls layOut(). Input does not move m_current itself: choose()
 * and categoryChange() ask the popup to set the value, and select() moves the drum when the popup
 * reports it. m_hover, m_press and m_arrowLook share one set of codes for rows, categories and
 * arrows, and decide what a click does and how things are coloured. Hiding the window ends in the
 * popup's popupClose().
 */
#include "widgets/popups/CVPopupPrivatePopup.h"

#include "widgets/binding/DevicePixels.h"

#include "widgets/binding/AssignedAddress.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/popups/CVPopupPrivateSpin.h"
#include "widgets/popups/ValueLabels.h"

#include "framework/memapi/ParamInfoRecords.h"
#include "framework/utilities/TextTrim.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>
#include <QWheelEvent>

using namespace MemAPI_vst_kelta_keltb;
using Widgets_vst_kelta_keltb::DrumRows;
using Widgets_vst_kelta_keltb::ValueUpdate;

namespace {

// The colours of one row: its pen and, when valid, its fill.
struct RowColours {
    QColor pen;
    QColor fill;
};

} // namespace

// The binding's value callback does nothing, as values reach the list through the popup's select()
// calls. Mouse tracking makes move events come with no button held, which the hover rows and the
// arrow scrolling depend on.
CVPopupPrivatePopup_vst_kelta_keltb::CVPopupPrivatePopup_vst_kelta_keltb(CVPopup_vst_kelta_keltb* popup)
    : DoubleBuffered<QWidget>(popup, Qt::Popup), m_popup(popup),
      m_binding(*this, *this, [](const ValueUpdate&) {})
{
    setFocusPolicy(popup->focusPolicy());
    setMouseTracking(true);
    m_binding.setCopyRule([this](QDataStream& stream) { copyRecords(stream); });
}

CVPopupPrivatePopup_vst_kelta_keltb::~CVPopupPrivatePopup_vst_kelta_keltb() = default;

// The window's own record, then the popup's undo list.
void CVPopupPrivatePopup_vst_kelta_keltb::copyRecords(QDataStream& stream)
{
    TParamInfoWriter(*this, m_binding.value(), &stream, -1);
    if (m_popup != nullptr)
        m_popup->writeUndoRecords(stream);
}

void CVPopupPrivatePopup_vst_kelta_keltb::assignServer(IMemAPI* memapi, short serverChannel,
                                                       const IMemAPI::TSingleAddress& single,
                                                       const IMemAPI::TCompleteAddress& complete)
{
    Widgets_vst_kelta_keltb::assignAddress(*this, *this, memapi, serverChannel, single, complete);
}

void CVPopupPrivatePopup_vst_kelta_keltb::initialize(const QStringList& items, int current,
                                                     CVPopupPrivateSpin* spin, bool openFromSpin,
                                                     bool containsSelectRect)
{
    // The window is kept between openings, so the state of the last one, timers included, is reset
    // here before the popup is read.
    m_spin = spin;
    m_current = current;
    m_hover = m_press = m_arrowLook = kNone;
    m_openFromSpin = openFromSpin;
    m_direction = noDirection;
    m_linePhase = false;
    killTimer(m_flashTimer);
    killTimer(m_scrollTimer);
    if (m_popup == nullptr)
        return;
    const CVPopup_vst_kelta_keltb& popup = *m_popup;
    m_spacing = popup.m_popupItemVSpacer;
    m_rowHeight = popup.m_selectRect.height();
    const int itemWidth = popup.m_selectRect.width();
    const auto trimmed = [&](const QString& text, int width) {
        return popup.m_trim ? NS_Utilities_vst_kelta_keltb::trimText(this, font(), text, width,
                                                                     popup.m_trimLabel, popup.m_trimAlignment)
                            : text;
    };
    m_items.clear();
    m_categories.clear();
    m_groupOf.clear();
    if (popup.m_categorySplit.isEmpty()) {
        for (const QString& item : items)
            m_items.append(trimmed(item, itemWidth - popup.m_textOffset.x()));
    } else {
        // m_groupOf gives the category index for an item index. Without a split text it stays
        // empty, so code that indexes it must first know that there are categories.
        const auto groups = Widgets_vst_kelta_keltb::CategoryGroups::of(items, popup.m_categorySplit);
        for (const QString& item : groups.items)
            m_items.append(trimmed(item, itemWidth - popup.m_textOffset.x()));
        for (const QString& category : groups.categories)
            m_categories.append(trimmed(category, popup.m_categoryWidth - popup.m_categoryTextOffset.x()));
        m_groupOf = groups.groupOf;
    }
    m_rows = DrumRows::forRows(popup.m_popupItems);
    const int groups = static_cast<int>(m_categories.size());
    // With more categories than rows the column scrolls, and it starts so that the current group
    // is visible, in the last row if need be. With 13 rows and group 15, the first is 15 + 1 - 13
    // = 3 and group 15 is in row 12.
    if (m_rows.total() < groups) {
        m_visibleCategoryRows = m_rows.total();
        const int group = m_current >= 0 && m_current < count() ? m_groupOf[m_current] : 0;
        m_firstCategoryRow = group >= m_rows.total() ? group + 1 - m_rows.total() : 0;
        m_categoryOffset = 0;
    } else {
        m_visibleCategoryRows = groups;
        m_firstCategoryRow = 0;
        // Fewer categories are centred by whole rows: 4 of them in 13 rows start (13 - 4) / 2 = 4
        // rows down, the half row being lost to integer division.
        m_categoryOffset = pitch() * ((m_rows.total() - groups) / 2);
    }
    layOut(containsSelectRect);
}

// Window coordinates are screen coordinates less the screen place of the
// popup's popupGeometry; the selection row lies over its selectRect.
void CVPopupPrivatePopup_vst_kelta_keltb::layOut(bool containsSelectRect)
{
    const CVPopup_vst_kelta_keltb& popup = *m_popup;
    const QPoint window = popup.mapToGlobal(popup.m_popupGeometry.topLeft());
    const QPoint select = popup.mapToGlobal(popup.m_selectRect.topLeft()) - window;
    // Puts the row numbered m_rows.above on the selection field. With the field at y 200, a pitch
    // of 21 and 6 rows above, the top is 200 - 126 = 74; row 6 then starts at 74 + 126 = 200.
    const int top = select.y() - pitch() * m_rows.above;
    const int bottom = top - 1 + (m_rows.above + m_rows.below) * m_spacing + m_rows.total() * m_rowHeight;
    m_itemRect = QRect(QPoint(select.x(), top), QPoint(select.x() + popup.m_selectRect.width() - 1, bottom));
    // QRect corners are inclusive, hence the 1 taken off. With the items at 100, a spacer of 5 and
    // a width of 40 the column spans 55 to 94. A category width of 0 gives a rectangle of width 0,
    // and repaintScreenPrimitive() then skips the column.
    const int categoryRight = m_itemRect.left() - popup.m_categoryHSpacer - 1;
    m_categoryRect = QRect(QPoint(m_itemRect.left() - popup.m_categoryHSpacer - popup.m_categoryWidth, top),
                           QPoint(categoryRight, bottom));
    m_spinRect = QRect(popup.mapToGlobal(popup.m_spinRect.topLeft()) - window, popup.m_spinRect.size());
    // An arrow is one picture of its two stacked ones high, else one row.
    const auto above = [this](const QRect& column, const QPixmap& image) {
        const int height =
            image.isNull() ? m_rowHeight : Widgets_vst_kelta_keltb::logicalSize(image).height() / 2;
        return QRect(column.left(), column.top() - height, column.width(), height);
    };
    const auto below = [this](const QRect& column, const QPixmap& image) {
        const int height =
            image.isNull() ? m_rowHeight : Widgets_vst_kelta_keltb::logicalSize(image).height() / 2;
        return QRect(column.left(), column.bottom() + 1, column.width(), height);
    };
    // An empty rectangle contains no point and is not valid, so an arrow that is not needed is
    // neither drawn nor hit. They must be cleared because the last opening may have set them.
    m_itemUpRect = m_itemDownRect = m_categoryUpRect = m_categoryDownRect = QRect();
    if (m_rows.scrolls(count(), popup.m_loop)) {
        m_itemUpRect = above(m_itemRect, popup.m_itemUpImage);
        m_itemDownRect = below(m_itemRect, popup.m_itemDownImage);
    }
    if (m_visibleCategoryRows < m_categories.size()) {
        m_categoryUpRect = above(m_categoryRect, popup.m_categoryUpImage);
        m_categoryDownRect = below(m_categoryRect, popup.m_categoryDownImage);
    }
    setGeometry(QRect(window, popup.m_popupGeometry.size()));
    if (containsSelectRect)
        m_hover = m_rows.above;
    refreshFace();
}

void CVPopupPrivatePopup_vst_kelta_keltb::refreshFace()
{
    updateErasePixmap();
    update();
}

void CVPopupPrivatePopup_vst_kelta_keltb::killTimer(int& id)
{
    // The id is passed by reference and set to 0, the mark for no timer, so a second kill does
    // nothing and timerEvent() cannot match an old id.
    if (id != 0)
        QObject::killTimer(id);
    id = 0;
}

QRect CVPopupPrivatePopup_vst_kelta_keltb::rowRect(int r) const
{
    return {m_itemRect.left(), m_itemRect.top() + pitch() * r, m_itemRect.width(), m_rowHeight};
}

bool CVPopupPrivatePopup_vst_kelta_keltb::itemUpShown() const
{
    // Without loop the arrow goes away at the first item, where there is no step left;
    // itemDownShown() mirrors it at the last.
    return m_itemUpRect.isValid() && (m_popup->m_loop || m_current > 0);
}

bool CVPopupPrivatePopup_vst_kelta_keltb::itemDownShown() const
{
    return m_itemDownRect.isValid() && (m_popup->m_loop || m_current < count() - 1);
}

bool CVPopupPrivatePopup_vst_kelta_keltb::categoryUpShown() const
{
    return m_categoryUpRect.isValid() && m_firstCategoryRow > 0;
}

bool CVPopupPrivatePopup_vst_kelta_keltb::categoryDownShown() const
{
    return m_categoryDownRect.isValid() && m_firstCategoryRow + m_visibleCategoryRows < m_categories.size();
}

void CVPopupPrivatePopup_vst_kelta_keltb::select(int index)
{
    if (index == m_current || count() == 0)
        return;
    // Only the parity of the distance matters, and in a looped list it depends on the way round.
    // With 5 items, going from 0 to 4 is 1 step downward (0 - 4 + 5) but 4 steps upward, so the
    // direction has to be set before this runs.
    int distance = m_direction == downward ? m_current - index : index - m_current;
    if (distance < 0)
        distance += count();
    // An odd number of steps flips the striping, which drawItems() counts from the selection row.
    // So an item keeps its line colour while it moves through the drum.
    if (distance % 2 != 0)
        m_linePhase = !m_linePhase;
    m_current = index;
    // Scrolls the category column by no more than needed to show the new group. With 13 visible
    // rows from 0, group 15 makes 3 the first row.
    if (hasCategories() && m_current >= 0 && m_current < count()) {
        const int group = m_groupOf[m_current];
        if (group < m_firstCategoryRow)
            m_firstCategoryRow = group;
        else if (group >= m_firstCategoryRow + m_visibleCategoryRows)
            m_firstCategoryRow = group + 1 - m_visibleCategoryRows;
    }
    refreshFace();
}

void CVPopupPrivatePopup_vst_kelta_keltb::choose(int index, Direction direction)
{
    if (m_popup == nullptr)
        return;
    // Set before the popup is told, because popupSelected() can lead back into select(), which
    // reads it. m_current is left alone here and changes there, so the list follows the value the
    // popup really reached.
    m_direction = direction;
    m_popup->popupSelected(index);
}

void CVPopupPrivatePopup_vst_kelta_keltb::categoryChange(int group)
{
    if (m_popup == nullptr)
        return;
    // Takes the first item of the group; a group without items gives -1 and changes nothing.
    const qsizetype first = m_groupOf.indexOf(group);
    if (first >= 0)
        m_popup->popupSelected(static_cast<int>(first));
}

void CVPopupPrivatePopup_vst_kelta_keltb::stepUp()
{
    // Up means towards higher indexes, which are drawn lower down. The step wraps at the end
    // whatever the loop property says; the arrow and wheel paths do their own tests.
    if (count() > 0)
        choose(m_current + 1 < count() ? m_current + 1 : 0, upward);
}

void CVPopupPrivatePopup_vst_kelta_keltb::stepDown()
{
    if (count() > 0)
        choose(m_current > 0 ? m_current - 1 : count() - 1, downward);
}

void CVPopupPrivatePopup_vst_kelta_keltb::stepUpCategory()
{
    if (m_firstCategoryRow + m_visibleCategoryRows < m_categories.size())
        ++m_firstCategoryRow;
}

void CVPopupPrivatePopup_vst_kelta_keltb::stepDownCategory()
{
    if (m_firstCategoryRow > 0)
        --m_firstCategoryRow;
}

void CVPopupPrivatePopup_vst_kelta_keltb::focusChange(const QPoint& point)
{
    int hover = kNone;
    // The spin is tested first, so that where it overlaps another area no row lights up under it.
    if (m_spinRect.contains(point)) {
        hover = kNone;
    } else if (m_itemRect.contains(point)) {
        // The pitch is the distance between row tops, gap included. With rows of 20 and a pitch of
        // 21, a point 41 below the top gives row 1 with remainder 20, which is in the gap and hits
        // nothing. Rows the drum leaves blank are excluded too.
        const int d = point.y() - m_itemRect.top();
        const int row = d / pitch();
        if (d % pitch() < m_rowHeight && count() > 0 &&
            row >= m_rows.firstDrawn(m_current, count(), m_popup->m_loop) &&
            row <= m_rows.lastDrawn(m_current, count(), m_popup->m_loop))
            hover = row;
    } else if (m_categoryRect.contains(point)) {
        // Testing d >= 0 is needed as division truncates towards zero: 5 pixels above the first
        // category, -5 / 21 is 0 and would hit it.
        const int d = point.y() - m_categoryRect.top() - m_categoryOffset;
        if (d >= 0 && d % pitch() < m_rowHeight && d / pitch() < m_visibleCategoryRows)
            hover = categoryRow(d / pitch());
    } else if (m_itemUpRect.contains(point)) {
        hover = itemUpShown() ? kItemUp : kNone;
    } else if (m_itemDownRect.contains(point)) {
        hover = itemDownShown() ? kItemDown : kNone;
    } else if (m_categoryUpRect.contains(point)) {
        hover = categoryUpShown() ? kCategoryUp : kNone;
    } else if (m_categoryDownRect.contains(point)) {
        hover = categoryDownShown() ? kCategoryDown : kNone;
    }
    if (hover != m_hover) {
        m_hover = hover;
        refreshFace();
    }
}

void CVPopupPrivatePopup_vst_kelta_keltb::focusRemove()
{
    if (m_hover == kNone)
        return;
    m_hover = kNone;
    refreshFace();
}

int CVPopupPrivatePopup_vst_kelta_keltb::lookFor(int hover) const
{
    switch (hover) {
    case kCategoryDown:
        return categoryDownShown() ? kCategoryDown : kNone;
    case kCategoryUp:
        return categoryUpShown() ? kCategoryUp : kNone;
    case kItemDown:
        return itemDownShown() ? kItemDown : kNone;
    case kItemUp:
        return itemUpShown() ? kItemUp : kNone;
    default:
        return kNone;
    }
}

void CVPopupPrivatePopup_vst_kelta_keltb::startScroll()
{
    // The caller must have stopped an earlier timer, since its id is overwritten here. The first
    // tick comes after kFirstScrollMs; timerEvent() then changes to kScrollMs.
    m_firstStep = true;
    m_scrollInterval = kFirstScrollMs;
    m_scrollTimer = startTimer(kFirstScrollMs);
}

void CVPopupPrivatePopup_vst_kelta_keltb::stopScroll()
{
    killTimer(m_scrollTimer);
}

void CVPopupPrivatePopup_vst_kelta_keltb::mouseMoveEvent(QMouseEvent* event)
{
    // A press that opened the list from the spin goes on as a drag of the spin, although the list
    // window now receives the mouse. The position is mapped anew, as the event holds it in this
    // window's coordinates.
    if (m_spin != nullptr && m_openFromSpin && (event->buttons() & Qt::LeftButton)) {
        QMouseEvent moved(event->type(), m_spin->mapFromGlobal(event->globalPosition()),
                          event->globalPosition(), event->button(), event->buttons(), event->modifiers());
        m_spin->handleMouseMove(&moved);
        return;
    }
    m_openFromSpin = false;
    const int hover = m_hover;
    focusChange(event->position().toPoint());
    if (hover != m_hover) {
        // Resting on an arrow is enough to scroll, no press is needed. Moving off it gives kNone
        // and stops the timer.
        const int look = lookFor(m_hover);
        if (look != m_arrowLook) {
            m_arrowLook = look;
            refreshFace();
            stopScroll();
            if (look != kNone)
                startScroll();
        }
    }
    QWidget::mouseMoveEvent(event);
}

void CVPopupPrivatePopup_vst_kelta_keltb::mousePressEvent(QMouseEvent* event)
{
    // Hover is brought up to date first, because m_press is copied from it: a press with no move
    // before it must still hit the right row.
    focusChange(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        m_openFromSpin = false;
        m_press = m_hover;
    }
    QWidget::mousePressEvent(event);
}

void CVPopupPrivatePopup_vst_kelta_keltb::mouseReleaseEvent(QMouseEvent* event)
{
    // For a release, buttons() no longer includes the button that went up, so button() is tested
    // as well; otherwise the spin would miss the end of its own press.
    if (m_spin != nullptr && m_openFromSpin &&
        ((event->buttons() & Qt::LeftButton) || event->button() == Qt::LeftButton)) {
        QMouseEvent released(event->type(), m_spin->mapFromGlobal(event->globalPosition()),
                             event->globalPosition(), event->button(), event->buttons(), event->modifiers());
        m_spin->handleMouseRelease(&released);
        if (event->button() == Qt::LeftButton)
            m_openFromSpin = false;
        return;
    }
    m_openFromSpin = false;
    if (m_popup != nullptr) {
        focusChange(event->position().toPoint());
        // A click counts only when it goes down and up on the same target. Right after opening
        // m_press is kNone, so releasing the press that opened the list chooses nothing.
        if (event->button() == Qt::LeftButton && m_hover == m_press && m_press != kNone) {
            if (m_press <= categoryRow(0)) {
                // categoryRow() counts downwards, so the difference gives the row in the column;
                // adding the first visible category gives the group. The list stays open, unlike
                // after a click on an item.
                categoryChange(m_firstCategoryRow + categoryRow(0) - m_press);
            } else if (m_press >= 0 && count() > 0) {
                // With 10 items, 6 rows above and item 0 current, row 5 gives 0 - 6 + 5 = -1,
                // which wraps to item 9.
                int index = m_current - m_rows.above + m_press;
                if (index < 0)
                    index += count();
                else if (index >= count())
                    index -= count();
                const QPointer<CVPopup_vst_kelta_keltb> popup = m_popup;
                // Closing comes first: it returns the spin and drops the values saved for Escape,
                // so the choice made next is final.
                popup->popupClose();
                popup->popupSelected(index);
            }
        }
    }
    m_press = kNone;
    refreshFace();
    QWidget::mouseReleaseEvent(event);
}

void CVPopupPrivatePopup_vst_kelta_keltb::timerEvent(QTimerEvent* event)
{
    // The flash runs once: it ends the pressed look that the wheel gave an arrow, unless that
    // arrow is being held down.
    if (event->timerId() == m_flashTimer && m_flashTimer != 0) {
        killTimer(m_flashTimer);
        if (m_press != m_arrowLook) {
            m_arrowLook = kNone;
            refreshFace();
        }
    } else if (event->timerId() == m_scrollTimer && m_scrollTimer != 0) {
        if (m_scrollInterval != kScrollMs) {
            killTimer(m_scrollTimer);
            m_scrollInterval = kScrollMs;
            m_scrollTimer = startTimer(kScrollMs);
        }
        repeatOperation();
    } else {
        QWidget::timerEvent(event);
    }
}

// A run of steps while the pointer rests on an arrow is one undo step; only
// the first step of a run wraps a looped list.
void CVPopupPrivatePopup_vst_kelta_keltb::repeatOperation()
{
    if (m_popup == nullptr)
        return;
    // With 10 items and loop on, a run begun at item 9 wraps to 0 and goes on to 9, where it ends;
    // a run begun at 8 ends at 9 too.
    const bool wrap = m_popup->m_loop && m_firstStep;
    if (m_firstStep)
        m_popup->beginGesture();
    switch (m_hover) {
    case kCategoryDown:
        stepUpCategory();
        break;
    case kCategoryUp:
        stepDownCategory();
        break;
    case kItemDown:
        if (count() > 0 && (wrap || m_current < count() - 1))
            choose(m_current + 1 < count() ? m_current + 1 : 0, upward);
        else
            m_arrowLook = kNone;
        break;
    case kItemUp:
        if (count() > 0 && (wrap || m_current > 0))
            choose(m_current > 0 ? m_current - 1 : count() - 1, downward);
        else
            m_arrowLook = kNone;
        break;
    default:
        break;
    }
    if (m_firstStep) {
        m_firstStep = false;
        if (m_popup != nullptr)
            m_popup->endGesture();
    }
    refreshFace();
}

void CVPopupPrivatePopup_vst_kelta_keltb::clickOperation()
{
    if (m_arrowLook != m_press)
        m_arrowLook = kNone;
    refreshFace();
}

void CVPopupPrivatePopup_vst_kelta_keltb::wheelEvent(QWheelEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (m_spinRect.contains(at)) {
        QWidget::wheelEvent(event);
        return;
    }
    const int delta = event->angleDelta().y();
    // A negative delta, a turn towards the user, means the next item, except that with a memory
    // API in a mode other than 1 or 3 the sense is reversed.
    bool next = delta < 0;
    if (m_memapi != nullptr) {
        const int mode = m_memapi->MAPI_incDecMode();
        next = mode == 1 || mode == 3 ? delta < 0 : delta >= 0;
    }
    const bool loop = m_popup != nullptr && m_popup->m_loop;
    if (m_itemRect.contains(at) || m_itemUpRect.contains(at) || m_itemDownRect.contains(at)) {
        const int before = m_current;
        if (!next && count() > 0 && (loop || m_current > 0)) {
            choose(m_current > 0 ? m_current - 1 : count() - 1, downward);
            m_arrowLook = kItemUp;
        } else if (next && count() > 0 && (loop || m_current < count() - 1)) {
            choose(m_current + 1 < count() ? m_current + 1 : 0, upward);
            m_arrowLook = kItemDown;
        } else {
            m_arrowLook = kNone;
        }
        // The arrow flashes only if the step has come back through select() and moved m_current.
        // Restarting the timer keeps the arrow lit through a run of wheel steps.
        if (m_current != before) {
            refreshFace();
            killTimer(m_flashTimer);
            m_flashTimer = startTimer(kWheelFlashMs);
        }
    } else if (hasCategories() && (m_categoryRect.contains(at) || m_categoryUpRect.contains(at) ||
                                   m_categoryDownRect.contains(at))) {
        const int first = m_firstCategoryRow;
        if (next)
            stepUpCategory();
        else
            stepDownCategory();
        m_arrowLook = first == m_firstCategoryRow ? kNone : next ? kCategoryDown : kCategoryUp;
        refreshFace();
    }
    QWidget::wheelEvent(event);
}

void CVPopupPrivatePopup_vst_kelta_keltb::keyPressEvent(QKeyEvent* event)
{
    if (m_spin != nullptr)
        m_spin->handleKeyPress(event);
}

void CVPopupPrivatePopup_vst_kelta_keltb::keyReleaseEvent(QKeyEvent* event)
{
    if (m_spin != nullptr)
        m_spin->handleKeyRelease(event);
}

void CVPopupPrivatePopup_vst_kelta_keltb::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (m_spin != nullptr) {
        // Drops an earlier connection first, so gaining focus again does not add a second one. The
        // spin's editEnd hides the window only while the list has the focus.
        disconnect(m_editEnd);
        m_editEnd = connect(m_spin, &CSpinButton_vst_kelta_keltb::editEnd, this, &QWidget::hide);
    }
}

void CVPopupPrivatePopup_vst_kelta_keltb::focusOutEvent(QFocusEvent* event)
{
    disconnect(m_editEnd);
    QWidget::focusOutEvent(event);
}

void CVPopupPrivatePopup_vst_kelta_keltb::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    stopScroll();
    // The click outside that closes a Qt::Popup window arrives here as well as hide() calls, so
    // the spin is handed back and the saved values are dropped either way.
    if (m_popup != nullptr)
        m_popup->popupClose();
}

void CVPopupPrivatePopup_vst_kelta_keltb::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    if (m_popup != nullptr)
        m_popup->showInformation();
}

void CVPopupPrivatePopup_vst_kelta_keltb::leaveEvent(QEvent* event)
{
    if (m_hover != kNone) {
        m_hover = m_arrowLook = kNone;
        refreshFace();
    }
    QWidget::leaveEvent(event);
    if (m_popup != nullptr)
        m_popup->hideInformation();
}

void CVPopupPrivatePopup_vst_kelta_keltb::drawArrow(QPainter& painter, const QRect& rect,
                                                    const QPixmap& image, bool pressed)
{
    // The picture holds two looks stacked, the normal one above the pressed one. In a picture 20
    // high the pressed part starts at 10, the rectangle's height, which layOut() set to half the
    // picture.
    if (!image.isNull())
        painter.drawPixmap(rect.topLeft(), image,
                           Widgets_vst_kelta_keltb::devicePart(
                               image, QRect(0, pressed ? rect.height() : 0, rect.width(), rect.height())));
}

void CVPopupPrivatePopup_vst_kelta_keltb::repaintScreenPrimitive(QPainter& painter)
{
    if (m_popup == nullptr)
        return;
    const CVPopup_vst_kelta_keltb& popup = *m_popup;
    if (!popup.m_popupBackgroundPixmap.isNull())
        painter.drawTiledPixmap(rect(), popup.m_popupBackgroundPixmap);
    else if (popup.m_popupBackgroundColor.isValid())
        painter.fillRect(rect(), popup.m_popupBackgroundColor);
    if (hasCategories() && m_categoryRect.width() >= 1)
        drawCategories(painter);
    if (itemUpShown())
        drawArrow(painter, m_itemUpRect, popup.m_itemUpImage, m_arrowLook == kItemUp);
    if (itemDownShown())
        drawArrow(painter, m_itemDownRect, popup.m_itemDownImage, m_arrowLook == kItemDown);
    drawItems(painter);
}

namespace {

void fillRow(QPainter& painter, const QRect& row, const RowColours& colours)
{
    if (colours.fill.isValid())
        painter.fillRect(row, colours.fill);
}

void drawRowText(QPainter& painter, const QRect& row, QPoint offset, const QColor& pen,
                 Qt::Alignment alignment, const QString& text)
{
    const QRect textRect(row.topLeft() + offset, row.bottomRight());
    painter.save();
    if (pen.isValid())
        painter.setPen(pen);
    painter.setClipRect(textRect);
    painter.drawText(textRect, int(alignment | Qt::TextSingleLine), text);
    painter.restore();
}

} // namespace

void CVPopupPrivatePopup_vst_kelta_keltb::drawCategories(QPainter& painter)
{
    const CVPopup_vst_kelta_keltb& popup = *m_popup;
    if (categoryUpShown())
        drawArrow(painter, m_categoryUpRect, popup.m_categoryUpImage, m_arrowLook == kCategoryUp);
    if (categoryDownShown())
        drawArrow(painter, m_categoryDownRect, popup.m_categoryDownImage, m_arrowLook == kCategoryDown);
    const int currentGroup = m_current >= 0 && m_current < count() ? m_groupOf[m_current] : -1;
    // While a category is held pressed it takes the selection fill, so the current one gives up
    // its selection colours and two rows do not look selected at once.
    const bool pressedOnCategory = m_hover <= categoryRow(0) && m_hover == m_press;
    for (int i = 0; i < m_visibleCategoryRows; ++i) {
        const int group = m_firstCategoryRow + i;
        if (group >= m_categories.size())
            break;
        const QRect row(m_categoryRect.left(), m_categoryRect.top() + m_categoryOffset + pitch() * i,
                        m_categoryRect.width(), m_rowHeight);
        RowColours colours;
        if (m_hover == categoryRow(i)) {
            colours.pen = popup.m_focusForegroundColor;
            colours.fill = m_press == categoryRow(i) && popup.m_selectBackgroundColor.isValid()
                               ? popup.m_selectBackgroundColor
                               : popup.m_focusBackgroundColor;
        } else if (group == currentGroup && !pressedOnCategory) {
            colours = {popup.m_selectForegroundColor, popup.m_selectBackgroundColor};
        } else {
            // Stripes follow the category's index, not the screen row, so they move with the text
            // when the column scrolls.
            colours = {popup.m_popupForegroundColor,
                       group % 2 == 0 ? popup.m_evenLineColor : popup.m_oddLineColor};
        }
        fillRow(painter, row, colours);
        drawRowText(painter, row, popup.m_categoryTextOffset, colours.pen, popup.m_categoryAlignment,
                    m_categories[group]);
    }
}

void CVPopupPrivatePopup_vst_kelta_keltb::drawItems(QPainter& painter)
{
    if (count() == 0)
        return;
    const CVPopup_vst_kelta_keltb& popup = *m_popup;
    const int first = m_rows.firstDrawn(m_current, count(), popup.m_loop);
    const int last = m_rows.lastDrawn(m_current, count(), popup.m_loop);
    const int currentGroup = m_current >= 0 && m_current < count() ? m_groupOf.value(m_current, -1) : -1;
    const bool pressedOnRow = m_hover >= 0 && m_hover == m_press;
    int previousGroup = -1;
    for (int r = first; r <= last; ++r) {
        const int item = m_rows.itemAt(r, m_current, count());
        const int group = hasCategories() ? m_groupOf[item] : -1;
        const QRect row = rowRect(r);
        // A line is drawn where the category changes between two drawn rows, so none above the
        // first. With a row top of 100 and a spacing of 4, y is 97, inside the gap from 96 to 99.
        if (hasCategories() && r > first && group != previousGroup && popup.m_partitionColor.isValid()) {
            const int y = row.top() - 1 - m_spacing / 2;
            painter.save();
            painter.setPen(popup.m_partitionColor);
            painter.drawLine(row.left(), y, row.right(), y);
            painter.restore();
        }
        previousGroup = group;
        RowColours colours;
        if (r == m_hover) {
            colours.pen = popup.m_focusForegroundColor;
            colours.fill = r == m_press && popup.m_selectBackgroundColor.isValid()
                               ? popup.m_selectBackgroundColor
                               : popup.m_focusBackgroundColor;
        } else if (r == m_rows.above && !pressedOnRow) {
            colours = {popup.m_selectForegroundColor, popup.m_selectBackgroundColor};
        } else {
            // The selection row counts as even until m_linePhase flips. An item in the row below
            // it is odd; one step up brings it to the selection row while the phase turns true, so
            // it is odd still.
            const bool odd = (((r - m_rows.above) & 1) != 0) != m_linePhase;
            colours = {popup.m_popupForegroundColor, odd ? popup.m_oddLineColor : popup.m_evenLineColor};
        }
        fillRow(painter, row, colours);
        // Painted over the hover or selection fill and under the text, so an opaque colour here
        // hides that fill for rows of the current category. The pen is replaced as well, also for
        // the hovered row.
        if (hasCategories() && group == currentGroup) {
            if (popup.m_categorizeBackgroundColor.isValid())
                painter.fillRect(row, popup.m_categorizeBackgroundColor);
            if (popup.m_categorizeColor.isValid())
                painter.fillRect(QRect(row.left(), row.top(), popup.m_categorizeWidth, m_rowHeight),
                                 popup.m_categorizeColor);
            colours.pen = popup.m_categorizeForegroundColor.isValid() ? popup.m_categorizeForegroundColor
                                                                      : popup.m_selectForegroundColor;
        }
        drawRowText(painter, row, popup.m_textOffset, colours.pen, popup.m_itemAlignment, m_items[item]);
    }
}
