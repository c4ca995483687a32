#pragma once

#include "widgets/binding/DoubleBuffered.h"
#include "widgets_export.h"

#include <QFrame>
#include <QPixmap>
#include <QPointer>

#include <functional>

// A frame with a background picture, drawn through the double buffer and so
// recoloured by the hue; the frame's own border is drawn over the buffer.
// The parts of the frame the picture leaves uncovered stay transparent. A
// picture without alpha that covers the whole frame makes the frame opaque
// to Qt (WA_OpaquePaintEvent): a change on the frame, an element's pulse
// among them, then repaints the frame alone, not the widgets beneath it.
// Such a frame that fills its parent (a dialog's background) makes the
// parent opaque too, for as long as it fills it and is not hidden: Qt
// paints again what lies beneath a widget that is not itself opaque when
// anything on that widget changes, a dialog's progress bar among them.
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
    ~CBgFrame_vst_kelta_keltb() override;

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
    // Replaces the background and repaints the frame; the picture it holds
    // already (the same pixmap or a copy of it) asks for no repaint.
    void setBackgroundPixmap(const QPixmap& pixmap);

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QFrame::paintEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // The parent's resizes, while the frame makes it opaque.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The background drawn from the next face on, without a paint asked.
    void takeBackground(const QPixmap& pixmap);
    // Whether the background hides everything beneath the frame.
    void judgeOpacity();
    // Whether the frame hides its whole parent, which is then opaque.
    void judgeParentOpacity();

    QPixmap m_backgroundPixmap;
    // The parent this frame made opaque, if any.
    QPointer<QWidget> m_hiddenParent;
};
using CBgFrame = CBgFrame_vst_kelta_keltb;
