/*
 * Draws an LFO wave under an envelope whose corners are draggable time handles. The slots store
 * wave settings and call redraw, which asks for a new face only if the stored state differs from
 * the last one asked for. Painting goes through DrawLines, which keeps the stroked curve in a
 * pixmap and redraws it when its key changes. The number of handles follows the hold value:
 * checkHandleValue rebuilds the points through InitGraph, and process brings the hidden handle
 * back for a reset.
 */
#include "widgets/graphs/CCommonLFO.h"

#include "framework/utilities/GuiThread.h"

#include <QPainter>

#include <algorithm>

using namespace Widgets_vst_kelta_keltb::Lfo;

namespace {

constexpr int kHoldHandle = 2;
constexpr int kDeferredRedrawMs = 10;
constexpr int kLowestTempoSpeed = 5;
constexpr int kHighestTempoSpeed = 24;

// The level of a plural slider's value 0..127: -256 to 256 with 63 at 0.
int stepLevel(int v)
{
    // The two halves meet with a step of 8: 62 gives -8, 63 gives 0, 64 gives 4 and 127 gives 256.
    // The extra 1 in the upper half is what lets both ends reach the full 256.
    return v > 62 ? 4 * (v + 1) - 256 : 4 * v - 256;
}

// The interval of a tempo speed: 32 divided by the speed's divisor 1..20.
float tempoInterval(int speed)
{
    // Integer division: speed 5 gives 32, speed 7 gives 32 / 3 = 10 and speed 24 gives 1. Speed 4
    // would divide by zero, so callers check the range first.
    return static_cast<float>(std::max(1, 32 / (speed - kLowestTempoSpeed + 1)));
}

} // namespace

CCommonLFO_vst_kelta_keltb::CCommonLFO_vst_kelta_keltb(QWidget* parent, const char* name)
    : CGraphEdit_vst_kelta_keltb(parent, name)
{
    // Single shot, so one run of userValues calls ends in one redraw and the timer then rests
    // until the next run.
    m_graphUpdate.setSingleShot(true);
    m_graphUpdate.setInterval(kDeferredRedrawMs);
    connect(&m_graphUpdate, &QTimer::timeout, this, &CCommonLFO_vst_kelta_keltb::graphUpdate);
}

CCommonLFO_vst_kelta_keltb::WaveState CCommonLFO_vst_kelta_keltb::waveState() const
{
    return {m_shape, m_phaseOffset, m_user};
}

void CCommonLFO_vst_kelta_keltb::redraw()
{
    // A part switch feeds every slot the new part's values: those the wave
    // already shows paint nothing.
    if (waveState() == m_askedWave)
        return;
    // The state is remembered when the repaint is asked for, not when it happens, so repeated
    // slots before the paint event do not ask again.
    m_askedWave = waveState();
    updateErasePixmap();
    update();
}

void CCommonLFO_vst_kelta_keltb::InitGraph(HANDLEMODE mode)
{
    ClearPoints();
    m_handleCount = mode;
    const auto list = getSimpleNotifireList();
    // The handle count is capped by the number of notifiers, so a graph with two addresses gets
    // two points even in four-handle mode.
    for (int i = 0; i < std::min<int>(mode, list.size()); ++i) {
        GraphPoint point;
        point.xNotifier = list[i];
        AddPoint(point);
    }
    connectMemAPI();
}

void CCommonLFO_vst_kelta_keltb::polish()
{
    InitGraph(m_handleCount);
    checkHandleValue();
}

void CCommonLFO_vst_kelta_keltb::checkHandleValue()
{
    // Two-handle graphs never change their count. During a reset the check is off, because the
    // hold still at its maximum would hide the fade-out handle again at once.
    if (m_resetting || (m_handleCount != k3Handle && m_handleCount != k4Handle) ||
        !validPointIndex(kHoldHandle))
        return;
    // This reference points into the list that InitGraph clears, so it must not be read after
    // either rebuild below.
    const GraphPoint& hold = points[kHoldHandle];
    if (hold.xValue == hold.xMax && m_handleCount == k4Handle)
        InitGraph(k3Handle);
    else if (hold.xValue < hold.xMax && points.size() == 3)
        InitGraph(k4Handle);
}

void CCommonLFO_vst_kelta_keltb::process(const quint8* data, int operation, quint32 extra)
{
    // Only a reset arriving on the GUI thread, with the memory API ready and the fade-out handle
    // hidden, needs the rebuild; any other call goes straight to the base class.
    bool const resetHidden = m_memapi != nullptr && memAPIReady() &&
                             NS_Utilities_vst_kelta_keltb::mainThreadRunning() &&
                             operation == MemAPI_vst_kelta_keltb::kProcessReset && m_handleCount == k3Handle;
    if (resetHidden) {
        // The fade-out handle comes back for the reset even though the hold
        // still reads its maximum until the defaults are written.
        m_resetting = true;
        InitGraph(k4Handle);
        m_resetting = false;
    }
    CGraphEdit_vst_kelta_keltb::process(data, operation, extra);
}

// Handles are placed one after another: x keeps adding up, so a longer delay shifts all later
// handles to the right. Each stage scales to a quarter of the width less 6, so a width of 206
// gives a step of 50. The first and fourth handles lie on the centre line, the two between them 20
// pixels above it.
void CCommonLFO_vst_kelta_keltb::UpdatePoints(PointList& list)
{
    int const c = getHeightCenter();
    int const step = (width() - 6) / 4;
    int x = 2;
    for (size_t i = 0; i < list.size(); ++i) {
        x += scaleXPos(list[i], 0, step);
        list[i].screenX = x;
        list[i].screenY = i == 0 || i == 3 ? c : c - graphYLengthHalf;
    }
}

std::vector<int> CCommonLFO_vst_kelta_keltb::handleXs() const
{
    std::vector<int> xs;
    for (const auto& point : points)
        xs.push_back(point.screenX);
    return xs;
}

QPolygon CCommonLFO_vst_kelta_keltb::wavePolygon() const
{
    Cycle const cycle = cycleArray(m_shape.wave, m_phaseOffset, userTable(m_user));
    Cycle const hold = holdArray(m_shape.wave, m_shape.playMode, cycle);
    WaveShape shape = m_shape;
    // The slope mode is stored with the user wave but read from the shape, so it is copied into a
    // local shape before the call.
    shape.slopeMode = m_user.slopeMode;
    // The full name is needed because this member function hides the free function of the same
    // name.
    return Widgets_vst_kelta_keltb::Lfo::wavePolygon(shape, cycle, hold, width(), getHeightCenter());
}

QPolygon CCommonLFO_vst_kelta_keltb::envelopedPolygon() const
{
    return envelopePolygon(wavePolygon(), handleXs(), getHeightCenter());
}

void CCommonLFO_vst_kelta_keltb::DrawLines(QPainter& painter, PointList& list)
{
    // drawCurve reads the first two points without a check, so shorter lists stop here.
    if (list.size() < 2)
        return;
    CurveKey key{waveState(), {}, size(), painter.pen().color().rgba(), m_lfoLineColor.rgba(),
                 painter.testRenderHint(QPainter::Antialiasing)};
    for (const auto& point : list)
        key.handles.emplace_back(point.screenX, point.screenY);
    // The wide enveloped polyline is the costly part of the face: it is
    // stroked once per change of what it shows, not at every face drawn
    // for a hovered or spotlighted handle.
    if (m_curve.isNull() || !(key == m_curveKey)) {
        m_curve = QPixmap(size());
        // A new pixmap has undefined contents, and the clear ground lets the face below show
        // through around the curve.
        m_curve.fill(Qt::transparent);
        QPainter curve(&m_curve);
        // A new painter starts with default settings, so the hints and the pen are taken over from
        // the caller's painter.
        curve.setRenderHints(painter.renderHints());
        curve.setPen(painter.pen());
        drawCurve(curve, list);
        m_curveKey = std::move(key);
    }
    painter.drawPixmap(0, 0, m_curve);
}

// The envelope is drawn first, as an upper line through the handles and its mirror image below the
// centre, then the wave on top. With four handles both lines close at the last one; with fewer
// they run level from the second handle to the right edge.
void CCommonLFO_vst_kelta_keltb::drawCurve(QPainter& painter, const PointList& list) const
{
    int const c = getHeightCenter();
    int const w = width();
    int const below = c + graphYLengthHalf;
    auto at = [&](size_t i) { return QPoint(list[i].screenX, list[i].screenY); };
    bool const fourStages = list.size() >= 4;
    painter.drawLine(QPoint(2, c), at(0));
    painter.drawLine(at(0), at(1));
    if (fourStages) {
        painter.drawLine(at(1), at(2));
        painter.drawLine(at(2), at(3));
        painter.drawPolyline(QPolygon({at(0), QPoint(at(1).x(), below), QPoint(at(2).x(), below), at(3)}));
    } else {
        painter.drawLine(at(1), QPoint(w, at(1).y()));
        painter.drawPolyline(QPolygon({at(0), QPoint(at(1).x(), below), QPoint(w, below)}));
    }
    painter.setPen(QPen(m_lfoLineColor, 2));
    painter.drawPolyline(envelopedPolygon());
}

// A fixed text wins over everything. Without a memory API, a value range, a notifier or a pressed
// handle, the caller's text is left as it was.
void CCommonLFO_vst_kelta_keltb::createValueText(const GraphPoint& point, QString& text)
{
    if (!fixedValueText.isEmpty()) {
        text = fixedValueText;
        return;
    }
    if (m_memapi == nullptr || point.xMin == point.xMax || point.xNotifier == nullptr ||
        pressedPoint() == nullptr)
        return;
    if (pressedHandle == kHoldHandle && point.xValue == point.xMax) {
        text = QStringLiteral("HOLD");
        return;
    }
    CGraphEdit_vst_kelta_keltb::createValueText(point, text);
}

QRect CCommonLFO_vst_kelta_keltb::valueTextRect(const GraphPoint& point, QSize size) const
{
    // The text grows towards the middle: left of a handle in the right half, otherwise right of
    // it. Handles on the centre line count as lower, so their text sits 5 pixels above the bottom,
    // while that of the raised handles starts at y 5.
    int const left = point.screenX > width() / 2 ? point.screenX - size.width() : point.screenX;
    int const top = point.screenY >= graphHeight() / 2 ? graphHeight() - 5 - size.height() : 5;
    return {QPoint(left, top), size};
}

QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress*> CCommonLFO_vst_kelta_keltb::getAddressList()
{
    QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress*> list;
    // The list holds at most one address, that of the handle chosen by addressListHandle; a
    // negative index leaves it empty.
    int const index = addressListHandle();
    if (index >= 0 && points[static_cast<size_t>(index)].xNotifier != nullptr)
        list.append(points[static_cast<size_t>(index)].xNotifier);
    return list;
}

// --- the page's slots --------------------------------------------------------

void CCommonLFO_vst_kelta_keltb::changeWave(int wave)
{
    if (m_handleCount == k2Handle) {
        constexpr int elementWaves[] = {kElementSaw, kElementTriangle, kSquare};
        if (wave >= 0 && wave < 3)
            m_shape.wave = elementWaves[wave];
    } else {
        m_shape.wave = wave;
    }
    redraw();
}

void CCommonLFO_vst_kelta_keltb::changeInterval(int interval)
{
    if (static_cast<float>(interval) == m_shape.interval)
        return;
    m_shape.interval = static_cast<float>(interval);
    redraw();
}

void CCommonLFO_vst_kelta_keltb::changePhase(int phase)
{
    constexpr int firstSamples[] = {0, 63, 84, 127, 169, 191};
    m_phaseOffset = phase >= 0 && phase < 6 ? firstSamples[phase] : 0;
    redraw();
}

void CCommonLFO_vst_kelta_keltb::changePlaymode(int mode)
{
    m_shape.playMode = mode;
    redraw();
}

void CCommonLFO_vst_kelta_keltb::userValues(QList<int>& values)
{
    // A list shorter than the step table changes only the leading steps; the rest keep their
    // earlier levels.
    for (int i = 0; i < std::min<int>(values.size(), kUserSteps); ++i)
        m_user.values[static_cast<size_t>(i)] = stepLevel(values[i]);
    // A running timer is not restarted, so a steady stream of values still draws about every 10 ms
    // instead of putting the redraw off until the stream ends.
    if (!m_graphUpdate.isActive())
        m_graphUpdate.start();
}

void CCommonLFO_vst_kelta_keltb::userSlope(int mode)
{
    m_user.slopeMode = mode;
    redraw();
}

void CCommonLFO_vst_kelta_keltb::userStep(int step)
{
    constexpr int counts[] = {2, 3, 4, 6, 8, 12};
    m_user.stepCount = step >= 0 && step < 6 ? counts[step] : kUserSteps;
    redraw();
}

void CCommonLFO_vst_kelta_keltb::graphUpdate()
{
    // The slot can also be called directly; stopping the timer then drops the pending redraw that
    // this one replaces.
    m_graphUpdate.stop();
    redraw();
}

void CCommonLFO_vst_kelta_keltb::changeSpeed(bool tempo)
{
    if (!tempo)
        return;
    // The stored speed starts at 0, outside the range, which is how a speed that was never set is
    // told apart.
    if (m_tempoSpeed >= kLowestTempoSpeed && m_tempoSpeed <= kHighestTempoSpeed)
        m_shape.interval = tempoInterval(m_tempoSpeed);
    redraw();
}

void CCommonLFO_vst_kelta_keltb::changeTempoSpeed(int speed)
{
    if (speed < kLowestTempoSpeed || speed > kHighestTempoSpeed)
        return;
    m_tempoSpeed = speed;
    // This and changeInterval write the same field, so the later call decides the interval; speed
    // 9 gives 32 / 5 = 6.
    m_shape.interval = tempoInterval(speed);
    redraw();
}
