#pragma once

#include "widgets/binding/DoubleBuffered.h"
#include "widgets/binding/NotifierRow.h"
#include "widgets/binding/ParameterBinding.h"
#include "widgets/binding/RangeControl.h"
#include "widgets/pluralsliders/BarRow.h"
#include "widgets_export.h"

#include "framework/memapi/TMemProxy.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

// A row of vertical value bars in one widget, bar i bound to the i-th
// address of a ";"-separated list (the steps of the user LFO wave, the
// vocoder's band gains). The user sets them by clicking, dragging across
// them (a fast drag fills the bars it skips along the straight line), a
// straight line drawn with Shift, the keys and the wheel over a bar, or all
// at once by the preset slots; the connection lines preview how the bars
// join (steps or slopes), the last one back to the first. Every edit writes
// all bars; changes of the parameters come back through one notifier per
// bar, and a burst of them is shown once, 10 ms after the first.
//
// The bars are built by the first polish with the sliderCount of that
// moment; sliderStepChange later changes how many of them are drawn and
// edited, never more than were built. All loops over bars, notifiers and
// values stay within the bars built. GUI thread only; process() acts only
// on a copy request on the GUI thread.
#ifdef Q_MOC_RUN
class CPluralSliders : public QWidget, public TMemProxy
#else
class WIDGETS_EXPORT CPluralSliders_vst_kelta_keltb : public Widgets_vst_kelta_keltb::DoubleBuffered<QWidget>,
                                                      public Widgets_vst_kelta_keltb::RangeControl,
                                                      public MemAPI_vst_kelta_keltb::TMemProxy
#endif
{
    Q_OBJECT
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
    Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(int lineStep READ lineStep WRITE setLineStep)
    Q_PROPERTY(int pageStep READ pageStep WRITE setPageStep)
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)
    Q_PROPERTY(QPixmap sliderImage READ sliderImage WRITE setSliderImage)
    Q_PROPERTY(QPixmap sliderBackImage READ sliderBackImage WRITE setSliderBackImage)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor)
    Q_PROPERTY(QColor firstAuxLineColor READ firstAuxLineColor WRITE setFirstAuxLineColor)
    Q_PROPERTY(int sliderCount READ sliderCount WRITE setSliderCount)
    Q_PROPERTY(QPoint startSliderPoint READ startSliderPoint WRITE setStartSliderPoint)
    Q_PROPERTY(QRect sliderRect READ sliderRect WRITE setSliderRect)
    Q_PROPERTY(QRect sliderRange READ sliderRange WRITE setSliderRange)
    Q_PROPERTY(QRect knobSlider READ knobSlider WRITE setKnobSlider)
    Q_PROPERTY(bool flipValues READ flipValues WRITE setFlipValues)
    Q_PROPERTY(int sliderInterval READ sliderInterval WRITE setSliderInterval)
    Q_PROPERTY(SLIDERSLOPE sliderSlope READ sliderSlope WRITE setSliderSlope)
    Q_PROPERTY(bool isDrawAuxiliaryLine READ isDrawAuxiliaryLine WRITE setDrawAuxiliaryLine)

public:
    enum SLIDERSLOPE { kOff = 0, kUp = 1, kDown = 2, kUpandDown = 3 };
    Q_ENUM(SLIDERSLOPE)
    using Notifier = Widgets_vst_kelta_keltb::NotifierRow::Notifier;

    explicit CPluralSliders_vst_kelta_keltb(QWidget* parent = nullptr, const char* name = nullptr);
    ~CPluralSliders_vst_kelta_keltb() override;

    void setLineStep(int step) { setSteps(step, pageStep()); }
    void setPageStep(int step) { setSteps(lineStep(), step); }
    QPixmap sliderImage() const { return m_sliderImage; }
    void setSliderImage(const QPixmap& image) { m_sliderImage = image; }
    QPixmap sliderBackImage() const { return m_sliderBackImage; }
    void setSliderBackImage(const QPixmap& image) { m_sliderBackImage = image; }
    QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor& colour) { m_lineColor = colour; }
    QColor firstAuxLineColor() const { return m_firstAuxLineColor; }
    void setFirstAuxLineColor(const QColor& colour) { m_firstAuxLineColor = colour; }
    int sliderCount() const { return m_sliderCount; }
    void setSliderCount(int count) { m_sliderCount = count; }
    QPoint startSliderPoint() const { return m_startSliderPoint; }
    void setStartSliderPoint(const QPoint& point) { m_startSliderPoint = point; }
    QRect sliderRect() const { return m_sliderRect; }
    void setSliderRect(const QRect& rect) { m_sliderRect = rect; }
    QRect sliderRange() const { return m_sliderRange; }
    void setSliderRange(const QRect& rect) { m_sliderRange = rect; }
    QRect knobSlider() const { return m_knobSlider; }
    void setKnobSlider(const QRect& rect) { m_knobSlider = rect; }
    bool flipValues() const { return m_flipValues; }
    void setFlipValues(bool flip) { m_flipValues = flip; }
    int sliderInterval() const { return m_sliderInterval; }
    void setSliderInterval(int gap) { m_sliderInterval = gap; }
    SLIDERSLOPE sliderSlope() const { return m_sliderSlope; }
    void setSliderSlope(SLIDERSLOPE slope) { m_sliderSlope = slope; }
    bool isDrawAuxiliaryLine() const { return m_drawAuxiliaryLine; }
    void setDrawAuxiliaryLine(bool draw) { m_drawAuxiliaryLine = draw; }

    // The bars' values, one per bar built.
    const QList<int>& values() const { return m_values; }
    const Widgets_vst_kelta_keltb::BarRow& bars() const { return m_bars; }
    // The value a pixel row stands for, and the row of a value's level line.
    int valueFromPosition(int y) const;
    int drawLinePositionFromValue(int value) const;
    // Writes every bar's value to its parameter.
    void setValue();

    void connectMemAPI() override;
    void disconnectMemAPI() override;
    QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress*> getAddressList() override;
    void polish() override;
    void repaintScreenPrimitive(QPainter& painter) override;

public slots:
    // Replaces the notifiers (the earlier ones are deleted).
    void setNamedAddress(const QString& list) override;
    void setUndoEnable(bool enable) override { MemAPI_vst_kelta_keltb::TMemProxy::setUndoEnable(enable); }
    void setNumDefaultKind(int kind) override { MemAPI_vst_kelta_keltb::TMemProxy::setNumDefaultKind(kind); }
    void process(const quint8* data, int operation, quint32 extra) override;
    // Reads the bars back; shown at once, or (singleShot) once 10 ms after
    // the first of a burst.
    void valueChange(bool singleShot);
    void valueChange() { valueChange(true); }
    void sliderRandom();
    void sliderStepChange(int index);
    void sliderSlopeChange(int slope);
    void sliderAll63();
    void sliderDefault();
    void sliderAllMinus64();
    void sliderSawup();
    void sliderSawdown();
    void sliderEvenstep();
    void sliderOddstep();
    void sliderUpdate();

signals:
    void sliderValueChanged(QList<int>& values);
    void slopeChanged(int slope);
    void stepChanged(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool hasMemAPI() const { return m_memapi != nullptr; }
    // The bars drawn and edited: sliderCount, but no more than were built.
    int activeBars() const;
    // Bars whose parameter is addressed: the bars built that have a notifier.
    int addressedCount() const;
    Notifier* addressedNotifier(int index) const;
    // The preset slots' frame: nothing without a memory API; an undo step
    // first; the values set by rule; all bars written.
    template <class Rule> void applyPreset(Rule rule);
    void sliderEvenOdd(bool even);
    void moveSlider(const QPoint& point);
    void arrangesOnLine(const QPoint& from, const QPoint& to);
    bool isSliderReact(const QPoint& from, const QPoint& to, const int* thresholds) const;
    void infoState(const QPoint& point);
    void writeCopyRecords(QDataStream& stream);
    void drawConnection(QPainter& painter, int bar, int last) const;
    void redraw();

    QPixmap m_sliderImage;
    QPixmap m_sliderBackImage;
    QColor m_lineColor{255, 153, 0};
    QColor m_firstAuxLineColor{153, 51, 0};
    int m_sliderCount = 0;
    QPoint m_startSliderPoint;
    QRect m_sliderRect;
    QRect m_sliderRange;
    QRect m_knobSlider;
    bool m_flipValues = false;
    int m_sliderInterval = 0;
    SLIDERSLOPE m_sliderSlope = kOff;
    bool m_drawAuxiliaryLine = true;
    Widgets_vst_kelta_keltb::BarRow m_bars;
    bool m_built = false;
    QList<int> m_values;
    Widgets_vst_kelta_keltb::NotifierRow m_notifiers;
    QPoint m_mousePos{-1, -1};
    QPoint m_previousMousePos{-1, -1};
    QPoint m_lineStart{-1, -1};
    QPoint m_lineEnd{-1, -1};
    bool m_mousePressed = false;
    bool m_lineMode = false;
    QPoint m_infoPos{-1, -1};
    bool m_updatePending = false;
    QTimer m_updateTimer;
    Widgets_vst_kelta_keltb::ParameterBinding m_binding;
};
using CPluralSliders = CPluralSliders_vst_kelta_keltb;
