#pragma once

#include "widgets/binding/BoundWidgetMembers.h"
#include "widgets/binding/DoubleBuffered.h"
#include "widgets/binding/ParameterBinding.h"
#include "widgets/sliders/CSlider.h"
#include "widgets_export.h"

#include "framework/memapi/TMemProxy.h"

#include <QColor>
#include <QPixmap>

// The bound fader: a slider on one parameter, its range, value and default
// from the memory API, every user change written back. It draws a
// background picture with a thumb (one of nSubImages pictures stacked in
// thumbImage: the first, or the last when disabled), or, with a film strip
// (stripPixmap), the whole-widget frame of its value. flipValues runs the
// values against the pixels (a vertical fader with its maximum at the top).
// The slider mode is the memory API's preference while bound, else "Touch".
// GUI thread only; process() may be called on any thread.
#ifdef Q_MOC_RUN
class CFader : public CSlider,
               public TMemProxy
#else
class WIDGETS_EXPORT CFader_vst_kelta_keltb
    : public Widgets_vst_kelta_keltb::DoubleBuffered<CSlider_vst_kelta_keltb>,
      public MemAPI_vst_kelta_keltb::TMemProxy
#endif
{
    Q_OBJECT
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(QPixmap thumbImage READ thumbImage WRITE setThumbImage)
    Q_PROPERTY(bool flipValues READ flipValues WRITE setFlipValues)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    KELTA_BOUND_PROPERTIES
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setFocusColor)
    Q_PROPERTY(bool numberToolTip READ numberToolTip WRITE setNumberToolTip)
    Q_PROPERTY(QPixmap pixmap READ pixmap WRITE setPixmap)
    Q_PROPERTY(QPixmap stripPixmap READ stripPixmap WRITE setStripPixmap)
    Q_PROPERTY(QRect knobSlider READ knobSlider WRITE setKnobSlider)
    Q_PROPERTY(bool stopCenterAbsolutely READ stopCenterAbsolutely WRITE setStopCenterAbsolutely)

public:
    explicit CFader_vst_kelta_keltb(QWidget* parent = nullptr, const char* name = nullptr);
    ~CFader_vst_kelta_keltb() override;

    int nSubImages() const
    {
        return m_flags & kSubImageMask;
    }
    QPixmap thumbImage() const
    {
        return m_thumbImage;
    }
    bool flipValues() const
    {
        return (m_flags & kFlipBit) != 0;
    }
    int tableId() const override
    {
        return m_tableId;
    }
    QColor focusColor() const
    {
        return {};
    }
    bool numberToolTip() const
    {
        return (m_flags & kToolTipBit) != 0;
    }
    bool usesDisabledImage() const
    {
        return (m_flags & kDisabledImageBit) != 0;
    }
    QPixmap pixmap() const
    {
        return m_pixmap;
    }
    QPixmap stripPixmap() const
    {
        return m_stripPixmap;
    }
    void setStripPixmap(const QPixmap& strip)
    {
        m_stripPixmap = strip;
    }
    QRect knobSlider() const
    {
        return m_knobSlider;
    }
    void setKnobSlider(const QRect& knob)
    {
        m_knobSlider = knob;
    }
    bool stopCenterAbsolutely() const
    {
        return m_stopCenterAbsolutely;
    }
    void setStopCenterAbsolutely(bool stop)
    {
        m_stopCenterAbsolutely = stop;
    }
    // The middle of the range, rounded up.
    int getCenterValue() const;
    bool isBound() const
    {
        return m_binding.isBound();
    }

    void connectMemAPI() override
    {
        m_binding.registerObserver();
    }

    QRect sliderRect() const override;
    int applyFlipedTransformation(int value, int low, int high) const override;
    int getSlideLength() const override;
    int getSlideThickness() const override;
    int available() const override;
    int getRealPosition() override;
    void branchProcessingModeSlider(const QPoint& out) override;
    int getSlidermodeMemAPI() override;
    int positionFromValue(int value) const override;
    int valueFromPosition(int position) const override;
    QSize sizeHint() const override;

    void polish() override;
    void repaintScreenPrimitive(QPainter& painter) override;

public slots:
    KELTA_BOUND_SLOTS
    void setThumbImage(const QPixmap& thumb)
    {
        m_thumbImage = thumb;
    }
    void setFlipValues(bool flip)
    {
        setFlag(kFlipBit, flip);
    }
    void setTableId(int table)
    {
        m_tableId = table;
    }
    void setFocusColor(const QColor&) {}
    void setNumberToolTip(bool show)
    {
        setFlag(kToolTipBit, show);
    }
    // Keeps the count modulo 32.
    void setnSubImages(int count);
    void useDisabledImage(bool use);
    void slideTimer() override;
    void autoMovingMousemove(QPoint pos) override;
    void emit_textualValueChange();
    // Sets the value that the memory API's table makes of a typed number.
    void acceptNum(double number);
    void setPixmap(const QPixmap& background);

signals:
    void textualValueChange(const QString& text);

protected:
    void valueChange() override;
    bool pagesBesideThumb() const override
    {
        return false;
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent*) override {}

private:
    static constexpr quint16 kSubImageMask = 0x1f;
    static constexpr quint16 kFlipBit = 1 << 5;
    static constexpr quint16 kDisabledImageBit = 1 << 6;
    static constexpr quint16 kToolTipBit = 1 << 7;

    void setFlag(quint16 bit, bool on)
    {
        m_flags = on ? (m_flags | bit) : (m_flags & ~bit);
    }
    void showValue(const Widgets_vst_kelta_keltb::ValueUpdate& update);
    // The thumb's rectangle before it is moved to its position.
    QRect baseThumbRect() const;
    // The travel along the axis, thumb included.
    int travel() const;
    bool pointerInArea(const QPoint& widgetPosition) const;
    void drawFilmStrip(QPainter& painter) const;

    quint16 m_flags = 1;
    int m_tableId = 5;
    QPixmap m_thumbImage;
    QPixmap m_pixmap;
    QPixmap m_stripPixmap;
    QRect m_knobSlider;
    bool m_stopCenterAbsolutely = false;
    Widgets_vst_kelta_keltb::ParameterBinding m_binding;
};
using CFader = CFader_vst_kelta_keltb;
