#pragma once

#include "widgets/binding/BoundWidgetMembers.h"
#include "widgets/binding/CursorService.h"
#include "widgets/binding/DoubleBuffered.h"
#include "widgets/binding/ParameterBinding.h"
#include "widgets_export.h"

#include "framework/memapi/TMemProxy.h"

#include <QAbstractSlider>
#include <QPixmap>
#include <QPoint>
#include <QPointer>

class CDialTip;

// The rotary knob of the editor pages: one frame of a film strip shows the
// value; dragging, the wheel and the arrow and page keys change it, Shift
// gives a fine mode. The knob mode the memory API reports at a press picks
// the drag: 0 the value follows the pointer's angle, 1 the value turns by
// the change of the angle, 2 a linear drag with the pointer hidden and held
// at the knob's centre (rightward and upward raise the value).
//
// Angles are degrees, 0 at twelve o'clock, growing clockwise; internal
// angles run from minimumDegree (the minimum value, 0) over the sweep S to
// maximumDegree. GUI thread only; process() may be called on any thread.
#ifdef Q_MOC_RUN
class CDial : public QAbstractSlider,
              public TMemProxy
#else
class WIDGETS_EXPORT CDial_vst_kelta_keltb : public Widgets_vst_kelta_keltb::DoubleBuffered<QAbstractSlider>,
                                             public MemAPI_vst_kelta_keltb::TMemProxy
#endif
{
    Q_OBJECT
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setCombinedImage)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(int nImageCategories READ nImageCategories WRITE setnImageCategories)
    Q_PROPERTY(int disabledImageIndex READ disabledImageIndex WRITE setDisabledImageIndex)
    Q_PROPERTY(bool inverted READ inverted WRITE setInverted)
    Q_PROPERTY(bool numberToolTip READ numberToolTip WRITE setNumberToolTip)
    Q_PROPERTY(double minimumDegree READ minimumDegree WRITE setMinimumDegree)
    Q_PROPERTY(double maximumDegree READ maximumDegree WRITE setMaximumDegree)
    Q_PROPERTY(int linearSpeed READ linearSpeed WRITE setLinearSpeed)
    Q_PROPERTY(bool highPrecision READ highPrecision WRITE setHighPrecision)
    Q_PROPERTY(double magnification READ magnification WRITE setMagnification)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    KELTA_BOUND_UNDO_LIST_PROPERTY
    KELTA_BOUND_PROPERTIES

public:
    explicit CDial_vst_kelta_keltb(QWidget* parent = nullptr);
    ~CDial_vst_kelta_keltb() override;

    QPixmap combinedImage() const
    {
        return m_strip;
    }
    void setCombinedImage(const QPixmap& strip);
    int nSubImages() const
    {
        return m_rows;
    }
    void setnSubImages(int rows);
    int nImageCategories() const
    {
        return m_columns;
    }
    void setnImageCategories(int columns);
    int disabledImageIndex() const
    {
        return m_disabledRow;
    }
    void setDisabledImageIndex(int row);
    bool inverted() const
    {
        return m_inverted;
    }
    void setInverted(bool inverted);
    bool numberToolTip() const;
    void setNumberToolTip(bool on);
    double minimumDegree() const
    {
        return m_minimumDegree;
    }
    void setMinimumDegree(double degree);
    double maximumDegree() const
    {
        return m_maximumDegree;
    }
    void setMaximumDegree(double degree);
    int linearSpeed() const
    {
        return m_linearSpeed;
    }
    void setLinearSpeed(int speed)
    {
        m_linearSpeed = speed;
    }
    bool highPrecision() const
    {
        return m_highPrecision;
    }
    void setHighPrecision(bool on)
    {
        m_highPrecision = on;
    }
    double magnification() const
    {
        return m_magnification;
    }
    void setMagnification(double factor)
    {
        m_magnification = factor;
    }
    int tableId() const
    {
        return m_tableId;
    }
    void setTableId(int table)
    {
        m_tableId = table;
    }
    QString undoNamedAddressList() const
    {
        return m_binding.undoNamedAddressList();
    }
    void setUndoNamedAddressList(const QString& list)
    {
        m_binding.setUndoNamedAddressList(list);
    }
    int currentImage() const
    {
        return m_currentImage;
    }

    // The film-strip row of the current value (inverted and disabled frame applied).
    int currentIndex() const;
    // [0, 360]: a negative multiple of 360 gives 360.
    static double degreeModulate(double degree);
    // The internal angle of a point, in [-G, 360 - G] (G half the gap).
    double degreeFromPosition(const QPoint& position) const;
    double degreeFromValue(int value) const;
    // The nearest value of an internal angle (clamped to the sweep; halves go up).
    int valueFromDegree(double degree) const;

    // The drag steps; the event handlers call them.
    virtual void mousePress(const QPoint& position);
    virtual void mouseMove(const QPoint& position);
    virtual void mouseRelease();
    // The fine mode switch (Shift).
    void highPrecisionUpdate(bool on);

    bool isDragging() const
    {
        return m_dragging;
    }
    bool isCursorHidden() const
    {
        return m_cursorHidden;
    }
    int knobMode() const
    {
        return m_knobMode;
    }
    // Ends a hidden-cursor drag without moving the pointer: pops the blank
    // cursor if this dial pushed it.
    void releaseHiddenCursor();

    void connectMemAPI() override
    {
        m_binding.registerObserver();
    }
    void repaintScreenPrimitive(QPainter& painter) override;
    void updateErasePixmap()
    {
        setDoubleBufferUpdate(true);
    }

public slots:
    KELTA_BOUND_SLOTS
    void setCurrentImage(int id);
    // Writes a user change to the parameter (a model that holds another
    // value after the write is shown instead), then redraws.
    virtual void valueChange(int val);
    virtual void updateDial();

signals:
    void memoryAPIValueChange(int value);
    void textualValueChange(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

    Widgets_vst_kelta_keltb::ParameterBinding& binding()
    {
        return m_binding;
    }
    // The knob's face without the disabled and hue handling of the widget:
    // the current frame of strip (rows as nSubImages) at the origin.
    void drawFrame(QPainter& painter, const QPixmap& strip, int column) const;
    bool m_dragging = false;
    bool m_cursorHidden = false;

private:
    void showValue(const Widgets_vst_kelta_keltb::ValueUpdate& update);
    double sweep() const;
    void centrePointer();
    void linearStep(double amount);

    QPixmap m_strip;
    int m_rows = 1;
    int m_columns = 1;
    int m_disabledRow = -1;
    bool m_inverted = false;
    double m_minimumDegree = -150.0;
    double m_maximumDegree = 150.0;
    int m_linearSpeed = 1;
    bool m_highPrecision = true;
    double m_magnification = 0.25;
    int m_tableId = 0;

    int m_currentImage = 0;
    int m_knobMode = 0;
    double m_degreeOffset = 0;
    double m_lastDegree = 0;
    QPoint m_lastPosition;
    double m_linearAccumulator = 0;
    int m_valueAtPress = 0;
    bool m_precisionActive = false;
    bool m_precisionChanged = false;
    double m_precisionDegree = 0;
    QPoint m_pressGlobalPosition;
    Widgets_vst_kelta_keltb::OverrideCursor m_blankCursor;
    QPointer<CDialTip> m_tip;
    Widgets_vst_kelta_keltb::ParameterBinding m_binding;
};
using CDial = CDial_vst_kelta_keltb;
