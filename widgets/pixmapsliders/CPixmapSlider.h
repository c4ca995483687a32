#pragma once

#include "widgets/binding/BoundWidgetMembers.h"
#include "widgets/binding/CursorService.h"
#include "widgets/binding/DoubleBuffered.h"
#include "widgets/binding/ParameterBinding.h"
#include "widgets_export.h"

#include "framework/memapi/TMemProxy.h"

#include <QAbstractSlider>
#include <QPixmap>

// One frame of a film strip (frames stacked vertically), chosen by the value
// of its parameter. A vertical drag changes the value with the pointer
// hidden and held in the widget's centre, finer for small ranges (a range of
// 1000 or more moves 10 per pixel, or 1 with Shift); the wheel steps by one.
// Emits the value's display text. GUI thread only; process() may be called
// on any thread.
#ifdef Q_MOC_RUN
class CPixmapSlider : public QAbstractSlider,
                      public TMemProxy
#else
class WIDGETS_EXPORT CPixmapSlider_vst_kelta_keltb
    : public Widgets_vst_kelta_keltb::DoubleBuffered<QAbstractSlider>,
      public MemAPI_vst_kelta_keltb::TMemProxy
#endif
{
    Q_OBJECT
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setCombinedImage)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    KELTA_BOUND_PROPERTIES

public:
    explicit CPixmapSlider_vst_kelta_keltb(QWidget* parent = nullptr);
    ~CPixmapSlider_vst_kelta_keltb() override;

    QPixmap combinedImage() const
    {
        return m_strip;
    }
    void setCombinedImage(const QPixmap& strip);
    int nSubImages() const
    {
        return m_frames;
    }
    void setnSubImages(int frames);
    int tableId() const
    {
        return m_tableId;
    }
    void setTableId(int table)
    {
        m_tableId = table;
    }
    bool isDragging() const
    {
        return m_dragging;
    }

    void connectMemAPI() override
    {
        m_binding.registerObserver();
    }
    void repaintScreenPrimitive(QPainter& painter) override;

public slots:
    KELTA_BOUND_SLOTS

signals:
    void valueChanged(const QString& text);

protected slots:
    void valueChange(int value);

protected:
    QSize sizeHint() const override
    {
        return {16, 16};
    }
    QSize minimumSizeHint() const override
    {
        return {0, 0};
    }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void showValue(const Widgets_vst_kelta_keltb::ValueUpdate& update);
    void startDrag(const QPoint& global);
    // Value change per pixel of a drag.
    double sensitivity(bool shift) const;
    QPoint centre() const
    {
        return {(width() - 1) / 2, (height() - 1) / 2};
    }
    void stale();

    QPixmap m_strip;
    int m_frames = 0;
    int m_tableId = 0;
    bool m_pressed = false;
    bool m_dragging = false;
    int m_startValue = 0;
    double m_dragOffset = 0;
    QPoint m_lastPosition;
    QPoint m_pressPosition;
    Widgets_vst_kelta_keltb::OverrideCursor m_blankCursor;
    Widgets_vst_kelta_keltb::ParameterBinding m_binding;
};
using CPixmapSlider = CPixmapSlider_vst_kelta_keltb;
