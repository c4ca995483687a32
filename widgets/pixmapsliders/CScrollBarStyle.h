#pragma once

#include "widgets_export.h"

#include <QCommonStyle>
#include <QPixmap>
#include <QRect>

class QStyleOptionSlider;

// The look of the picture scroll bar: arrow buttons from pictures holding
// the normal state above the pressed one, and a handle of an upper cap, a
// lower cap, a centre grip and a gap piece stretched between them. Only a
// vertical bar is drawn; the groove and the page areas show the parent.
// The layout is computed afresh before every draw, hit test and rectangle
// query. GUI thread only.
class WIDGETS_EXPORT CScrollBarStyle_vst_kelta_keltb : public QCommonStyle {
public:
    // The pictures, in the order up, down, upper cap, lower cap, centre, gap.
    enum Picture { ScrollUp, ScrollDown, HandleUpper, HandleLower, HandleCenter, HandleGap, PictureCount };

    void setPicture(Picture which, const QPixmap& picture) { m_pictures[which] = picture; }
    QPixmap picture(Picture which) const { return m_pictures[which]; }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     const QPoint& position, const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

    // Lays out the arrows, groove, handle and page areas for the bar's state.
    void updateRect(const QStyleOptionSlider& option, const QWidget& widget) const;

private:
    void drawHandle(QPainter& painter) const;

    QPixmap m_pictures[PictureCount];
    mutable QRect m_upArrow, m_downArrow, m_groove, m_handle, m_pageAbove, m_pageBelow;
};
using CScrollBarStyle = CScrollBarStyle_vst_kelta_keltb;
