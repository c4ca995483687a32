#pragma once

#include "widgets/binding/BoundWidgetMembers.h"
#include "widgets/binding/DoubleBuffered.h"
#include "widgets/binding/ParameterBinding.h"
#include "widgets_export.h"

#include "framework/memapi/TMemProxy.h"

#include <QAbstractSlider>
#include <QPixmap>
#include <QTimer>

// The up/down arrow pair: the two halves of one small widget step the value
// (a held arrow repeats after 300 ms and then every 100 ms), as do the arrow
// and page keys and the wheel. With loop on, a step past one end continues
// from the other (a held arrow or key stops at the end). The memory API's
// increment mode may turn the direction round. The picture is a film strip
// of three rows (normal, one half lit, the other half lit), one column per
// image category. It emits the display text of every value the model sends.
// GUI thread only; process() may be called on any thread.
#ifdef Q_MOC_RUN
class CSpinButton : public QAbstractSlider,
                    public TMemProxy
#else
class WIDGETS_EXPORT CSpinButton_vst_kelta_keltb
    : public Widgets_vst_kelta_keltb::DoubleBuffered<QAbstractSlider>,
      public MemAPI_vst_kelta_keltb::TMemProxy
#endif
{
    Q_OBJECT
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setCombinedImage)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    Q_PROPERTY(bool autoRepeat READ autoRepeat WRITE setAutoRepeat)
    Q_PROPERTY(bool loop READ loop WRITE setLoop)
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)
    Q_PROPERTY(int nImageCategories READ nImageCategories WRITE setnImageCategories)
    Q_PROPERTY(bool actionAccordingToMemAPI READ actionAccordingToMemAPI WRITE setActionAccordingToMemAPI)
    KELTA_BOUND_PROPERTIES

public:
    // The step actions, as the picture shows them.
    enum Look { noLook = 0, stepUp = 1, stepDown = 2, pageUp = 3, pageDown = 4 };

    explicit CSpinButton_vst_kelta_keltb(QWidget* parent = nullptr);
    ~CSpinButton_vst_kelta_keltb() override;

    QPixmap combinedImage() const
    {
        return m_strip;
    }
    void setCombinedImage(const QPixmap& strip);
    int tableId() const
    {
        return m_tableId;
    }
    void setTableId(int table)
    {
        m_tableId = table;
    }
    bool autoRepeat() const
    {
        return m_autoRepeat;
    }
    void setAutoRepeat(bool on)
    {
        m_autoRepeat = on;
    }
    bool loop() const
    {
        return m_loop;
    }
    void setLoop(bool on)
    {
        m_loop = on;
    }
    int nImageCategories() const
    {
        return m_columns;
    }
    void setnImageCategories(int columns)
    {
        m_columns = columns;
    }
    bool actionAccordingToMemAPI() const
    {
        return m_followMemAPI;
    }
    void setActionAccordingToMemAPI(bool on)
    {
        m_followMemAPI = on;
    }

    // The increment half is the lower (vertical) or left (horizontal) one.
    bool invertedControlsMemAPI() const;
    int pressedLook() const
    {
        return m_pressedLook;
    }
    int heldDirection() const
    {
        return m_heldDirection;
    }
    // The film-strip row the look shows.
    int currentRow() const;
    QSize sizeHint() const override
    {
        return {16, 16};
    }
    QSize minimumSizeHint() const override
    {
        return {0, 0};
    }

    // Moves by n; with loop on, past one end continues from the other.
    virtual void stepBy(int n);
    void connectMemAPI() override
    {
        m_binding.registerObserver();
    }
    void repaintScreenPrimitive(QPainter& painter) override;

public slots:
    KELTA_BOUND_SLOTS
    void setCurrentImage(int index);

signals:
    void clicked();
    void valueChanged(const QString& text);
    void editEnd();

protected slots:
    // Writes a changed value to the parameter.
    virtual void valueChange(int v);
    void clickOperation();
    void repeatOperation();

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
    void showValue(const Widgets_vst_kelta_keltb::ValueUpdate& update);
    // 1 for the increment half under position, 2 for the decrement half, 0
    // for an orientation that has no halves.
    int halfAt(const QPoint& position) const;
    // One step up (direction 1) or down (2) unless at the end without wrap.
    void stepOnce(int direction, bool wrap);
    void showStep();

    QPixmap m_strip;
    int m_tableId = 0;
    bool m_autoRepeat = true;
    bool m_loop = false;
    int m_columns = 1;
    bool m_followMemAPI = true;
    int m_heldDirection = 0;
    int m_pressedLook = noLook;
    int m_currentImage = 0;
    QTimer m_clickTimer;
    QTimer m_repeatTimer;
    Widgets_vst_kelta_keltb::ParameterBinding m_binding;
};
using CSpinButton = CSpinButton_vst_kelta_keltb;
