#pragma once

#include "widgets/binding/CursorService.h"
#include "widgets/binding/DoubleBuffered.h"
#include "widgets/graphs/GraphPoint.h"
#include "widgets_export.h"

#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/TMemProxy.h"

#include <QColor>
#include <QCursor>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <vector>

// The base of the graph editors: a set of handles ("points"), each bound to
// up to two parameters through notifiers made from one named-address list
// (parts separated by ";"), drawn over a background with the lines of the
// derived editor between them. A press within reach of a handle drags it:
// each pointer move changes the horizontal value by the pixels moved times
// the handle's direction and the vertical value by the pixels moved up,
// clamps them to their ranges (a limit holds until the pointer comes back
// past where it was reached), writes them through the notifiers and shows
// the value text beside the handle. The cursor tells the drag mode, from
// the cursor strips when given; the editor pops only an override cursor it
// pushed itself.
//
// The derived editors build the points from getSimpleNotifireList() (in
// buildPoints(), which the editor runs again when the address list is
// replaced), place them (UpdatePoints), draw their lines (DrawLines) and may
// adjust values after a change (checkHandleValue).
//
// GUI thread only: process() ignores calls from other threads; the
// notifiers bring model changes to memapiChangeEvent on the GUI thread.
#ifdef Q_MOC_RUN
class CGraphEdit : public QWidget,
                   public TMemProxy
#else
class WIDGETS_EXPORT CGraphEdit_vst_kelta_keltb : public Widgets_vst_kelta_keltb::DoubleBuffered<QWidget>,
                                                  public MemAPI_vst_kelta_keltb::TMemProxy
#endif
{
    Q_OBJECT
    Q_PROPERTY(bool isAntialiasing READ isAntialiasing WRITE setIsAntialiasing)
    Q_PROPERTY(bool isShowHideHandle READ isShowHideHandle WRITE setIsShowHideHandle)
    Q_PROPERTY(QColor handleColor READ handleColor WRITE setHandleColor)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QPixmap backgroundPixmap READ backgroundPixmap WRITE setBackgroundPixmap)
    Q_PROPERTY(QPixmap lrCursorPixmap READ lrCursorPixmap WRITE setLrCursorPixmap)
    Q_PROPERTY(QPixmap upDownCursorPixmap READ upDownCursorPixmap WRITE setUpDownCursorPixmap)
    Q_PROPERTY(QPixmap crossCursorPixmap READ crossCursorPixmap WRITE setCrossCursorPixmap)
    Q_PROPERTY(int lrCursorPixmapCount READ lrCursorPixmapCount WRITE setLrCursorPixmapCount)
    Q_PROPERTY(int upDownCursorPixmapCount READ upDownCursorPixmapCount WRITE setUpDownCursorPixmapCount)
    Q_PROPERTY(int crossCursorPixmapCount READ crossCursorPixmapCount WRITE setCrossCursorPixmapCount)
    Q_PROPERTY(bool showHideHandle READ showHideHandle WRITE setShowHideHandle)
    Q_PROPERTY(QRect graphRect READ graphRect WRITE setGraphRect)
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
    Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

public:
    using GraphPoint = Widgets_vst_kelta_keltb::GraphPoint;
    using PointList = std::vector<GraphPoint>;
    using CSimpleNotifier = MemAPI_vst_kelta_keltb::CSimpleNotifier;
    using DragModes = Widgets_vst_kelta_keltb::DragModes;

    // Handle squares: the outer one in the handle colour, the inner black
    // one left out on the hovered, dragged and spotlighted handle.
    static constexpr QSize handleOutsideSize{6, 6};
    static constexpr QSize handleInsideSize{4, 4};

    explicit CGraphEdit_vst_kelta_keltb(QWidget* parent = nullptr, const char* name = nullptr);
    ~CGraphEdit_vst_kelta_keltb() override;

    // Point list.
    void AddPoint(const GraphPoint& point)
    {
        points.push_back(point);
    }
    // Unregisters the editor's observers and empties the list (the notifiers stay).
    void ClearPoints();
    const PointList& pointList() const
    {
        return points;
    }
    // Reads every point's ranges and values from its notifiers, then
    // checkHandleValue() and a redraw.
    void getValues();
    // One notifier per part of the named address, in order.
    QList<CSimpleNotifier*> getSimpleNotifireList() const
    {
        return notifiers;
    }
    QStringList addressPartList() const
    {
        return addressParts;
    }

    int graphWidth() const;
    int graphHeight() const;
    bool isEditable() const
    {
        return isEnabled();
    }
    void setSpotlight(int index);
    int spotlight() const
    {
        return spotlightHandle;
    }
    int hovered() const
    {
        return hoveredHandle;
    }
    int pressed() const
    {
        return pressedHandle;
    }
    // A text shown beside a handle in place of the parameters' display texts.
    void setFixedValueText(const QString& text)
    {
        fixedValueText = text;
    }

    bool isAntialiasing() const
    {
        return m_antialiasing;
    }
    void setIsAntialiasing(bool on)
    {
        m_antialiasing = on;
    }
    bool isShowHideHandle() const
    {
        return m_showHideHandleMode;
    }
    // False also makes the handles visible.
    void setIsShowHideHandle(bool on);
    bool showHideHandle() const
    {
        return m_showHandles;
    }
    // Hides or shows the handles, only when handles can be hidden.
    void setShowHideHandle(bool show);
    QColor handleColor() const
    {
        return m_handleColor;
    }
    void setHandleColor(const QColor& colour)
    {
        m_handleColor = colour;
    }
    QColor lineColor() const
    {
        return m_lineColor;
    }
    // With handles that can be hidden the lines get alpha 150.
    void setLineColor(const QColor& colour);
    QColor textColor() const
    {
        return m_textColor;
    }
    void setTextColor(const QColor& colour)
    {
        m_textColor = colour;
    }
    QPixmap backgroundPixmap() const
    {
        return m_background;
    }
    void setBackgroundPixmap(const QPixmap& picture)
    {
        m_background = picture;
    }
    QPixmap lrCursorPixmap() const
    {
        return m_lrStrip;
    }
    void setLrCursorPixmap(const QPixmap& strip)
    {
        m_lrStrip = strip;
    }
    QPixmap upDownCursorPixmap() const
    {
        return m_upDownStrip;
    }
    void setUpDownCursorPixmap(const QPixmap& strip)
    {
        m_upDownStrip = strip;
    }
    QPixmap crossCursorPixmap() const
    {
        return m_crossStrip;
    }
    void setCrossCursorPixmap(const QPixmap& strip)
    {
        m_crossStrip = strip;
    }
    int lrCursorPixmapCount() const
    {
        return m_lrCount;
    }
    void setLrCursorPixmapCount(int count)
    {
        m_lrCount = count;
    }
    int upDownCursorPixmapCount() const
    {
        return m_upDownCount;
    }
    void setUpDownCursorPixmapCount(int count)
    {
        m_upDownCount = count;
    }
    int crossCursorPixmapCount() const
    {
        return m_crossCount;
    }
    void setCrossCursorPixmapCount(int count)
    {
        m_crossCount = count;
    }
    QRect graphRect() const
    {
        return m_graphRect;
    }
    void setGraphRect(const QRect& rect)
    {
        m_graphRect = rect;
    }

    // The cursor the editor shows over a handle or while dragging, and the
    // strip frame it was cut from (-1: none).
    QCursor currentCursor() const
    {
        return m_cursor;
    }
    int currentCursorFrame() const
    {
        return m_cursorIndex;
    }

    // Binding.
    void connectMemAPI() override;
    QString namedAddress() const override
    {
        return MemAPI_vst_kelta_keltb::TMemProxy::namedAddress();
    }
    bool isUndoEnable() const override
    {
        return MemAPI_vst_kelta_keltb::TMemProxy::isUndoEnable();
    }
    int numDefaultKind() const override
    {
        return MemAPI_vst_kelta_keltb::TMemProxy::numDefaultKind();
    }

    // Point operations of the derived editors.
    // Places every point: x = xValue, y = graphHeight() - yValue.
    virtual void UpdatePoints(PointList& list);
    virtual void DrawLines(QPainter& painter, PointList& list);
    virtual void checkHandleValue() {}
    // The text beside a handle: the fixed text, else the display text of the
    // horizontal value, "," and that of the vertical one (each only where
    // its axis is bound and has a range; the vertical alone without a
    // horizontal one).
    virtual void createValueText(const GraphPoint& point, QString& text);
    virtual void drawHandle(QPainter& painter);
    void repaintScreenPrimitive(QPainter& painter) override;
    // Moves the horizontal and then the vertical value of a dragged point.
    virtual void calcPoint(GraphPoint& point, QPoint pos);
    // The point within reach (under 4 pixels each way) of a hit position:
    // -1 for none, the second in list order when several are.
    virtual int findPoint(int px, int py) const;
    virtual int getCrossCursorPixmapIndex();
    // The horizontal value's place in lo..hi (lo for a one-value range), and back.
    virtual int scaleXPos(const GraphPoint& point, int lo, int hi);
    virtual int scaleXVal(QPoint pos, const GraphPoint& point, int lo, int hi);
    virtual DragModes GetAllowedDragModes(GraphPoint& point, int, int) const;

public slots:
    void process(const quint8* data, int operation, quint32 extra) override;
    // One notifier per ";"-separated part (empty parts kept); the earlier
    // notifiers are deleted and the points rebuilt on the new ones.
    void setNamedAddress(const QString& list) override;
    void setUndoEnable(bool enable) override
    {
        MemAPI_vst_kelta_keltb::TMemProxy::setUndoEnable(enable);
    }
    void setNumDefaultKind(int kind) override
    {
        MemAPI_vst_kelta_keltb::TMemProxy::setNumDefaultKind(kind);
    }
    // A new channel re-reads the points; the editor is never shown or hidden here.
    void applyConnection(int channel) override;
    void applyRepoint(int channel) override { applyConnection(channel); }
    void reloadMemoryAPIValues() {}
    // A notifier's value changed: the points are read again unless the
    // editor is writing them itself.
    virtual void memapiChangeEvent(int);

protected:
    // Builds the points on the notifiers (the derived editors; the base has none).
    virtual void buildPoints() {}
    // Connects the notifier of address part index: to memapiChangeEvent.
    virtual void connectNotifier(CSimpleNotifier* notifier, int index);
    // Where the value text of size stands beside a handle at (x, y).
    virtual QRect valueTextRect(const GraphPoint& point, QSize size) const;
    // The drag step of one axis (see calcPoint).
    void movePointOffset(GraphPoint& point, QPoint pos, bool horizontal);
    int getCursorPixmapIndex(DragModes mode);
    int getLRCursorPixmapIndex();
    int getUpDownCursorPixmapIndex();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    bool validPointIndex(int index) const
    {
        return index >= 0 && index < static_cast<int>(points.size());
    }
    // The handle whose parameters getAddressList names: the hovered one,
    // else the pressed one; -1 for none or while the editor is unbound.
    int addressListHandle() const;
    // Only while a drag holds a handle.
    const GraphPoint* pressedPoint() const;

    PointList points;
    QList<CSimpleNotifier*> notifiers;
    QStringList addressParts;
    int pressedHandle = -1;
    int hoveredHandle = -1;
    int spotlightHandle = -1;
    bool dragging = false;
    QString fixedValueText;

private:
    void registerObservers();
    void unregisterObservers();
    void readPoint(GraphPoint& point);
    void writeDraggedPoint(GraphPoint& point);
    void hoverAt(QPoint pos);
    // Cuts the drag cursor of the pressed point's mode from its strip.
    void mouseCursorKind();
    void setMouseStatus(const QPixmap& strip, int count, DragModes mode);
    // Shows the editor's cursor as the application's override cursor
    // (none for the arrow), replacing only the one the editor pushed.
    void showCursor();
    void setMouseCursor()
    {
        m_override.pop();
    }
    bool cursorShown() const;

    QPoint overshoot;
    QPoint pressPos;
    QPoint grabPos;
    bool m_antialiasing = false;
    bool m_showHideHandleMode = false;
    bool m_showHandles = false;
    QColor m_handleColor = Qt::black;
    QColor m_lineColor = Qt::black;
    QColor m_textColor = Qt::black;
    QPixmap m_background;
    QPixmap m_lrStrip;
    QPixmap m_upDownStrip;
    QPixmap m_crossStrip;
    int m_lrCount = 0;
    int m_upDownCount = 0;
    int m_crossCount = 0;
    QRect m_graphRect;
    QCursor m_cursor{Qt::ArrowCursor};
    int m_cursorIndex = -1;
    int m_channel = -1;
    // What the editor pushed: its shape and strip frame.
    Widgets_vst_kelta_keltb::OverrideCursor m_override;
    Qt::CursorShape m_shownShape = Qt::ArrowCursor;
    int m_shownFrame = -1;
};

using CGraphEdit = CGraphEdit_vst_kelta_keltb;
