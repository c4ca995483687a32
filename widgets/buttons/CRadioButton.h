#pragma once

#include "widgets/binding/BoundWidgetMembers.h"
#include "widgets/binding/DoubleBuffered.h"
#include "widgets/binding/ParameterBinding.h"
#include "widgets_export.h"

#include "framework/memapi/TMemProxy.h"

#include <QPixmap>
#include <QRadioButton>

class QTimer;

// A picture radio button standing for one value (onValue) of a multi-value
// parameter: checked exactly while the parameter holds that value, and it
// writes that value when the user chooses it. Buttons on one parent with
// the same address and their own onValues form an exclusive selector. It
// draws its off, on and pressed pictures, or rows of a film strip placed by
// the alignment inside the drawing rectangle (the whole widget when that is
// empty). The off picture fixes the button's size. The space key never
// chooses a radio button. By keys the buttons of one selector are one stop
// of Tab, taken at the chosen button and choosing nothing; the arrows move
// along the selector and choose. GUI thread only; process() may be called on any
// thread.
#ifdef Q_MOC_RUN
class CRadioButton : public QRadioButton,
                     public TMemProxy
#else
class WIDGETS_EXPORT CRadioButton_vst_kelta_keltb
    : public Widgets_vst_kelta_keltb::DoubleBuffered<QRadioButton>,
      public MemAPI_vst_kelta_keltb::TMemProxy
#endif
{
    Q_OBJECT
public:
    enum RadioOnOffStateTrigger { buttonRelease = 0, buttonPush = 1 };
    Q_ENUM(RadioOnOffStateTrigger)

private:
    Q_PROPERTY(QPixmap offState READ offState WRITE setOffState)
    Q_PROPERTY(QPixmap trackingState READ trackingState WRITE setTrackingState)
    Q_PROPERTY(QPixmap onState READ onState WRITE setOnState)
    Q_PROPERTY(int onValue READ onValue WRITE setOnValue)
    Q_PROPERTY(int clickDelay READ clickDelay WRITE setClickDelay)
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setCombinedImage)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    KELTA_BOUND_PROPERTIES
    Q_PROPERTY(RadioOnOffStateTrigger onTrigger READ onTrigger WRITE setOnTrigger)
    Q_PROPERTY(QRect radioDrawWidgetRect READ radioDrawWidgetRect WRITE setRadioDrawWidgetRect)

public:
    explicit CRadioButton_vst_kelta_keltb(QWidget* parent = nullptr, const char* name = nullptr);
    ~CRadioButton_vst_kelta_keltb() override;

    QPixmap offState() const
    {
        return m_offState;
    }
    QPixmap trackingState() const
    {
        return m_trackingState;
    }
    QPixmap onState() const
    {
        return m_onState;
    }
    int onValue() const
    {
        return m_onValue;
    }
    int clickDelay() const
    {
        return m_clickDelay;
    }
    QPixmap combinedImage() const
    {
        return m_combinedImage;
    }
    int nSubImages() const
    {
        return m_nSubImages;
    }
    Qt::Alignment alignment() const
    {
        return m_alignment;
    }
    RadioOnOffStateTrigger onTrigger() const
    {
        return m_onTrigger;
    }
    QRect radioDrawWidgetRect() const
    {
        return m_drawRect;
    }
    void setRadioDrawWidgetRect(const QRect& rect)
    {
        m_drawRect = rect;
    }
    bool isPressed() const
    {
        return m_pressed;
    }
    // The drawing rectangle is empty or holds the position.
    bool isContains(const QPoint& position) const;

    void connectMemAPI() override
    {
        m_binding.registerObserver();
    }
    void repaintScreenPrimitive(QPainter& painter) override;
    void polish() override;

public slots:
    KELTA_BOUND_SLOTS
    void setOffState(const QPixmap& picture);
    void setTrackingState(const QPixmap& picture)
    {
        m_trackingState = picture;
    }
    void setOnState(const QPixmap& picture)
    {
        m_onState = picture;
    }
    void setOnValue(int value)
    {
        m_onValue = value;
    }
    void setClickDelay(int milliseconds)
    {
        m_clickDelay = milliseconds;
    }
    void setCombinedImage(const QPixmap& strip);
    void setnSubImages(int rows)
    {
        m_nSubImages = rows;
    }
    void setAlignment(Qt::Alignment alignment)
    {
        m_alignment = alignment;
    }
    // Keeps the parameter and the checked state together.
    void handleStateChanged(int = 0);
    void setOnTrigger(RadioOnOffStateTrigger trigger)
    {
        m_onTrigger = trigger;
    }
    void valueChange(bool on);

signals:
    void valueChanged(int value);

protected:
    bool hitButton(const QPoint& position) const override
    {
        return rect().contains(position);
    }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

protected slots:
    void clickDelayDone();

private:
    void showValue(const Widgets_vst_kelta_keltb::ValueUpdate& update);
    void rebuild();
    // The strip row the state shows; -1 for none.
    int stripRow() const;
    void drawStripRow(QPainter& painter, int row) const;
    // The buttons choosing exclusively with this one: the auto-exclusive
    // buttons of its parent, this one among them; none when it stands alone.
    QList<QAbstractButton*> selector() const;

    QPixmap m_offState;
    QPixmap m_trackingState;
    QPixmap m_onState;
    QPixmap m_combinedImage;
    int m_nSubImages = 0;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    int m_onValue = 0;
    bool m_pressed = false;
    QTimer* m_clickTimer = nullptr;
    int m_clickDelay = 100;
    RadioOnOffStateTrigger m_onTrigger = buttonRelease;
    bool m_tracking = false;
    QRect m_drawRect;
    Widgets_vst_kelta_keltb::ParameterBinding m_binding;
};
using CRadioButton = CRadioButton_vst_kelta_keltb;
