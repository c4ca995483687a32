/*
 * Turns mouse, wheel, key, timer and drag events into cursor moves, folding, check toggles,
 * scrolling and calls to the owner's functions. A left press records its line and modifiers in
 * members, and the later move, release and delayed single click read them back. The cursor moves
 * through moveBefore() followed by moveAfter(); when a drag could start from the press, the second
 * half waits for the release. Code that folds a folder calls adjustLine() before it emits
 * scrollChanged and repaints. A timer id of zero stands for a timer that is not running.
 */
#include "addons/common/librarylist/CLibraryList.h"

#include "framework/utilities/InputState.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTimerEvent>
#include <QWheelEvent>

namespace {

// The timer moves one line per tick, so a drag held at an edge scrolls about ten lines a second.
constexpr int libraryListAutoScrollMs = 100;
constexpr int libraryListPageLines = 10;

// The 5 is the x at which drawFolder() paints the mark, so both must change together. A mark 11
// pixels wide answers to x 5 to 15.
bool inLibraryFolderMark(int x, int markWidth)
{
    return x >= 5 && x < 5 + markWidth;
}

// Tied in the same way to the x of 25 at which drawItem() paints the box.
bool inLibraryCheckBox(int x, int boxWidth)
{
    return x >= 25 && x < 25 + boxWidth;
}

} // namespace

void CLibraryList_vst_kelta_keltb::mousePressEvent(QMouseEvent* event)
{
    // Dropped for every button, so a right press also forgets what an earlier left press had made
    // ready to drag.
    m_dragFolder = -1;
    m_dragItems.clear();
    if (event->button() != Qt::LeftButton)
        return;
    m_pressWasSelected = false;
    const Qt::KeyboardModifiers held = NS_Utilities_vst_kelta_keltb::modifierState();
    m_shiftHeld = held.testFlag(Qt::ShiftModifier);
    m_commandHeld = held.testFlag(Qt::ControlModifier);
    const QPoint pos = event->position().toPoint();
    m_pressLine = getLine(pos);
    if (m_pressLine < 0)
        return;
    const int index = getItem(m_pressLine);
    if (index >= 0) {
        Item& item = m_items[index];
        // Taken before moveBefore() can change the selection: the delayed single click must know
        // whether the item was selected before this press, not because of it.
        m_pressWasSelected = item.selected;
        if (item.checkable && inLibraryCheckBox(pos.x(), m_checkImageWidth)) {
            item.checked = !item.checked;
            update();
            emit toggled(index, item.checked);
            // Makes the release skip both the folding and moveAfter(), so a click on the check box
            // leaves cursor and selection alone.
            m_clickConsumed = true;
            return;
        }
    }
    m_dragArmed = true;
    moveBefore(m_pressLine, m_shiftHeld, m_commandHeld);
    // Without a drag function the press can finish the move at once. Otherwise moveAfter() waits
    // for the release, because this press may still turn into a drag.
    if (dragStartFunc == nullptr) {
        moveAfter(m_pressLine, m_shiftHeld, m_commandHeld, false);
        return;
    }
    // Looked up after moveBefore(), so the test below sees the selection as this press left it.
    const int pressedItem = getItem(m_pressLine);
    const int pressedFolder = getFolder(m_pressLine);
    if (pressedItem >= 0 && m_items[pressedItem].selected) {
        m_dragItems = getSelectItemList();
        m_dragStartPos = pos;
    } else if (pressedFolder >= 0 && m_selectCount <= 0) {
        // A folder becomes draggable only while no item is selected. The first item is not set
        // here; the drag function finds the folder through m_dragFolder.
        m_dragFolder = pressedFolder;
        m_dragStartPos = pos;
    }
}

void CLibraryList_vst_kelta_keltb::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || dragStartFunc == nullptr || !m_dragArmed)
        return;
    // The distance is the sum of the x and y steps: with a start distance of 10, a move of 4
    // across and 7 down gives 11 and goes on.
    if ((event->position().toPoint() - m_dragStartPos).manhattanLength() < QApplication::startDragDistance())
        return;
    if (m_dragFolder < 0 && m_dragItems.isEmpty())
        return;
    // Disarmed before the call, so moves that arrive during or after dragStartFunc cannot start a
    // second drag from the same press.
    m_dragArmed = false;
    dragStartFunc(this);
}

void CLibraryList_vst_kelta_keltb::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (!m_clickConsumed) {
            const QPoint pos = event->position().toPoint();
            const int line = getLine(pos);
            const int folder = getFolder(line);
            // The mark folds only when press and release fall on the same line. Folding changes
            // the lines below the folder, so m_pressLine still names it for moveAfter() further
            // down.
            if (line == m_pressLine && folder >= 0 && inLibraryFolderMark(pos.x(), m_folderImageWidth)) {
                toggleFolder(folder);
                adjustLine();
                emit scrollChanged();
                update();
            }
            if (dragStartFunc != nullptr)
                moveAfter(m_pressLine, m_shiftHeld, m_commandHeld, false);
        }
        m_dragArmed = false;
        m_clickConsumed = false;
        m_pressLine = -1;
    }
    // The release closing a double click normally finds the timer still running and so does not
    // set the pending flag again. A drop on an item also suppresses the single click for the
    // release that follows it.
    if (m_singleClickTimer == 0 && !m_droppedOnItem) {
        m_singleClickPending = true;
        m_singleClickTimer = startTimer(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        // Qt's event ends with this handler, so the values are copied for use when the timer
        // fires.
        m_singleClickEvent = std::make_unique<QMouseEvent>(
            event->type(), event->position(), event->scenePosition(), event->globalPosition(),
            event->button(), event->buttons(), event->modifiers());
    }
    m_droppedOnItem = false;
}

void CLibraryList_vst_kelta_keltb::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint pos = event->position().toPoint();
        const int line = getLine(pos);
        if (line >= 0 && line == m_cursorLine) {
            const int folder = getFolder(line);
            const int index = getItem(line);
            // The mark is left out because the first release of the double click has already
            // folded it; toggling again here would undo that.
            if (folder >= 0 && !inLibraryFolderMark(pos.x(), m_folderImageWidth)) {
                toggleFolder(folder);
                adjustLine();
                emit scrollChanged();
                update();
            } else if (index >= 0 &&
                       !(m_items[index].checkable && inLibraryCheckBox(pos.x(), m_checkImageWidth))) {
                m_dragFolder = -1;
                m_dragItems.clear();
                emit requestClose();
            }
        }
    }
    // The timer keeps running, but when it fires it finds nothing pending and skips
    // mouseSingleClickEvent().
    m_singleClickPending = false;
}

// Runs from the timer, one double click interval after the release. It reports a click on the name
// of an item that was already selected and holds the cursor, so the first click on an unselected
// item selects it and a later one emits nameSelected. With a name width of 150 the accepted x runs
// from 35 to 171.
void CLibraryList_vst_kelta_keltb::mouseSingleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const Qt::KeyboardModifiers held = NS_Utilities_vst_kelta_keltb::modifierState();
    m_shiftHeld = held.testFlag(Qt::ShiftModifier);
    m_commandHeld = held.testFlag(Qt::ControlModifier);
    const QPoint pos = event->position().toPoint();
    const int line = getLine(pos);
    if (m_shiftHeld || m_commandHeld || !m_pressWasSelected || line < 0 || line != m_cursorLine ||
        pos.x() < 35 || pos.x() >= m_nameWidth + 22)
        return;
    const int index = getItem(line);
    if (index >= 0)
        emit nameSelected(index);
}

void CLibraryList_vst_kelta_keltb::wheelEvent(QWheelEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    const int before = m_scrollOffset;
    // One line per event, whatever the size of the turn. With 40 lines and 20 visible the offset
    // stops at 20; when the lines all fit, the difference is zero or negative and the offset stays
    // put.
    if (event->angleDelta().y() > 0) {
        if (m_scrollOffset > 0)
            --m_scrollOffset;
    } else if (m_scrollOffset < m_lineCount - m_visibleLines) {
        ++m_scrollOffset;
    }
    if (m_scrollOffset == before)
        return;
    adjustLine();
    emit scrollChanged();
    update();
}

void CLibraryList_vst_kelta_keltb::keyMove(int target, bool shift, bool command)
{
    if (target < 0)
        target = 0;
    if (target >= m_lineCount)
        target = m_lineCount - 1;
    if (getFolder(target) < 0 && getItem(target) < 0)
        return;
    moveBefore(target, shift, command);
    // Keys ask for the delayed form, unlike the mouse handlers, which pass false.
    moveAfter(target, shift, command, true);
}

void CLibraryList_vst_kelta_keltb::keyPressEvent(QKeyEvent* event)
{
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    const bool command = event->modifiers().testFlag(Qt::ControlModifier);
    switch (event->key()) {
    case Qt::Key_Space: {
        const int index = getItem(m_cursorLine);
        if (index >= 0 && m_items[index].checkable) {
            m_items[index].checked = !m_items[index].checked;
            update();
            emit toggled(index, m_items[index].checked);
        }
        return;
    }
    case Qt::Key_Home:
        keyMove(0, shift, command);
        return;
    case Qt::Key_End:
        keyMove(m_lineCount - 1, shift, command);
        return;
    case Qt::Key_Up:
        // With no cursor, both Up and Down start at the first line.
        keyMove(m_cursorLine < 0 ? 0 : m_cursorLine - 1, shift, command);
        return;
    case Qt::Key_Down:
        keyMove(m_cursorLine < 0 ? 0 : m_cursorLine + 1, shift, command);
        return;
    case Qt::Key_PageUp:
        keyMove(m_cursorLine - libraryListPageLines, shift, command);
        return;
    case Qt::Key_PageDown:
        keyMove(m_cursorLine + libraryListPageLines, shift, command);
        return;
    case Qt::Key_Left: {
        if (m_cursorLine < 0)
            return;
        const int folder = getFolder(m_cursorLine);
        if (folder >= 0) {
            if (m_folders[folder].open) {
                closeFolder(m_folders[folder]);
                adjustLine();
                intoViewSignalled();
                emit scrollChanged();
                update();
            }
            return;
        }
        // From an item, Left walks up to the nearest folder line and moves the cursor there; a
        // second Left then closes that folder.
        for (int line = m_cursorLine - 1; line >= 0; --line) {
            if (getFolder(line) >= 0) {
                keyMove(line, shift, command);
                return;
            }
        }
        return;
    }
    case Qt::Key_Right: {
        const int folder = getFolder(m_cursorLine);
        if (folder >= 0 && !m_folders[folder].open) {
            openFolder(m_folders[folder]);
            adjustLine();
            intoViewSignalled();
            emit scrollChanged();
            update();
        }
        return;
    }
    default:
        // Leaves unhandled keys to the parent widget.
        event->ignore();
    }
}

void CLibraryList_vst_kelta_keltb::resizeEvent(QResizeEvent*)
{
    // Division drops a line that fits only in part: a height of 300 gives 273 / 13 = 21 lines, and
    // 299 gives 20.
    m_visibleLines = (height() - firstLineY) / linePitch;
    emit scrollChanged();
}

// Qt timers repeat until killed, so the flash, single click and commit branches stop theirs first.
// The auto-scroll timer is left running until the drag returns to the lines, leaves or drops.
void CLibraryList_vst_kelta_keltb::timerEvent(QTimerEvent* event)
{
    const int id = event->timerId();
    if (id == m_flashTimer) {
        stopTimer(m_flashTimer);
        m_flashLines.clear();
        update();
    } else if (id == m_singleClickTimer) {
        stopTimer(m_singleClickTimer);
        if (m_singleClickPending && m_singleClickEvent)
            mouseSingleClickEvent(m_singleClickEvent.get());
        m_singleClickPending = false;
        m_singleClickEvent.reset();
    } else if (id == m_commitTimer) {
        stopTimer(m_commitTimer);
        // Set before the signal, so a slot that reads committedItem() already gets the new index.
        m_committedItem = m_pendingCommit;
        emit committed(m_pendingCommit);
        update();
    } else if (id == m_autoScrollTimer) {
        m_scrollOffset = clampedOffset(m_scrollOffset + (m_autoScrollUp ? -1 : 1));
        emit scrollChanged();
        update();
    } else {
        QWidget::timerEvent(event);
    }
}

Qt::DropAction CLibraryList_vst_kelta_keltb::dragMove(const QPoint& pos, const QMimeData* data)
{
    const bool inColumns = pos.x() >= 3 && pos.x() < width() - 3;
    if (inColumns && (pos.y() <= firstLineY - 1 || pos.y() >= firstLineY + linePitch * m_visibleLines)) {
        // The direction is refreshed on each move, while the timer is started only when idle;
        // restarting it on every move would keep postponing the tick. With 20 visible lines, y up
        // to 26 scrolls up and y from 287 scrolls down.
        m_autoScrollUp = pos.y() <= firstLineY - 1;
        if (m_autoScrollTimer == 0)
            m_autoScrollTimer = startTimer(libraryListAutoScrollMs);
    } else {
        stopTimer(m_autoScrollTimer);
    }

    Qt::DropAction action = Qt::IgnoreAction;
    const int line = getLine(pos);
    const LineTarget target = locate(line);
    // The empty check guards front(), which needs at least one item.
    if (target.folder >= 0 && !m_folders[target.folder].items.isEmpty() && folderDragFunc != nullptr) {
        // A false answer overrides whatever action the function had written.
        if (!folderDragFunc(this, m_folders[target.folder].items.front(), data, &action))
            action = Qt::IgnoreAction;
    } else if (target.item >= 0 && itemDragFunc != nullptr) {
        if (!itemDragFunc(this, target.item, data, &action))
            action = Qt::IgnoreAction;
    }
    const int dropLine = action != Qt::IgnoreAction ? line : -1;
    if (dropLine != m_dropLine) {
        m_dropLine = dropLine;
        update();
    }
    return action;
}

void CLibraryList_vst_kelta_keltb::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void CLibraryList_vst_kelta_keltb::dragMoveEvent(QDragMoveEvent* event)
{
    const QPoint pos = event->position().toPoint();
    event->setDropAction(dragMove(pos, event->mimeData()));
    // The event is accepted even when the action is IgnoreAction, since Qt sends further moves
    // only after an accepted enter. Giving the line's rectangle tells Qt that the answer holds
    // within it.
    const QRect answer = getLineRect(getLine(pos));
    if (answer.isNull())
        event->accept();
    else
        event->accept(answer);
}

void CLibraryList_vst_kelta_keltb::dragLeaveEvent(QDragLeaveEvent*)
{
    if (m_dropLine != -1) {
        m_dropLine = -1;
        update();
    }
    stopTimer(m_autoScrollTimer);
}

void CLibraryList_vst_kelta_keltb::dropEvent(QDropEvent* event)
{
    // Qt sends no leave event when a drag ends in a drop, so the clean-up of dragLeaveEvent() is
    // repeated here.
    if (m_dropLine != -1) {
        m_dropLine = -1;
        update();
    }
    stopTimer(m_autoScrollTimer);
    const LineTarget target = locate(getLine(event->position().toPoint()));
    Qt::DropAction action = Qt::IgnoreAction;
    if (target.folder >= 0 && !m_folders[target.folder].items.isEmpty() && folderDropFunc != nullptr) {
        if (folderDropFunc(this, m_folders[target.folder].items.front(), event->mimeData(), &action)) {
            event->setDropAction(action);
            event->accept();
            return;
        }
    } else if (target.item >= 0 && itemDropFunc != nullptr) {
        if (itemDropFunc(this, target.item, event->mimeData(), &action)) {
            // Read and cleared by the next mouse release.
            m_droppedOnItem = true;
            event->setDropAction(action);
            event->accept();
            return;
        }
    }
    event->ignore();
}
