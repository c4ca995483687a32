#pragma once

#include "widgets/binding/CursorService.h"
#include "widgets/binding/DoubleBuffered.h"
#include "widgets/eqmath/EqCurveTypes.h"
#include "widgets_export.h"

#include "framework/memapi/TMemProxy.h"

#include <QColor>
#include <QCursor>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <memory>
#include <vector>

namespace MemAPI_vst_kelta_keltb {
class CSimpleNotifier_vst_kelta_keltb;
}

// One curve the widget draws: the curve buffer (one point per pixel column
// of the graph area, frequency indices 0 to 254) and its band block.
struct WIDGETS_EXPORT SEqData {
    std::vector<std::int32_t> points;
    SEqCurve curve{};
    SEqBandBlock bands{};
};

// The editor of an equaliser of up to 16 bands over a background picture:
// one thin line per band, the summed response and a draggable handle per
// band. Dragging a handle changes the band's frequency (horizontally) and
// gain (vertically); with Shift held at the press the first move chooses
// one of the two; with Alt alone it changes the band's Q (two pixels up
// per step). The widget observes every parameter of every band at once, so
// any change of one redraws the curve.
//
// Derived classes say which parameters form which band (notifiers), how a
// parameter value becomes a band record, and the line colours.
//
// Geometry: L, T, R, B are graphArea's edges (inclusive), W = R + 1 - L the
// curve's point count, H = B + 1 - T; the default gain sits at the vertical
// middle T + H / 2. A graph area wider than 571 or without width, or a gain
// range without height, draws only the background picture and ignores
// presses. Pointer positions are taken one pixel left and three up of the
// event's position.
//
// GUI thread only; process() may be called on any thread (it re-posts).
#ifdef Q_MOC_RUN
class CEqCurve : public QWidget, public TMemProxy
#else
class WIDGETS_EXPORT CEqCurve_vst_kelta_keltb : public Widgets_vst_kelta_keltb::DoubleBuffered<QWidget>,
                                                public MemAPI_vst_kelta_keltb::TMemProxy
#endif
{
    Q_OBJECT
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
    Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)
    Q_PROPERTY(QPixmap pixmap READ pixmap WRITE setPixmap)
    Q_PROPERTY(QPixmap handleImage READ handleImage WRITE setHandleImage)
    Q_PROPERTY(int nHandleImages READ nHandleImages WRITE setNHandleImages)
    Q_PROPERTY(QPixmap crossLrCursorPixmap READ crossLrCursorPixmap WRITE setCrossLrCursorPixmap)
    Q_PROPERTY(QPixmap crossUpDownCursorPixmap READ crossUpDownCursorPixmap WRITE setCrossUpDownCursorPixmap)
    Q_PROPERTY(QPixmap upDownCursorPixmap READ upDownCursorPixmap WRITE setUpDownCursorPixmap)
    Q_PROPERTY(QPixmap crossCursorPixmap READ crossCursorPixmap WRITE setCrossCursorPixmap)
    Q_PROPERTY(int crossLrCursorPixmapCount MEMBER m_crossLrCursorCount)
    Q_PROPERTY(int crossUpDownCursorPixmapCount MEMBER m_crossUpDownCursorCount)
    Q_PROPERTY(int upDownCursorPixmapCount MEMBER m_upDownCursorCount)
    Q_PROPERTY(int crossCursorPixmapCount MEMBER m_crossCursorCount)
    Q_PROPERTY(int bandCount READ bandCount WRITE setBandCount)
    Q_PROPERTY(int gainMin MEMBER m_gainMin)
    Q_PROPERTY(int gainMax MEMBER m_gainMax)
    Q_PROPERTY(int realgainMin MEMBER m_realGainMin)
    Q_PROPERTY(int realgainMax MEMBER m_realGainMax)
    Q_PROPERTY(QRect graphArea MEMBER m_graphArea)
    Q_PROPERTY(double ratioValue MEMBER m_ratio)

public:
    using Notifier = MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;
    using EQBand = int;

    // The nine values of one band: current values, then the ranges.
    struct BAND_DATA {
        int frequency = 0, gain = 0, q = 0;
        int frequencyMin = 0, frequencyMax = 0, gainMin = 0, gainMax = 0, qMin = 0, qMax = 0;
    };
    enum Drag_State { FrequencyOnly = 0, GainOnly = 1, QOnly = 2, FrequencyAndGain = 3 };

    static constexpr int kMaxBands = kMaxEqBands;
    static constexpr int kMaxPoints = 571;
    static constexpr int kLowestIndex = 0;
    static constexpr int kHighestIndex = 254;

    explicit CEqCurve_vst_kelta_keltb(QWidget* parent = nullptr, const char* name = nullptr);
    ~CEqCurve_vst_kelta_keltb() override;

    QSize sizeHint() const override { return m_pixmap.size(); }
    QPixmap pixmap() const { return m_pixmap; }
    void setPixmap(const QPixmap& pixmap) { m_pixmap = pixmap; }
    QPixmap handleImage() const { return m_handleImage; }
    void setHandleImage(const QPixmap& image) { m_handleImage = image; }
    int nHandleImages() const { return m_handleImages; }
    void setNHandleImages(int count) { m_handleImages = count; }
    QPixmap crossLrCursorPixmap() const { return m_crossLrCursor; }
    void setCrossLrCursorPixmap(const QPixmap& strip) { m_crossLrCursor = strip; }
    QPixmap crossUpDownCursorPixmap() const { return m_crossUpDownCursor; }
    void setCrossUpDownCursorPixmap(const QPixmap& strip) { m_crossUpDownCursor = strip; }
    QPixmap upDownCursorPixmap() const { return m_upDownCursor; }
    void setUpDownCursorPixmap(const QPixmap& strip) { m_upDownCursor = strip; }
    QPixmap crossCursorPixmap() const { return m_crossCursor; }
    void setCrossCursorPixmap(const QPixmap& strip) { m_crossCursor = strip; }
    int bandCount() const { return m_bandCount; }
    // Cut to 0 to 16, the room of a band block.
    void setBandCount(int count);

    // Coordinate maps between pixels and parameter values.
    int XPosToFreqMem(int x) const;
    int FreqMemToXPos(int index) const;
    int YPosToGainMem(int y, int band);
    int GainMemToYPos(int value, int band);
    // The handle's x for a frequency parameter value.
    int handleX(int frequencyValue) const;

    // The band's parameters through its notifiers; 0 (and no write) when the
    // memory API is not usable or the band has no such notifier.
    int getFreqParameter(int band);
    int getGainParameter(int band);
    int getQParameter(int band);
    void setFreqParameter(int band, int value);
    void setGainParameter(int band, int value);
    void setQParameter(int band, int value);
    int getGainMinParameter(int band);
    int getGainMaxParameter(int band);
    int getQMinParameter(int band);
    int getQMaxParameter(int band);
    virtual int getFreqMinParameter(int band);
    virtual int getFreqMaxParameter(int band);
    int getGainDefaultParameter(int band);
    void setDefaultParameter(Notifier* notifier);
    void getBandData(BAND_DATA& data, int band);

    void setSpotlight(int band);
    int spotlight() const { return m_spotlight; }
    int activeBand() const { return m_activeBand; }
    Drag_State dragState() const { return m_dragState; }
    QRect handleRect(int band) const { return m_handleRects.value(band); }
    QRect graphArea() const { return m_graphArea; }
    const QList<QColor>& onColours() const { return m_onColours; }
    // The curve data (null before polish).
    const SEqData* eqData() const { return m_curveData.get(); }

    void setRectArray(const QList<QRect>& rects) { m_handleRects.append(rects); }
    void setOnColorList(const QList<QColor>& colours) { m_onColours.append(colours); }
    void setOffColorList(const QList<QColor>& colours) { m_offColours.append(colours); }

    // Q value base and pointer height base of a Q drag; the Q for a pointer.
    void setValueBase(int value, int y);
    int valueFromPoint(const QPoint& point);
    int getCursorPixmapIndex(Drag_State state);
    void setFreq(unsigned char index, EQBand band);

    void connectMemAPI() override;
    void disconnectMemAPI() override;
    void polish() override;
    void repaintScreenPrimitive(QPainter& painter) override;

public slots:
    void setNamedAddress(const QString& list) override = 0;
    void setUndoEnable(bool enable) override { MemAPI_vst_kelta_keltb::TMemProxy::setUndoEnable(enable); }
    void setNumDefaultKind(int kind) override { MemAPI_vst_kelta_keltb::TMemProxy::setNumDefaultKind(kind); }
    void process(const quint8* data, int operation, quint32 extra) override;
    void memapiChangeEvent(int) {}
    void forceUpdateRecalc();

signals:
    void requestUpdateRecalc();
    void mouseOnHandle(int band);

protected:
    // What the derived classes decide.
    virtual void drawBoostLine(QPainter&) {}
    virtual bool isDrawEqLine() { return true; }
    virtual bool isDrawHandle(int) { return true; }
    virtual bool isSetTypeParameter() { return false; }
    virtual bool isSetShaParameter(int) { return false; }
    // Writes the Q of the active band from the pointer; the base lets every
    // band but the first and the last change its Q.
    virtual bool isSetQParameter(const QPoint& point);
    virtual bool isQCursor();
    virtual Notifier* getGainIndex(int band) = 0;
    virtual Notifier* getFreqIndex(int band) = 0;
    virtual Notifier* getQIndex(int band) = 0;
    virtual QList<Notifier*> getSimpleList() = 0;
    virtual void setGain(unsigned char value, EQBand band) = 0;
    virtual void setQ(unsigned char value, EQBand band) = 0;
    virtual void setLinesColor() = 0;
    virtual void setBandDefaultParameter() = 0;

    // The second polish step of the derived classes: scratch data, colours,
    // handle rectangles, fixed size.
    void polishEx();
    SEqData* curveData() { return m_curveData.get(); }
    // The band's record, null without curve data or outside the bands.
    SEqBand* bandRecord(int band);
    bool memApiUsable() const;
    // A notifier that can be read and written, else null.
    Notifier* usable(Notifier* notifier) const;
    int readParameter(Notifier* notifier);
    void writeParameter(Notifier* notifier, int value);
    // The parameter's lowest or highest value, 0 as readParameter.
    int limitOf(Notifier* notifier, bool maximum);
    // Gain parameter value v as a record gain: 64 is flat, one step 100.
    void setRecordGain(unsigned char value, EQBand band);
    // The widget's own address: the first part of the list.
    void setOwnAddress(const QString& list);
    void setArrowCursor() { m_cursor = QCursor(Qt::ArrowCursor); }
    void redraw();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // W is 1 to 571 and the gain range has a height.
    bool hasDrawableGraph() const;
    int graphWidth() const { return m_graphArea.right() + 1 - m_graphArea.left(); }
    int graphHeight() const { return m_graphArea.bottom() + 1 - m_graphArea.top(); }
    std::unique_ptr<SEqData> makeData(int count) const;
    void updateBandRecords();
    void drawEQLine(const SEqData& data, const QColor& colour, QPainter& painter);
    void drawBandLine(int band, const QColor& colour, QPainter& painter);
    void drawHandles(QPainter& painter, int band, int x, int y);
    int handleFrameHeight() const;
    int bandAt(const QPoint& point) const;
    void mouseCursorKind();
    void setMouseStatus(const QPixmap& strip, int frames, Drag_State state);
    // Shows the widget's cursor as the override cursor (once), or none for the arrow.
    void showCursor();
    void hoverCursor();
    QPoint pointerOf(const QMouseEvent& event) const;

    QPixmap m_pixmap;
    QPixmap m_handleImage;
    int m_handleImages = 1;
    QPixmap m_crossLrCursor, m_crossUpDownCursor, m_upDownCursor, m_crossCursor;
    int m_crossLrCursorCount = 0, m_crossUpDownCursorCount = 0, m_upDownCursorCount = 0, m_crossCursorCount = 0;
    int m_bandCount = 0;
    int m_gainMin = 0, m_gainMax = 0, m_realGainMin = 0, m_realGainMax = 0;
    QRect m_graphArea;
    double m_ratio = 1.0;

    std::unique_ptr<SEqData> m_curveData;
    std::unique_ptr<SEqData> m_scratchData;
    QList<QColor> m_onColours;
    QList<QColor> m_offColours;
    QList<QRect> m_handleRects;
    // The observer ids the widget registered under, one per bound notifier.
    QList<unsigned int> m_registeredIds;
    int m_activeBand = -1;
    int m_spotlight = -1;
    bool m_pressed = false;
    bool m_firstMove = false;
    bool m_shiftAtPress = false;
    bool m_altAtPress = false;
    Drag_State m_dragState = FrequencyAndGain;
    QPoint m_pressPoint{-1, -1};
    QPoint m_grabOffset{-100, -100};
    int m_qValueBase = 0;
    int m_qHeightBase = 0;
    QCursor m_cursor{Qt::ArrowCursor};
    int m_cursorFrame = -1;
    bool m_recalcPending = false;
    Widgets_vst_kelta_keltb::OverrideCursor m_override;
    Qt::CursorShape m_overrideShape = Qt::ArrowCursor;
    int m_overrideFrame = -1;
};
using CEqCurve = CEqCurve_vst_kelta_keltb;
