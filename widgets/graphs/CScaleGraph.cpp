/*
 * Builds, places, draws and drags the handles of the key-scaling graph on top of CGraphEdit.
 * Notifiers become points in pairs, and horizontal positions are mapped through one axis assembled
 * from the first and last point, so the order of the list matters. Placement stores the screen
 * coordinates that line drawing and hit testing read later, so it has to run before them.
 */
#include "widgets/graphs/CScaleGraph.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

void CScaleGraph_vst_kelta_keltb::initGraph()
{
    // Both polish() and buildPoints() lead here, so without clearing first a second run would add
    // every handle again.
    ClearPoints();
    const auto list = getSimpleNotifireList();
    // Five notifiers give two points; an unpaired last one is left out.
    for (int i = 0; i + 1 < list.size(); i += 2) {
        GraphPoint point;
        point.xNotifier = list[i];
        point.yNotifier = list[i + 1];
        AddPoint(point);
    }
    connectMemAPI();
}

CGraphEdit::GraphPoint CScaleGraph_vst_kelta_keltb::axis() const
{
    GraphPoint shared;
    if (!points.empty()) {
        shared.xMin = points.front().xMin;
        shared.xMax = points.back().xMax;
    }
    return shared;
}

int CScaleGraph_vst_kelta_keltb::scaleXPos(const GraphPoint& point, int lo, int hi)
{
    GraphPoint onAxis = axis();
    onAxis.xValue = point.xValue;
    return CGraphEdit_vst_kelta_keltb::scaleXPos(onAxis, lo, hi);
}

int CScaleGraph_vst_kelta_keltb::scaleXVal(QPoint pos, const GraphPoint&, int lo, int hi)
{
    return CGraphEdit_vst_kelta_keltb::scaleXVal(pos, axis(), lo, hi);
}

void CScaleGraph_vst_kelta_keltb::UpdatePoints(PointList& list)
{
    int const h = graphHeight();
    for (auto& point : list) {
        point.screenX = 2 + scaleXPos(point, 0, width() - 6);
        // The minimum sits at h - 4 and the maximum at 2: with h = 100, range 0..100 and value 50
        // this is 96 - 94 * 50 / 100 = 49. Equal limits would divide by zero.
        point.screenY = point.yMax == point.yMin
                            ? h - 4
                            : h - 4 + (6 - h) * (point.yValue - point.yMin) / (point.yMax - point.yMin);
    }
}

void CScaleGraph_vst_kelta_keltb::DrawLines(QPainter& painter, PointList& list)
{
    if (list.empty())
        return;
    QPolygon line;
    line.append(QPoint(-1, list.front().screenY));
    for (const auto& point : list)
        line.append(QPoint(point.screenX, point.screenY));
    line.append(QPoint(width(), list.back().screenY));
    painter.drawPolyline(line);
}

void CScaleGraph_vst_kelta_keltb::calcPoint(GraphPoint& point, QPoint pos)
{
    // The shared axis turns the pointer into a key, but the point's own range still limits it.
    // std::clamp needs ascending limits, hence min and max.
    point.xValue = std::clamp(scaleXVal(pos, point, 0, width() - 6), std::min(point.xMin, point.xMax),
                              std::max(point.xMin, point.xMax));
    movePointOffset(point, pos, false);
}

int CScaleGraph_vst_kelta_keltb::findPoint(int px, int py) const
{
    auto const near = [](int a, int b) {
        return std::abs(static_cast<qint16>(a) - static_cast<qint16>(b)) <= 2;
    };
    for (int i = static_cast<int>(points.size()) - 1; i >= 0; --i) {
        const GraphPoint& point = points[static_cast<size_t>(i)];
        if (near(point.screenX, px) && near(point.screenY, py))
            return i;
    }
    return -1;
}

int CScaleGraph_vst_kelta_keltb::getCrossCursorPixmapIndex()
{
    if (!validPointIndex(pressedHandle))
        return 0;
    auto const index = static_cast<size_t>(pressedHandle);
    const GraphPoint& point = points[index];
    bool const last = index + 1 == points.size();
    bool const first = index == 0;
    // Bits of the result: 1 down, 2 right, 4 left, 8 up. A middle handle at key 10 with its right
    // neighbour at 11, otherwise free, gives 1 + 4 + 8 = 13.
    bool const right = point.xValue != point.xMax && (last || points[index + 1].xValue != point.xValue + 1);
    bool const left = point.xValue != point.xMin && (first || points[index - 1].xValue != point.xValue - 1);
    return (point.yValue != point.yMin ? 1 : 0) | (right ? 2 : 0) | (left ? 4 : 0) |
           (point.yValue != point.yMax ? 8 : 0);
}

QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress*> CScaleGraph_vst_kelta_keltb::getAddressList()
{
    QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress*> list;
    int const index = addressListHandle();
    if (index < 0)
        return list;
    const GraphPoint& point = points[static_cast<size_t>(index)];
    for (CSimpleNotifier* notifier : {point.xNotifier, point.yNotifier}) {
        if (notifier != nullptr)
            list.append(notifier);
    }
    return list;
}
