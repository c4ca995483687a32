#pragma once

#include "widgets/binding/DoubleBuffered.h"
#include "widgets_export.h"

#include <QFrame>
#include <QPixmap>

#include <functional>

// A frame with a background picture, drawn through the double buffer and so
// recoloured by the hue; the frame's own border is drawn over the buffer.
// The parts of the frame the picture leaves uncovered stay transparent. A
// picture without alpha that covers the whole frame makes the frame opaque
// to Qt (WA_OpaquePaintEvent): a change on the frame, an element's pulse
// among them, then repaints the frame alone, not the widgets beneath it.
// The meta-object names the class without the suffix.
#ifdef Q_MOC_RUN
class CBgFrame : public QFrame
#else
class WIDGETS_EXPORT CBgFrame_vst_kelta_keltb : public Widgets_vst_kelta_keltb::DoubleBuffered<QFrame>
#endif
{
    Q_OBJECT
    Q_PROPERTY(QPixmap backgroundPixmap READ backgroundPixmap WRITE setBackgroundPixmap)
public:
    explicit CBgFrame_vst_kelta_keltb(QWidget* parent = nullptr, const char* name = nullptr);

    QPixmap backgroundPixmap() const;
    // The background that picture makes, made when the frame next paints or
    // its background is asked for (PictureOnDemand's give at first paint): a
    // frame never shown draws none. A later background given either way
    // replaces it.
    void setBackgroundAtPaint(std::function<QPixmap()> picture);
    void repaintScreenPrimitive(QPainter& painter) override;
    QSize sizeHint() const override
    {
        return {100, 100};
    }
    QSize minimumSizeHint() const override
    {
        return {0, 0};
    }

public slots:
    void setBackgroundPixmap(const QPixmap& pixmap);

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QFrame::paintEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override;

private:
    // The background drawn from the next face on, without a paint asked.
    void takeBackground(const QPixmap& pixmap);
    // Whether the background hides everything beneath the frame.
    void judgeOpacity();

    QPixmap m_backgroundPixmap;
};
using CBgFrame = CBgFrame_vst_kelta_keltb;
