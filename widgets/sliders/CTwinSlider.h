#pragma once

#include "widgets/binding/BoundWidgetMembers.h"
#include "widgets/binding/CursorService.h"
#include "widgets/binding/DoubleBuffered.h"
#include "widgets_export.h"

#include "framework/memapi/TMemProxy.h"

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <memory>

class CSliderChild_vst_kelta_keltb;

// A lower and an upper limit on one horizontal track: two bound thumbs
// (hidden faders, each on its own address) that this widget draws with the
// fill between them and hands its pointer, wheel and key events to, the one
// with priority: the thumb pressed, chosen by the wheel, or changed last.
// The thumbs may pass each other; a crossed pair's fill wraps around the
// track. Its own address (one of the pair) makes reset and copy act on both.
// GUI thread only; process() off it does nothing (the thumbs re-post their
// own notifications).
#ifdef Q_MOC_RUN
class CTwinSlider : public QWidget,
                    public TMemProxy
#else
class WIDGETS_EXPORT CTwinSlider_vst_kelta_keltb : public Widgets_vst_kelta_keltb::DoubleBuffered<QWidget>,
                                                   public MemAPI_vst_kelta_keltb::TMemProxy
#endif
{
    Q_OBJECT
    KELTA_BOUND_PROPERTIES
    Q_PROPERTY(QPixmap sliderImage READ sliderImage WRITE setSliderImage)
    Q_PROPERTY(QPixmap sliderBackImage READ sliderBackImage WRITE setSliderBackImage)
    Q_PROPERTY(QRect moveDomain READ moveDomain WRITE setMoveDomain)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor)
    Q_PROPERTY(QRect fillRect READ fillRect WRITE setFillRect)
    Q_PROPERTY(QString lowAddress READ lowAddress WRITE setLowAddress)
    Q_PROPERTY(QString highAddress READ highAddress WRITE setHighAddress)
    Q_PROPERTY(QRect entireSliderSize READ entireSliderSize WRITE setEntireSliderSize)
    Q_PROPERTY(int fillColorAlpha READ fillColorAlpha WRITE setFillColorAlpha)

public:
    enum SLIDER_KIND { LowSlider = 0, HighSlider = 1 };

    explicit CTwinSlider_vst_kelta_keltb(QWidget* parent = nullptr, const char* name = nullptr);
    ~CTwinSlider_vst_kelta_keltb() override;

    QPixmap sliderImage() const
    {
        return m_sliderImage;
    }
    void setSliderImage(const QPixmap& thumb);
    QPixmap sliderBackImage() const
    {
        return m_sliderBackImage;
    }
    void setSliderBackImage(const QPixmap& track)
    {
        m_sliderBackImage = track;
    }
    QRect moveDomain() const
    {
        return m_moveDomain;
    }
    void setMoveDomain(const QRect& domain);
    QColor fillColor() const
    {
        return m_fillColor;
    }
    void setFillColor(const QColor& colour)
    {
        m_fillColor = colour;
    }
    QRect fillRect() const
    {
        return m_fillRect;
    }
    void setFillRect(const QRect& fill)
    {
        m_fillRect = fill;
    }
    QString lowAddress() const
    {
        return m_lowAddress;
    }
    void setLowAddress(const QString& address);
    QString highAddress() const
    {
        return m_highAddress;
    }
    void setHighAddress(const QString& address);
    QRect entireSliderSize() const
    {
        return m_entireSliderSize;
    }
    void setEntireSliderSize(const QRect& size);
    int fillColorAlpha() const
    {
        return m_fillColorAlpha;
    }
    void setFillColorAlpha(int alpha)
    {
        m_fillColorAlpha = alpha;
    }

    void setPrioritySlider(SLIDER_KIND kind);
    CSliderChild_vst_kelta_keltb& lowThumb() const
    {
        return *m_low;
    }
    CSliderChild_vst_kelta_keltb& highThumb() const
    {
        return *m_high;
    }
    CSliderChild_vst_kelta_keltb& priorityThumb() const;
    // The thumb's left edge in this widget.
    int getSliderPos(const CSliderChild_vst_kelta_keltb* thumb) const;

    void connectMemAPI() override;
    void disconnectMemAPI() override;
    QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress*> getAddressList() override;
    void polish() override
    {
        setDoubleBufferUpdate(true);
    }
    void repaintScreenPrimitive(QPainter& painter) override;

public slots:
    void process(const quint8* data, int operation, quint32 extra) override;
    KELTA_BOUND_SETTING_SLOTS
    void valueChangeLow();
    void valueChangeHigh();
    void valueChange();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool ready() const;
    void givePriority(CSliderChild_vst_kelta_keltb& thumb);
    bool inArea(const QPoint& p) const;
    // The event moved into the thumbs' coordinates.
    QMouseEvent translated(const QMouseEvent& event) const;
    CSliderChild_vst_kelta_keltb& thumbToPress(const QPoint& p) const;
    unsigned int observerIdOf(const CSliderChild_vst_kelta_keltb& thumb) const;

    QPixmap m_sliderImage;
    QPixmap m_sliderBackImage;
    QRect m_moveDomain;
    QColor m_fillColor{0, 0, 0, 0};
    QRect m_fillRect;
    QString m_lowAddress;
    QString m_highAddress;
    bool m_pressed = false;
    bool m_wheelTargetChosen = false;
    QRect m_entireSliderSize;
    int m_fillColorAlpha = 0;
    Widgets_vst_kelta_keltb::OverrideCursor m_blankCursor;
    std::unique_ptr<CSliderChild_vst_kelta_keltb> m_low;
    std::unique_ptr<CSliderChild_vst_kelta_keltb> m_high;
};
using CTwinSlider = CTwinSlider_vst_kelta_keltb;
