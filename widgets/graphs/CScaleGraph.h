#pragma once

#include "widgets/graphs/CGraphEdit.h"
#include "widgets_export.h"

// The key-scaling graph: one handle per pair of addresses (a break point
// key on the horizontal axis, its offset on the vertical one), joined by
// lines that run on to both edges. All handles share one key axis, from the
// first handle's minimum to the last handle's maximum across the width. A
// break point is dragged to the key under the pointer; the offset moves
// with the pointer as in every graph. GUI thread only.
#ifdef Q_MOC_RUN
class CScaleGraph : public CGraphEdit
#else
class WIDGETS_EXPORT CScaleGraph_vst_kelta_keltb : public CGraphEdit_vst_kelta_keltb
#endif
{
    Q_OBJECT

public:
    using CGraphEdit_vst_kelta_keltb::CGraphEdit_vst_kelta_keltb;

    // Builds the handles on the notifiers and reads them.
    void initGraph();

    void polish() override
    {
        initGraph();
    }
    void UpdatePoints(PointList& list) override;
    void DrawLines(QPainter& painter, PointList& list) override;
    void calcPoint(GraphPoint& point, QPoint pos) override;
    // The last handle within 2 pixels each way; -1 for none.
    int findPoint(int px, int py) const override;
    // As the base's, but a neighbour one key away closes that way.
    int getCrossCursorPixmapIndex() override;
    // On the shared key axis (the point's own range is not used).
    int scaleXPos(const GraphPoint& point, int lo, int hi) override;
    int scaleXVal(QPoint pos, const GraphPoint& point, int lo, int hi) override;
    QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress*> getAddressList() override;

protected:
    void buildPoints() override
    {
        initGraph();
    }

private:
    // The shared axis: the first point's xMin and the last point's xMax.
    GraphPoint axis() const;
};

using CScaleGraph = CScaleGraph_vst_kelta_keltb;
