#pragma once

#include "widgets/binding/CursorService.h"
#include "widgets/binding/RangeControl.h"
#include "widgets_export.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

class QTimer;

// The slider engine of the faders: a value range with line and page steps, a
// thumb moved in pixels along one axis, and the pointer, key and wheel
// handling. A left press reads the slider mode (getSlidermodeMemAPI):
// 0 "Jump" (the thumb's centre jumps under the pointer), 1 "Touch" (only the
// thumb drags), 2 "Ramp" (the thumb walks towards the pointer in timed
// steps), 3 "Relative" (a drag from anywhere; the pointer is hidden and held
// in the widget's centre). Shift alone while dragging moves a quarter as
// fast. Every pointer position is moved one pixel left and three up before
// any hit test (the pictures' hot spot); positions along the axis are taken
// relative to slideRange when it is set.
//
// The value-to-position mapping, the thumb rectangle and the travel are
// overridable; applyFlipedTransformation and tableId belong to the subclass.
// GUI thread only.
#ifdef Q_MOC_RUN
class CSlider : public QWidget
#else
class WIDGETS_EXPORT CSlider_vst_kelta_keltb : public QWidget,
                                               public Widgets_vst_kelta_keltb::RangeControl
#endif
{
    Q_OBJECT
public:
    enum TickSetting { NoMarks = 0, Above = 1, Left = 1, Below = 2, Right = 2, Both = 3 };
    Q_ENUM(TickSetting)

private:
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(int lineStep READ lineStep WRITE setLineStep)
    Q_PROPERTY(int pageStep READ pageStep WRITE setPageStep)
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(bool tracking READ tracking WRITE setTracking)
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)
    Q_PROPERTY(TickSetting tickmarks READ tickmarks WRITE setTickmarks)
    Q_PROPERTY(int tickInterval READ tickInterval WRITE setTickInterval)
    Q_PROPERTY(bool horDir READ horDir WRITE setHorDir)
    Q_PROPERTY(QRect slideRange READ slideRange WRITE setSlideRange)
    Q_PROPERTY(QRect entireSliderSize READ entireSliderSize WRITE setEntireSliderSize)

public:
    // What the slider is doing.
    enum State { Idle = 0, Dragging = 1, RepeatingUp = 2, RepeatingDown = 3 };
    enum Mode { Jump = 0, Touch = 1, Ramp = 2, Relative = 3 };

    explicit CSlider_vst_kelta_keltb(QWidget* parent = nullptr, const char* name = nullptr);
    CSlider_vst_kelta_keltb(Qt::Orientation orientation, QWidget* parent, const char* name = nullptr);
    CSlider_vst_kelta_keltb(int minValue, int maxValue, int pageStep, int value, Qt::Orientation orientation,
                            QWidget* parent, const char* name = nullptr);
    ~CSlider_vst_kelta_keltb() override;

    virtual void setOrientation(Qt::Orientation orientation);
    Qt::Orientation orientation() const
    {
        return m_orientation;
    }
    virtual void setTracking(bool tracking)
    {
        m_tracking = tracking;
    }
    bool tracking() const
    {
        return m_tracking;
    }
    // The thumb's rectangle; along the axis relative to the slide range.
    virtual QRect sliderRect() const;
    virtual void setTickmarks(TickSetting setting);
    TickSetting tickmarks() const
    {
        return m_tickmarks;
    }
    virtual void setTickInterval(int interval);
    int tickInterval() const
    {
        return m_tickInterval;
    }
    void setHorDir(bool horDir)
    {
        m_horDir = horDir;
    }
    bool horDir() const
    {
        return m_horDir;
    }
    void setSlideRange(const QRect& range)
    {
        m_slideRange = range;
    }
    QRect slideRange() const
    {
        return m_slideRange;
    }
    void setEntireSliderSize(const QRect& size)
    {
        m_entireSliderSize = size;
    }
    QRect entireSliderSize() const
    {
        return m_entireSliderSize;
    }
    void setLineStep(int step)
    {
        setSteps(step, pageStep());
    }
    void setPageStep(int step)
    {
        setSteps(lineStep(), step);
    }

    virtual int applyFlipedTransformation(int value, int low, int high) const = 0;
    virtual int getSlideLength() const;
    virtual int getSlideThickness() const;
    // The travel of the thumb in pixels.
    virtual int available() const;
    virtual int tableId() const = 0;
    // The thumb's centre along the axis, which a ramp walks to its target.
    virtual int getRealPosition()
    {
        return 0;
    }
    virtual void branchProcessingModeSlider(const QPoint&) {}
    virtual int getSlidermodeMemAPI()
    {
        return Touch;
    }
    virtual int positionFromValue(int value) const;
    virtual int valueFromPosition(int position) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    int sliderPos() const
    {
        return m_sliderPos;
    }
    int state() const
    {
        return m_state;
    }
    int sliderMode() const
    {
        return m_sliderMode;
    }
    bool isFineMode() const
    {
        return m_fineMode;
    }
    bool isRampActive() const
    {
        return m_rampActive;
    }
    bool hidesPointer() const
    {
        return m_hidePointer;
    }
    // The owner's top-left corner on the screen, for a hidden slider that
    // an owner hands its events (-1, -1 for none).
    void setGlobalOrigin(const QPoint& origin)
    {
        m_globalOrigin = origin;
    }
    // The area of the whole slider: entireSliderSize, or the widget's extent
    // where it has none.
    QRect getWidgetRect() const;
    // The hot spot of the pictures: one pixel left of and three above the pointer.
    static QPoint hotSpot(const QPointF& position)
    {
        return position.toPoint() - QPoint(1, 3);
    }

public slots:
    virtual void setValue(int value)
    {
        RangeControl::setValue(value);
    }
    void addStep()
    {
        addPage();
    }
    void subtractStep()
    {
        subtractPage();
    }
    void addLine()
    {
        RangeControl::addLine();
    }
    void subtractLine()
    {
        RangeControl::subtractLine();
    }
    virtual void slideTimer() {}
    virtual void autoMovingMousemove(QPoint) {}

signals:
    void valueChanged(int value);
    void changePos(int pos);
    void sliderPressed();
    void sliderMoved(int value);
    void sliderReleased();
    void alternativeDisplayBegin();
    void alternativeDisplayEnd();

protected:
    void valueChange() override;
    void rangeChange() override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // A slider that pages on a press beside the thumb (one without memory
    // binding) answers true; a fader hands such a press to its mode.
    virtual bool pagesBesideThumb() const
    {
        return true;
    }

    // The axis coordinate of a point.
    int goodPart(const QPoint& point) const
    {
        return m_orientation == Qt::Horizontal ? point.x() : point.y();
    }
    // Turns p into slide-range coordinates; false outside the travel area
    // (a "Ramp" press there starts a ramp).
    bool offsetMousePosition(const QPoint& p, QPoint& out, bool pressing);
    void moveSlider(int position);
    void reallyMoveSlider(int position)
    {
        m_sliderPos = position;
    }
    void resetState();
    void knobJump(const QPoint& out);
    void knobComenear(const QPoint& out);
    void knobRelative(const QPoint& out);
    void moveRamp();
    // The widget's centre on the screen.
    QPoint globalCenterPos() const;

    // The ramp's state, for a fader's timer.
    QPoint rampTarget() const
    {
        return m_rampTarget;
    }
    void setRampTarget(const QPoint& target)
    {
        m_rampTarget = target;
    }
    bool rampForward() const
    {
        return m_rampForward;
    }
    void stopRamp()
    {
        m_rampActive = false;
    }

private slots:
    void repeatTimeout();

private:
    void init();
    void startRamp(const QPoint& target);
    void fineMove(const QPoint& out);
    void pageBesideThumb(bool beforeThumb);
    void restorePointer();
    // A release, or a move without the button: the pointer back, the ramp
    // stopped, the drag ended.
    void endPointerAction();
    bool beyondDragDistance(const QPoint& p) const;

    int m_pressStartValue = 0;
    QTimer* m_repeatTimer = nullptr;
    int m_sliderPos = 0;
    int m_sliderVal = 0;
    int m_clickOffset = 0;
    int m_state = Idle;
    bool m_tracking = true;
    TickSetting m_tickmarks = NoMarks;
    int m_tickInterval = 0;
    bool m_horDir = false;
    bool m_fineMode = false;
    int m_pressAxisPos = 0;
    QPoint m_lastPointerPos{-1, -1};
    double m_preciseValue = 0;
    bool m_finePending = false;
    bool m_fineEnded = false;
    double m_fineRefValue = 0;
    QPoint m_fineRefPoint{0, 0};
    QPoint m_shiftPressPoint{-1, -1};
    QRect m_entireSliderSize;
    QPoint m_globalPressPos{0, 0};
    bool m_hidePointer = true;
    QPoint m_warpOffset{0, 0};
    QPoint m_globalOrigin{-1, -1};
    Qt::Orientation m_orientation = Qt::Vertical;
    QPoint m_rampTarget{-1, -1};
    bool m_rampActive = false;
    bool m_rampForward = true;
    QRect m_slideRange;
    int m_sliderMode = Touch;
    Widgets_vst_kelta_keltb::OverrideCursor m_blankCursor;
};
using CSlider = CSlider_vst_kelta_keltb;
