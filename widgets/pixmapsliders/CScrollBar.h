/*
 * Holds the source pictures and the hue of a vertical scroll bar, and owns the style that draws
 * it. The setters only store a source; the conversion in convertPictures hands the style its
 * turned copies, so the pictures read back here are the ones that were set, not the ones drawn.
 * Polishing triggers the first conversion, after which a new hue triggers another.
 */
#pragma once

#include "widgets/pixmapsliders/CScrollBarStyle.h"
#include "widgets_export.h"

#include <QPixmap>
#include <QScrollBar>

#include <memory>

// A vertical scroll bar drawn from six pictures by its own style: the arrow
// buttons and the pieces of the handle, recoloured by the hue. A picture
// written later takes effect at the next polish or hue change. GUI thread
// only.
#ifdef Q_MOC_RUN
class CScrollBar : public QScrollBar
#else
class WIDGETS_EXPORT CScrollBar_vst_kelta_keltb : public QScrollBar
#endif
{
    Q_OBJECT
    Q_PROPERTY(QPixmap scrollUpImage READ scrollUpImage WRITE setScrollUpImage)
    Q_PROPERTY(QPixmap scrollDownImage READ scrollDownImage WRITE setScrollDownImage)
    Q_PROPERTY(QPixmap handleUpperImage READ handleUpperImage WRITE setHandleUpperImage)
    Q_PROPERTY(QPixmap handleLowerImage READ handleLowerImage WRITE setHandleLowerImage)
    Q_PROPERTY(QPixmap handleCenterImage READ handleCenterImage WRITE setHandleCenterImage)
    Q_PROPERTY(QPixmap handleGapImage READ handleGapImage WRITE setHandleGapImage)

public:
    explicit CScrollBar_vst_kelta_keltb(QWidget* parent = nullptr);
    ~CScrollBar_vst_kelta_keltb() override;

    QPixmap scrollUpImage() const
    {
        return m_sources[CScrollBarStyle::ScrollUp];
    }
    void setScrollUpImage(const QPixmap& picture)
    {
        // Neither converts nor repaints, so several pictures can be set in a row at the cost of
        // one conversion later.
        m_sources[CScrollBarStyle::ScrollUp] = picture;
    }
    QPixmap scrollDownImage() const
    {
        return m_sources[CScrollBarStyle::ScrollDown];
    }
    void setScrollDownImage(const QPixmap& picture)
    {
        m_sources[CScrollBarStyle::ScrollDown] = picture;
    }
    QPixmap handleUpperImage() const
    {
        return m_sources[CScrollBarStyle::HandleUpper];
    }
    void setHandleUpperImage(const QPixmap& picture)
    {
        m_sources[CScrollBarStyle::HandleUpper] = picture;
    }
    QPixmap handleLowerImage() const
    {
        return m_sources[CScrollBarStyle::HandleLower];
    }
    void setHandleLowerImage(const QPixmap& picture)
    {
        m_sources[CScrollBarStyle::HandleLower] = picture;
    }
    QPixmap handleCenterImage() const
    {
        return m_sources[CScrollBarStyle::HandleCenter];
    }
    void setHandleCenterImage(const QPixmap& picture)
    {
        m_sources[CScrollBarStyle::HandleCenter] = picture;
    }
    QPixmap handleGapImage() const
    {
        return m_sources[CScrollBarStyle::HandleGap];
    }
    void setHandleGapImage(const QPixmap& picture)
    {
        m_sources[CScrollBarStyle::HandleGap] = picture;
    }

    int colorConversionHue() const
    {
        return m_hue;
    }
    void setColorConversionHue(int hue);
    // The reference is to the style this bar owns and must not be kept beyond the bar's life.
    CScrollBarStyle& pictureStyle() const
    {
        return *m_style;
    }

protected:
    // Converts the pictures on a polish event, then passes every event on to QScrollBar.
    bool event(QEvent* event) override;

private:
    // The style's pictures: the sources turned by the hue.
    void convertPictures();

    // Indexed by CScrollBarStyle::Picture, in step with the loop in convertPictures.
    QPixmap m_sources[CScrollBarStyle::PictureCount];
    // QWidget::setStyle takes no ownership, so the bar keeps the style alive itself. Members are
    // destroyed before the QScrollBar base, which is why the destructor detaches the style first.
    std::unique_ptr<CScrollBarStyle> m_style;
    // Setting 0 on a new bar counts as no change and returns early.
    int m_hue = 0;
};
using CScrollBar = CScrollBar_vst_kelta_keltb;
