#pragma once

// The smallest graph editor: one handle per pair of address parts (the
// horizontal parameter, then the vertical one; a part named "-" leaves that
// axis unbound), placed by the base at (xValue, height - yValue).
#include "widgets/graphs/CGraphEdit.h"

namespace GraphTest {

class PairGraph : public CGraphEdit {
public:
    using CGraphEdit::CGraphEdit;

    void polish() override { buildPoints(); }
    void buildPoints() override
    {
        ClearPoints();
        const auto list = getSimpleNotifireList();
        for (int i = 0; i + 1 < list.size(); i += 2) {
            GraphPoint point;
            point.xNotifier = addressPartList()[i].endsWith(QLatin1Char('-')) ? nullptr : list[i];
            point.yNotifier = addressPartList()[i + 1].endsWith(QLatin1Char('-')) ? nullptr : list[i + 1];
            AddPoint(point);
        }
        connectMemAPI();
    }
    // Unbound handles at fixed values.
    void addFixed(GraphPoint point) { AddPoint(point); }
    void place() { UpdatePoints(points); }
    GraphPoint& point(int i) { return points[static_cast<size_t>(i)]; }
};

} // namespace GraphTest
