/*
 * Base for graphs whose handles edit parameters. setNamedAddress makes one notifier for each
 * address, a subclass's buildPoints joins them into points, and getValues copies values and ranges
 * from the notifiers into the points. A paint turns those into screen positions, which the hit
 * test for the mouse then uses. A drag runs the other way, from pointer to point value to
 * notifier. The points only borrow the notifiers, so they must be cleared before the notifiers are
 * deleted. While m_silent is above zero, change events do not trigger a re-read.
 */
#include "widgets/graphs/CGraphEdit.h"

#include "framework/memapi/MemAPIResults.h"
#include "framework/memapi/ParamInfoRecords.h"
#include "framework/memapi/TMemSilentHelper.h"
#include "framework/utilities/GuiThread.h"
#include "widgets/binding/BoundAccessible.h"

#include <QDataStream>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdlib>

using namespace MemAPI_vst_kelta_keltb;
using Widgets_vst_kelta_keltb::DragCross;
using Widgets_vst_kelta_keltb::DragLeftRight;
using Widgets_vst_kelta_keltb::DragUpDown;

namespace {

// Hit tests take the pointer one pixel left and three up of the event.
QPoint hitPosition(const QMouseEvent* event)
{
    return event->position().toPoint() - QPoint(1, 3);
}

// The coordinate of one axis of a point.
int goodPart(QPoint p, bool horizontal)
{
    return horizontal ? p.x() : p.y();
}

// Returns a reference, so movePointOffset can update the overshoot of one axis in place.
int& goodPartOf(QPoint& p, bool horizontal)
{
    return horizontal ? p.rx() : p.ry();
}

// Raises a proxy's silence counter for the scope.
struct Silence {
    // Counting rather than setting a flag lets scopes nest. Copying is disabled because a copy
    // would lower the counter a second time.
    explicit Silence(TMemProxy& proxy) : counter(proxy.m_silent) { ++counter; }
    ~Silence() { --counter; }
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;
    unsigned char& counter;
};

} // namespace

CGraphEdit_vst_kelta_keltb::CGraphEdit_vst_kelta_keltb(QWidget* parent, const char* name)
    : DoubleBuffered<QWidget>(parent)
{
    if (name != nullptr)
        setObjectName(QString::fromLatin1(name));
    // Without tracking, Qt sends move events only while a button is down, and hovering would not
    // be noticed.
    setAttribute(Qt::WA_MouseTracking);
    Widgets_vst_kelta_keltb::markBoundWidget(*this);
}

CGraphEdit_vst_kelta_keltb::~CGraphEdit_vst_kelta_keltb()
{
    // The observer ids are read from the notifiers, so this has to happen while they still exist.
    ClearPoints();
}

// Observers are removed first because the points hold the notifiers that give the ids. The
// notifiers themselves stay alive, ready for the next build.
void CGraphEdit_vst_kelta_keltb::ClearPoints()
{
    if (points.empty())
        return;
    unregisterObservers();
    points.clear();
}

// An axis without a notifier, or one whose read fails, keeps its earlier value and range.
// Fractions are cut off towards zero.
void CGraphEdit_vst_kelta_keltb::readPoint(GraphPoint& point)
{
    double value = 0;
    double minimum = 0;
    double maximum = 0;
    bool valid = false;
    if (point.xNotifier != nullptr && point.xNotifier->getInformation(value, minimum, maximum, valid)) {
        point.xValue = static_cast<int>(value);
        point.xMin = static_cast<int>(minimum);
        point.xMax = static_cast<int>(maximum);
    }
    if (point.yNotifier != nullptr && point.yNotifier->getInformation(value, minimum, maximum, valid)) {
        point.yValue = static_cast<int>(value);
        point.yMin = static_cast<int>(minimum);
        point.yMax = static_cast<int>(maximum);
    }
}

namespace {

// What the face shows of the points: their values and ranges.
std::vector<std::array<int, 6>> shownValues(const std::vector<Widgets_vst_kelta_keltb::GraphPoint>& points)
{
    std::vector<std::array<int, 6>> values;
    values.reserve(points.size());
    for (const auto& point : points)
        values.push_back({point.xValue, point.xMin, point.xMax, point.yValue, point.yMin, point.yMax});
    return values;
}

} // namespace

// Compares the values before and after the read and repaints only on a difference. A caller that
// changes something else about the picture has to request the paint itself.
void CGraphEdit_vst_kelta_keltb::getValues()
{
    auto const before = shownValues(points);
    for (auto& point : points)
        readPoint(point);
    checkHandleValue();
    // A part switch reads every point again: a graph whose values stayed paints nothing.
    if (shownValues(points) == before)
        return;
    updateErasePixmap();
    update();
}

// An empty graph rectangle stands for the whole widget.
int CGraphEdit_vst_kelta_keltb::graphWidth() const
{
    return m_graphRect.width() < 1 ? width() : m_graphRect.width();
}

int CGraphEdit_vst_kelta_keltb::graphHeight() const
{
    return m_graphRect.height() < 1 ? height() : m_graphRect.height();
}

// The index is not checked against the points; one that matches no handle highlights nothing.
void CGraphEdit_vst_kelta_keltb::setSpotlight(int index)
{
    if (index == spotlightHandle)
        return;
    spotlightHandle = index;
    updateErasePixmap();
    update();
}

// Leaving the mode brings the handles back, as setShowHideHandle can hide them only within it.
void CGraphEdit_vst_kelta_keltb::setIsShowHideHandle(bool on)
{
    m_showHideHandleMode = on;
    if (!on)
        m_showHandles = true;
}

void CGraphEdit_vst_kelta_keltb::setShowHideHandle(bool show)
{
    m_showHandles = m_showHideHandleMode ? show : true;
}

void CGraphEdit_vst_kelta_keltb::setLineColor(const QColor& colour)
{
    m_lineColor = colour;
    // The mode is looked at only here, so it has to be set before the colour for the lines to
    // become translucent.
    if (m_showHideHandleMode)
        m_lineColor.setAlpha(150);
}

// --- binding ---------------------------------------------------------------

void CGraphEdit_vst_kelta_keltb::setNamedAddress(const QString& list)
{
    // Noted before the points are cleared: only a graph that was already built is built again
    // below.
    bool const rebuild = !points.empty();
    // Must come before the deletion, since clearing the points still reads their notifiers to
    // unregister.
    ClearPoints();
    qDeleteAll(notifiers);
    notifiers.clear();
    // Empty parts keep their place, because subclasses pick notifiers by position: "a;;b" gives
    // three notifiers with b at index 2.
    addressParts = list.split(QLatin1Char(';'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (const QString& part : std::as_const(addressParts)) {
        auto* notifier = new CSimpleNotifier(this, nullptr);
        // The size before the append is the index of this notifier. Connecting before the address
        // is set lets a value signalled during the binding through.
        connectNotifier(notifier, static_cast<int>(notifiers.size()));
        notifier->setNamedAddress(part);
        notifiers.append(notifier);
    }
    // The graph's own proxy is bound to the first address; the others are reached through their
    // notifiers alone.
    if (!addressParts.isEmpty())
        TMemProxy::setNamedAddress(addressParts.first());
    if (rebuild)
        buildPoints();
}

// Subclasses can override this to send a notifier elsewhere by its index. By default a change to
// any one of them reads all points again.
void CGraphEdit_vst_kelta_keltb::connectNotifier(CSimpleNotifier* notifier, int)
{
    connect(notifier, &CSimpleNotifier::valueChanged, this, &CGraphEdit_vst_kelta_keltb::memapiChangeEvent);
}

void CGraphEdit_vst_kelta_keltb::registerObservers()
{
    if (m_memapi == nullptr)
        return;
    for (const auto& point : points) {
        if (!point.xAddress.isEmpty() && point.xNotifier != nullptr)
            m_memapi->MAPI_registerObserver(this, point.xNotifier->observerIdOfAddress(), nullptr);
        if (!point.yAddress.isEmpty() && point.yNotifier != nullptr)
            m_memapi->MAPI_registerObserver(this, point.yNotifier->observerIdOfAddress(), nullptr);
    }
}

// Goes by the notifiers alone and does not test the point's address text, unlike the registration.
void CGraphEdit_vst_kelta_keltb::unregisterObservers()
{
    if (m_memapi == nullptr)
        return;
    for (const auto& point : points) {
        for (const CSimpleNotifier* notifier : {point.xNotifier, point.yNotifier}) {
            if (notifier != nullptr)
                m_memapi->MAPI_unregisterObserver(this, notifier->observerIdOfAddress());
        }
    }
}

void CGraphEdit_vst_kelta_keltb::connectMemAPI()
{
    if (m_memapi == nullptr)
        return;
    {
        // Removing the old registrations first avoids doubling them when this runs again for the
        // same points. The silence holds back re-reads during the switch; a single getValues
        // follows once it is complete.
        Silence const silence(*this);
        unregisterObservers();
        registerObservers();
    }
    getValues();
}

void CGraphEdit_vst_kelta_keltb::memapiChangeEvent(int)
{
    if (m_silent == 0)
        getValues();
}

void CGraphEdit_vst_kelta_keltb::applyConnection(int channel)
{
    if (channel == m_channel)
        return;
    m_channel = channel;
    // Without points there is nothing to register; the builder calls connectMemAPI once it has
    // added them.
    if (!points.empty())
        connectMemAPI();
}

// Copies or resets the parameters behind the points. The horizontal notifiers of all points come
// first, then the vertical ones, so five time and level pairs are handled as five times followed
// by five levels.
void CGraphEdit_vst_kelta_keltb::process(const quint8* data, int operation, quint32)
{
    if (!memAPIReady() || m_memapi == nullptr || !NS_Utilities_vst_kelta_keltb::mainThreadRunning())
        return;
    std::vector<CSimpleNotifier*> bound;
    for (const auto& point : points) {
        if (point.xNotifier != nullptr)
            bound.push_back(point.xNotifier);
    }
    for (const auto& point : points) {
        if (point.yNotifier != nullptr)
            bound.push_back(point.yNotifier);
    }
    if (operation == kProcessCopy) {
        // For a copy, data is not a byte buffer but the address of a QDataStream passed through
        // the byte pointer.
        auto* stream = reinterpret_cast<QDataStream*>(const_cast<quint8*>(data));
        if (stream == nullptr)
            return;
        for (CSimpleNotifier* notifier : bound) {
            int const value = m_memapi->MAPI_getIndParam(notifier->element, notifier->param,
                                                         notifier->channel, false, nullptr);
            TParamInfoWriter const record(*notifier, value, stream, -1);
        }
    } else if (operation == kProcessReset) {
        // Keeps the writes from starting a re-read one by one; the graph is read once after the
        // last of them.
        Silence const silence(*this);
        for (CSimpleNotifier* notifier : bound) {
            int const fallback = m_memapi->MAPI_getIndParamDefault(notifier->element, notifier->param,
                                                                   notifier->channel, false, nullptr);
            m_memapi->MAPI_setIndParam(notifier->element, notifier->param, notifier->channel, fallback,
                                       m_memapi->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostDefault);
        }
        getValues();
    }
}

// --- picture ---------------------------------------------------------------

void CGraphEdit_vst_kelta_keltb::UpdatePoints(PointList& list)
{
    // Plain mapping for graphs that do not override it: values are pixels, and y is flipped so
    // that larger values are higher up.
    for (auto& point : list) {
        point.screenX = point.xValue;
        point.screenY = graphHeight() - point.yValue;
    }
}

void CGraphEdit_vst_kelta_keltb::DrawLines(QPainter&, PointList&) {}

// The order sets the layers: background, lines, then handles on top. UpdatePoints must come before
// both drawing steps, as they use screenX and screenY. findPoint uses them as well, so a hit is
// tested against the positions of the last paint.
void CGraphEdit_vst_kelta_keltb::repaintScreenPrimitive(QPainter& painter)
{
    if (!m_background.isNull())
        painter.drawPixmap(0, 0, m_background);
    else
        painter.fillRect(rect(), Qt::transparent);
    UpdatePoints(points);
    if (m_antialiasing)
        painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(m_lineColor);
    if (!points.empty())
        DrawLines(painter, points);
    painter.setPen(m_textColor);
    drawHandle(painter);
}

int CGraphEdit_vst_kelta_keltb::addressListHandle() const
{
    if (m_memapi == nullptr || !m_bound || !memAPIReady())
        return -1;
    // The hovered handle wins. During a drag hoveredHandle is reset to -1, so the pressed one is
    // used.
    int const index = hoveredHandle >= 0 ? hoveredHandle : pressedHandle;
    return validPointIndex(index) ? index : -1;
}

// Points into the vector, so the result must not be kept beyond a change to the points. It is null
// when no drag is under way.
const GraphPoint* CGraphEdit_vst_kelta_keltb::pressedPoint() const
{
    return dragging && validPointIndex(pressedHandle) ? &points[static_cast<size_t>(pressedHandle)] : nullptr;
}

// Draws the pressed or spotlit handle last so that neighbours cannot cover it. If these are two
// different handles, the one with the lower index gets the top place.
void CGraphEdit_vst_kelta_keltb::drawHandle(QPainter& painter)
{
    std::vector<int> order;
    int active = -1;
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        bool const isActive = (dragging && i == pressedHandle) || i == spotlightHandle;
        if (isActive && active < 0)
            active = i;
        else
            order.push_back(i);
    }
    if (active >= 0)
        order.push_back(active);

    for (int i : order) {
        const GraphPoint& point = points[static_cast<size_t>(i)];
        if (m_showHandles) {
            painter.fillRect(QRect(QPoint(point.screenX - 2, point.screenY - 2), handleOutsideSize),
                             m_handleColor);
            // A black centre marks an idle handle; hovered, pressed and spotlit ones stay filled.
            if (i != hoveredHandle && i != pressedHandle && i != spotlightHandle)
                painter.fillRect(QRect(QPoint(point.screenX - 1, point.screenY - 1), handleInsideSize),
                                 Qt::black);
        }
        // The value text depends on hover or press alone, so it appears even while the handles are
        // hidden, and not for the spotlight.
        if (i != hoveredHandle && i != pressedHandle)
            continue;
        QString text;
        createValueText(point, text);
        if (text.isEmpty())
            continue;
        QSize const size = painter.fontMetrics().boundingRect(text).size();
        painter.drawText(valueTextRect(point, size), 0, text);
    }
}

// Puts the text on the side facing the middle of the graph. In a widget 200 wide, a handle at x =
// 150 with text 30 wide puts the left edge at 150 - 5 - 30 = 115.
QRect CGraphEdit_vst_kelta_keltb::valueTextRect(const GraphPoint& point, QSize size) const
{
    int const left = point.screenX <= width() / 2 ? point.screenX + 5 : point.screenX - 5 - size.width();
    int const top =
        point.screenY <= graphHeight() / 2 ? point.screenY + 5 : point.screenY - 5 - size.height();
    return {QPoint(left, top), size};
}

// A fixed text replaces the values. Otherwise the result is "x,y", and an axis with an empty range
// is dropped; if the horizontal one is missing, the vertical text stands alone.
void CGraphEdit_vst_kelta_keltb::createValueText(const GraphPoint& point, QString& text)
{
    if (!fixedValueText.isEmpty()) {
        text = fixedValueText;
        return;
    }
    if (m_memapi == nullptr)
        return;
    auto display = [this](const CSimpleNotifier* notifier, int table, int value) {
        QString shown;
        m_memapi->MAPI_getDisplayStringForValue(notifier->channel, table, &shown, nullptr, value, 0,
                                                notifier->element, notifier->param);
        return shown;
    };
    QString vertical;
    if (point.yNotifier != nullptr)
        vertical = display(point.yNotifier, point.yDisplayKind, point.yValue);
    if (point.xMin == point.xMax || point.xNotifier == nullptr) {
        text += vertical;
        return;
    }
    text = display(point.xNotifier, point.xDisplayKind, point.xValue);
    if (point.yMin != point.yMax && point.yNotifier != nullptr)
        text += QLatin1Char(',') + vertical;
}

// --- scaling and hit test --------------------------------------------------

int CGraphEdit_vst_kelta_keltb::scaleXPos(const GraphPoint& point, int lo, int hi)
{
    // An empty range would divide by zero, so the point stays at the low end.
    if (point.xMin == point.xMax)
        return lo;
    return lo + (hi - lo) * (point.xValue - point.xMin) / (point.xMax - point.xMin);
}

// The inverse of scaleXPos, with integer rounding in both directions. For a range of 0 to 127 over
// 0 to 50 pixels, value 64 maps to x = 25, and 25 maps back to 63.
int CGraphEdit_vst_kelta_keltb::scaleXVal(QPoint pos, const GraphPoint& point, int lo, int hi)
{
    if (lo == hi)
        return pos.x();
    return (hi * point.xMin - lo * point.xMax + (point.xMax - point.xMin) * pos.x()) / (hi - lo);
}

// A handle is hit within three pixels on both axes. Where several overlap, the second match in
// index order wins: with handles 1, 2 and 3 on one spot the result is 2. No match gives -1.
int CGraphEdit_vst_kelta_keltb::findPoint(int px, int py) const
{
    int found = -1;
    int within = 0;
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        const GraphPoint& point = points[static_cast<size_t>(i)];
        if (std::abs(point.screenX - px) < 4 && std::abs(point.screenY - py) < 4) {
            ++within;
            if (within <= 2)
                found = i;
        }
    }
    return found;
}

Widgets_vst_kelta_keltb::DragModes CGraphEdit_vst_kelta_keltb::GetAllowedDragModes(GraphPoint& point, int,
                                                                                   int) const
{
    return Widgets_vst_kelta_keltb::allowedDragModes(point);
}

// --- dragging --------------------------------------------------------------

void CGraphEdit_vst_kelta_keltb::calcPoint(GraphPoint& point, QPoint pos)
{
    // The axes are worked out independently, each with its own part of the overshoot.
    movePointOffset(point, pos, true);
    movePointOffset(point, pos, false);
}

// Moves one axis by the distance since the last event and clamps it to its range. When a move
// passes a limit, the offset from the press position is stored in overshoot, and the value stays
// at the limit while the pointer is beyond that spot. With a range of 0 to 127, value 120 and a
// press at x = 100, moving to 110 gives 130, so the value becomes 127 and the offset 10; moving on
// to 115 leaves it at 127.
void CGraphEdit_vst_kelta_keltb::movePointOffset(GraphPoint& point, QPoint pos, bool horizontal)
{
    int& value = horizontal ? point.xValue : point.yValue;
    int const minimum = horizontal ? point.xMin : point.yMin;
    int const maximum = horizontal ? point.xMax : point.yMax;
    int& held = goodPartOf(overshoot, horizontal);
    int const at = goodPart(pos, horizontal);
    int const pressedAt = goodPart(pressPos, horizontal);
    bool const validDrag = validPointIndex(pressedHandle);
    // Tells whether a growing coordinate raises the value. Screen y grows downwards, so the
    // vertical axis starts at -1.
    int sense = horizontal ? 1 : -1;
    if (validDrag && points[static_cast<size_t>(pressedHandle)].xDirection == -1)
        sense = -sense;

    if (held != 0) {
        int const reachedAt = pressedAt + held;
        bool const cameBack = held > 0 ? at <= reachedAt : at >= reachedAt;
        if (!cameBack) {
            if (validDrag)
                value = held * sense > 0 ? maximum : minimum;
            return;
        }
    }
    int moved = horizontal ? value + (at - grabPos.x()) * point.xDirection : value + (grabPos.y() - at);
    // An axis with an empty range stores no overshoot; the clamp below keeps it at its one value.
    if (minimum != maximum && (moved < minimum || moved > maximum) && validDrag) {
        held = at - pressedAt;
        // The sign of the offset later selects the limit to hold. An offset pointing away from the
        // limit just passed would make the value jump to the opposite end, so it is dropped.
        if ((moved < minimum && held * sense > 0) || (moved > maximum && held * sense < 0))
            held = 0;
    }
    moved = std::max(std::min(moved, maximum), minimum);
    hoveredHandle = -1;
    value = moved;
}

void CGraphEdit_vst_kelta_keltb::writeDraggedPoint(GraphPoint& point)
{
    if (m_memapi == nullptr)
        return;
    // Without the silence, a change signalled by the horizontal write could read the points again
    // and overwrite the vertical value before it is written.
    Silence const silence(*this);
    if (point.xNotifier != nullptr) {
        point.xNotifier->setValue(point.xValue);
        // Read back so that the handle shows what the notifier now holds, which may differ from
        // the dragged value.
        point.xValue = point.xNotifier->getValue();
    }
    if (point.yNotifier != nullptr) {
        point.yNotifier->setValue(point.yValue);
        point.yValue = point.yNotifier->getValue();
    }
}

// A press beside the handles leaves pressedHandle at -1 and starts no drag.
void CGraphEdit_vst_kelta_keltb::mousePressEvent(QMouseEvent* event)
{
    if (!isEditable())
        return;
    QPoint const hit = hitPosition(event);
    pressedHandle = findPoint(hit.x(), hit.y());
    if (pressedHandle >= 0) {
        // grabPos will follow the pointer while pressPos stays put as the reference for the
        // overshoot.
        grabPos = pressPos = event->position().toPoint();
        dragging = true;
        mouseCursorKind();
    }
    showCursor();
    updateErasePixmap();
    update();
}

void CGraphEdit_vst_kelta_keltb::mouseMoveEvent(QMouseEvent* event)
{
    QPoint const pos = event->position().toPoint();
    if (dragging && validPointIndex(pressedHandle)) {
        GraphPoint& point = points[static_cast<size_t>(pressedHandle)];
        calcPoint(point, pos);
        // Updated after calcPoint, which needs the previous position to work out the step.
        grabPos = pos;
        writeDraggedPoint(point);
        hoveredHandle = -1;
        showInformation();
        updateErasePixmap();
        update();
        DragModes const mode = GetAllowedDragModes(point, 0, 0);
        bool const bitmap = m_cursor.shape() == Qt::BitmapCursor;
        // The cursor is rebuilt only if it is not showing or if the point now calls for another
        // frame, so an ordinary move leaves it alone.
        if (!cursorShown() || (bitmap && m_shownFrame != getCursorPixmapIndex(mode))) {
            mouseCursorKind();
            showCursor();
        }
    } else {
        hoverAt(pos);
    }
    checkHandleValue();
}

// Tracks the handle under the pointer when nothing is dragged and also ends a drag. The picture is
// repainted only when the hovered handle changes, not on each move.
void CGraphEdit_vst_kelta_keltb::hoverAt(QPoint pos)
{
    dragging = false;
    // The same offset as in hitPosition, so hovering and pressing find the same handle.
    QPoint const hit = pos - QPoint(1, 3);
    int const found = findPoint(hit.x(), hit.y());
    if (found < 0) {
        m_cursor = QCursor(Qt::ArrowCursor);
        if (hoveredHandle != -1) {
            hoveredHandle = -1;
            updateErasePixmap();
            update();
        }
        hideInformation();
    } else {
        if (found != hoveredHandle) {
            hoveredHandle = found;
            updateErasePixmap();
            update();
            showInformation();
        }
        m_cursor = QCursor(Qt::PointingHandCursor);
    }
    if (!cursorShown())
        showCursor();
}

void CGraphEdit_vst_kelta_keltb::mouseReleaseEvent(QMouseEvent* event)
{
    if (dragging) {
        dragging = false;
        // Cleared before hoverAt, so the handle under the pointer is shown as hovered and no
        // longer as pressed.
        pressedHandle = -1;
        hoverAt(event->position().toPoint());
        checkHandleValue();
        // An offset left over would make the next drag start out held at a limit.
        overshoot = QPoint(0, 0);
    }
    updateErasePixmap();
    update();
}

void CGraphEdit_vst_kelta_keltb::leaveEvent(QEvent* event)
{
    // A drag may leave the widget and go on outside, so the pressed handle and its cursor are
    // kept.
    if (pressedHandle >= 0)
        return;
    hoveredHandle = -1;
    updateErasePixmap();
    update();
    m_cursor = QCursor(Qt::ArrowCursor);
    setMouseCursor();
    QWidget::leaveEvent(event);
    hideInformation();
}

void CGraphEdit_vst_kelta_keltb::focusOutEvent(QFocusEvent* event)
{
    if (pressedHandle >= 0 || hoveredHandle >= 0) {
        // dragging is not reset here, but the next move finds no valid pressed handle and goes to
        // hoverAt, which clears it.
        pressedHandle = -1;
        hoveredHandle = -1;
        updateErasePixmap();
        update();
        m_cursor = QCursor(Qt::ArrowCursor);
        setMouseCursor();
    }
    QWidget::focusOutEvent(event);
}

// --- cursors ---------------------------------------------------------------

bool CGraphEdit_vst_kelta_keltb::cursorShown() const
{
    // The arrow is shown by having no override at all. For bitmap cursors the shape alone says too
    // little, so the frame number is compared too.
    if (m_cursor.shape() == Qt::ArrowCursor)
        return !m_override.isPushed();
    return m_override.isPushed() && m_shownShape == m_cursor.shape() &&
           (m_shownShape != Qt::BitmapCursor || m_shownFrame == m_cursorIndex);
}

void CGraphEdit_vst_kelta_keltb::showCursor()
{
    setMouseCursor();
    if (m_cursor.shape() == Qt::ArrowCursor)
        return;
    m_override.push(m_cursor);
    // Shape and frame are remembered for cursorShown to compare with the wanted cursor.
    m_shownShape = m_cursor.shape();
    m_shownFrame = m_cursorIndex;
}

// Chooses the strip by the directions in which the pressed point may move, so pressedHandle must
// be set before the call.
void CGraphEdit_vst_kelta_keltb::mouseCursorKind()
{
    if (!validPointIndex(pressedHandle))
        return;
    switch (GetAllowedDragModes(points[static_cast<size_t>(pressedHandle)], 0, 0)) {
    case DragUpDown:
        setMouseStatus(m_upDownStrip, m_upDownCount, DragUpDown);
        break;
    case DragLeftRight:
        setMouseStatus(m_lrStrip, m_lrCount, DragLeftRight);
        break;
    case DragCross:
        setMouseStatus(m_crossStrip, m_crossCount, DragCross);
        break;
    }
}

void CGraphEdit_vst_kelta_keltb::setMouseStatus(const QPixmap& strip, int count, DragModes mode)
{
    if (count <= 0 || strip.isNull()) {
        setMouseCursor();
        return;
    }
    // The frames are stacked from top to bottom at equal height. A strip 160 high with 5 frames
    // gives 32 each, and frame 2 is cut out from y = 64.
    int const frameHeight = strip.height() / count;
    m_cursorIndex = getCursorPixmapIndex(mode);
    QPixmap const frame = strip.copy(0, frameHeight * m_cursorIndex, strip.width(), frameHeight);
    // The hot spot is the middle of the frame. A frame that could not be cut out leaves the
    // earlier cursor in place.
    if (!frame.isNull())
        m_cursor = QCursor(frame, frame.width() / 2, frame.height() / 2);
}

// The frame depends on the state of the pressed point; with no valid pressed handle the three
// helpers return frame 0.
int CGraphEdit_vst_kelta_keltb::getCursorPixmapIndex(DragModes mode)
{
    switch (mode) {
    case DragCross:
        return getCrossCursorPixmapIndex();
    case DragLeftRight:
        return getLRCursorPixmapIndex();
    case DragUpDown:
        return getUpDownCursorPixmapIndex();
    }
    return 0;
}

int CGraphEdit_vst_kelta_keltb::getCrossCursorPixmapIndex()
{
    return validPointIndex(pressedHandle) ? crossCursorFrame(points[static_cast<size_t>(pressedHandle)]) : 0;
}

int CGraphEdit_vst_kelta_keltb::getLRCursorPixmapIndex()
{
    return validPointIndex(pressedHandle) ? leftRightCursorFrame(points[static_cast<size_t>(pressedHandle)])
                                          : 0;
}

int CGraphEdit_vst_kelta_keltb::getUpDownCursorPixmapIndex()
{
    return validPointIndex(pressedHandle) ? upDownCursorFrame(points[static_cast<size_t>(pressedHandle)]) : 0;
}
