#pragma once

// The sliders' side of the fake memory API: a chosen slider mode and range,
// generated thumb and strip pictures, and input sent as a user gives it.
#include "widgets/binding/tests/BoundWidgetFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>
#include <QWidget>

namespace WidgetTest {

class SliderMemAPI : public FakeMemAPI {
public:
    int MAPI_sliderMode() const override { return mode; }
    int MAPI_getIndParamMin(short, short, short, int* status = nullptr) const override
    {
        MemAPI_vst_kelta_keltb::setStatus(status, MemAPI_vst_kelta_keltb::MemAPI_Success);
        return minimum;
    }
    int MAPI_getIndParamMax(short, short, short, int* status = nullptr) const override
    {
        MemAPI_vst_kelta_keltb::setStatus(status, MemAPI_vst_kelta_keltb::MemAPI_Success);
        return maximum;
    }

    int mode = 1;
    int minimum = 0;
    int maximum = 127;
};

// A picture of rows stacked cells, row n filled with colourOf(n).
inline QColor colourOf(int row)
{
    return QColor(row * 2 % 256, 255 - row % 256, 40);
}

inline QPixmap stackedCells(QSize cell, int rows, Qt::Orientation along = Qt::Vertical)
{
    const bool vertical = along == Qt::Vertical;
    QPixmap picture(vertical ? QSize(cell.width(), cell.height() * rows)
                             : QSize(cell.width() * rows, cell.height()));
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (int row = 0; row < rows; ++row)
        painter.fillRect(vertical ? QRect(QPoint(0, row * cell.height()), cell)
                                  : QRect(QPoint(row * cell.width(), 0), cell),
                         colourOf(row));
    return picture;
}

// The face that a double-buffered widget draws now, from its own buffer.
template <class Widget> QImage bufferedFaceOf(Widget& widget)
{
    QImage face(widget.size(), QImage::Format_ARGB32);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    widget.repaintScreenPrimitive(painter);
    return face;
}

// The pointer's hot spot lies one pixel left of and three above it, so a
// pointer at point + (1, 3) acts on point.
inline QPoint pointerAt(const QPoint& point)
{
    return point + QPoint(1, 3);
}

inline void sendSliderMouse(QWidget& widget, QEvent::Type type, const QPoint& point, Qt::MouseButtons buttons,
                            Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(point), QPointF(widget.mapToGlobal(point)), button, buttons, modifiers);
    QApplication::sendEvent(&widget, &event);
}

inline void pressSlider(QWidget& widget, const QPoint& point,
                        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    sendSliderMouse(widget, QEvent::MouseButtonPress, pointerAt(point), Qt::LeftButton, modifiers);
}

inline void dragSliderTo(QWidget& widget, const QPoint& point,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    sendSliderMouse(widget, QEvent::MouseMove, pointerAt(point), Qt::LeftButton, modifiers);
}

inline void releaseSlider(QWidget& widget, const QPoint& point)
{
    sendSliderMouse(widget, QEvent::MouseButtonRelease, pointerAt(point), Qt::NoButton);
}

// A wheel turn at point; answers whether the widget took it.
inline bool turnWheel(QWidget& widget, const QPoint& point, int delta)
{
    QWheelEvent event(QPointF(pointerAt(point)), QPointF(widget.mapToGlobal(pointerAt(point))), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    event.setAccepted(false);
    QApplication::sendEvent(&widget, &event);
    return event.isAccepted();
}

} // namespace WidgetTest
