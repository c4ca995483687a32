#pragma once

#include "widgets_export.h"

#include <QEvent>
#include <QPainter>
#include <QFocusEvent>
#include <QPixmap>
#include <QWidget>

#include <functional>

namespace Widgets_vst_kelta_keltb {

// Renders a widget's face: a transparent pixmap of the widget's size painted
// by draw (with the widget's pen colour, background and font, text without
// antialiasing), turned by hue degrees. Null for an empty widget.
WIDGETS_EXPORT QPixmap renderFace(const QWidget& widget, int hue, const std::function<void(QPainter&)>& draw);

// Marks the widget that has the keyboard focus: a ring along its edge in a
// colour that stands out from the dark grounds the widgets stand on.
WIDGETS_EXPORT void drawFocusRing(QPainter& painter, const QWidget& widget);

// The drawing scheme of the library's widgets, written once for any Qt
// widget class: the face is drawn by repaintScreenPrimitive() into a double
// buffer only when marked stale (updateErasePixmap() or
// setDoubleBufferUpdate(true)), recoloured by the hue, and a paint event
// copies the buffer to the screen (and the focus ring over it while the
// widget has a keyboard focus not given by a click) before QWidget's own handling calls
// paintEvent() (empty here; a class whose Qt base draws something of its
// own on top, such as a frame's border, calls the base's paintEvent). The
// polish event marks the buffer stale and calls polish() instead of the Qt
// base's polish, so the platform style never polishes these widgets. A
// resize and a change of font or palette mark the buffer stale; a class
// marks it stale itself whenever anything else it draws changes.
//
// The members are virtual so that a derived widget class renders through
// its own overrides. GUI thread only.
template <class QtBase> class DoubleBuffered : public QtBase {
public:
    using QtBase::QtBase;

    // The class's preparation before the first show.
    virtual void polish() {}
    virtual QPixmap& doubleBufferPixmap() { return m_doubleBuffer; }
    virtual bool doubleBufferUpdate() const { return m_stale; }
    virtual void setDoubleBufferUpdate(bool stale) { m_stale = stale; }
    // Draws the whole face in widget coordinates.
    virtual void repaintScreenPrimitive(QPainter& painter) = 0;
    virtual int colorConversionHue() const { return m_hue; }
    // An unchanged hue does nothing; otherwise the face is drawn again now
    // unless the widget is hidden (then at its next show).
    virtual void setColorConversionHue(int hue)
    {
        if (hue == colorConversionHue())
            return;
        m_hue = hue;
        setDoubleBufferUpdate(true);
        flushErasePixmap(false);
        this->update();
    }

    void updateErasePixmap() { setDoubleBufferUpdate(true); }
    // Draws the face again when stale; a hidden widget only when forced.
    void flushErasePixmap(bool force)
    {
        if ((!force && this->isHidden()) || !doubleBufferUpdate())
            return;
        doubleBufferPixmap() = renderFace(*this, colorConversionHue(),
                                          [this](QPainter& painter) { repaintScreenPrimitive(painter); });
        setDoubleBufferUpdate(false);
    }

protected:
    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Paint: {
            flushErasePixmap(true);
            // A popup window (an open list) has its own marks.
            const bool ringed = this->hasFocus() && m_focusShown && !this->isWindow();
            if (!doubleBufferPixmap().isNull() || ringed) {
                QPainter painter(this);
                painter.drawPixmap(0, 0, doubleBufferPixmap());
                if (ringed)
                    drawFocusRing(painter, *this);
            }
            return QWidget::event(event);
        }
        // The ring marks a focus the keys gave or will use: not one a click
        // gave, until a key is pressed there; a popup's or another window's
        // return of the focus leaves the mark as it was.
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                m_focusShown = reason != Qt::MouseFocusReason;
            return QtBase::event(event);
        }
        case QEvent::KeyPress:
            if (!m_focusShown && this->hasFocus()) {
                m_focusShown = true;
                this->update();
            }
            return QtBase::event(event);
        case QEvent::Show:
            flushErasePixmap(true);
            return QtBase::event(event);
        case QEvent::Polish:
            setDoubleBufferUpdate(true);
            polish();
            return true;
        // The face is drawn at the widget's size with its font and palette,
        // which QWidget's setters (not virtual) change without the class
        // knowing: their events mark it stale.
        case QEvent::Resize:
        case QEvent::FontChange:
        case QEvent::PaletteChange:
            setDoubleBufferUpdate(true);
            return QtBase::event(event);
        default:
            return QtBase::event(event);
        }
    }
    void paintEvent(QPaintEvent*) override {}

private:
    QPixmap m_doubleBuffer;
    bool m_stale = false;
    int m_hue = 0;
    bool m_focusShown = true;
};

} // namespace Widgets_vst_kelta_keltb
