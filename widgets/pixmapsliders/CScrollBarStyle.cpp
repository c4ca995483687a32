/*
 * Lays out, draws and hit-tests a vertical scroll bar made of pictures. The three entry points
 * that deal with a complex control first ask scrollBarOption whether the request is one they
 * handle, and pass it to QCommonStyle if not. Otherwise updateRect turns the option's range, page
 * and value and the widget's size into rectangles kept in mutable members, which the rest of the
 * call reads. These members hold only the bar computed last, so updateRect has to run before they
 * are used, and drawHandle relies on its caller for that.
 */
#include "widgets/pixmapsliders/CScrollBarStyle.h"

#include "widgets/binding/DevicePixels.h"

#include <QPainter>
#include <QStyleOptionSlider>

#include <algorithm>

namespace {

// Null means that the request is left to the base class. A widget is required because updateRect
// takes the bar's size from it and not from the option; the cast gives null for an option of
// another type.
const QStyleOptionSlider* scrollBarOption(QStyle::ComplexControl control, const QStyleOptionComplex* option,
                                          const QWidget* widget)
{
    if (control != QStyle::CC_ScrollBar || widget == nullptr)
        return nullptr;
    return qstyleoption_cast<const QStyleOptionSlider*>(option);
}

} // namespace

void CScrollBarStyle_vst_kelta_keltb::updateRect(const QStyleOptionSlider& option,
                                                 const QWidget& widget) const
{
    const int range = option.maximum - option.minimum;
    const int page = option.pageStep;
    // Both sums are divisors further down, so neither may be 0. With the rectangles cleared
    // nothing is drawn, and a hit test answers with the slider for any point.
    if (range <= 0 || range + page <= 0) {
        m_upArrow = m_downArrow = m_groove = m_handle = m_pageAbove = m_pageBelow = QRect();
        return;
    }
    if (option.orientation != Qt::Vertical)
        return;
    const QPixmap& up = m_pictures[ScrollUp];
    const QPixmap& down = m_pictures[ScrollDown];
    const int w = widget.width();
    const int h = widget.height();
    // The arrows come as a pair: if one picture is missing, neither gets any room and the groove
    // takes the whole height.
    if (up.isNull() || down.isNull()) {
        m_upArrow = m_downArrow = QRect();
        m_groove = QRect(0, 0, w, h);
    } else {
        // A picture holds two states, one above the other, so the button is half as high: 40 gives
        // 20.
        const int upHeight = up.height() / 2;
        const int downHeight = down.height() / 2;
        m_upArrow = QRect(0, 0, w, upHeight);
        m_downArrow = QRect(0, h - downHeight, w, downHeight);
        // Arrows that use up the bar leave a groove of width 0. The handle takes that width, is
        // therefore empty and is not drawn.
        m_groove = h <= upHeight + downHeight ? QRect() : QRect(0, upHeight, w, h - upHeight - downHeight);
    }
    const int minimumLength = m_pictures[HandleUpper].height() + m_pictures[HandleLower].height() +
                              m_pictures[HandleCenter].height();
    // The page's share of the whole: a groove of 100 with range 90 and page 10 gives 100 * 10 /
    // 100 = 10. The heights of the three pictures together are the lower limit.
    const int length = std::max(m_groove.height() * page / (range + page), minimumLength);
    // The value moves the handle over the free length of the groove. With arrows of 20, a groove
    // of 100, a handle of 10 and value 45 in 0..90, top is 20 + 45 * 90 / 90 = 65. Multiplying
    // before dividing keeps the precision.
    const int top = m_upArrow.height() + (option.sliderValue - option.minimum) *
                                             (m_groove.bottom() - m_groove.top() + 1 - length) / range;
    m_handle = QRect(0, top, m_groove.width(), length);
    // The corners are inclusive. With the handle at the top of the groove, the bottom edge lies
    // one above the top edge, so the rectangle is empty and holds no point.
    m_pageAbove = QRect(QPoint(0, m_groove.top()), QPoint(m_groove.width() - 1, top - 1));
    m_pageBelow = QRect(QPoint(0, top + length), QPoint(m_groove.width() - 1, m_groove.bottom()));
}

void CScrollBarStyle_vst_kelta_keltb::drawComplexControl(ComplexControl control,
                                                         const QStyleOptionComplex* option, QPainter* painter,
                                                         const QWidget* widget) const
{
    const QStyleOptionSlider* bar = scrollBarOption(control, option, widget);
    if (bar == nullptr) {
        QCommonStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    if (bar->orientation != Qt::Vertical)
        return;
    updateRect(*bar, *widget);
    const auto drawArrow = [&](const QRect& area, const QPixmap& picture, SubControl arrow) {
        if (area.isEmpty() || picture.isNull())
            return;
        // Both tests are needed: the sunken state alone does not tell which arrow is held down.
        const bool pressed = (bar->activeSubControls & arrow) != 0 && (bar->state & State_Sunken) != 0;
        const int half = picture.height() / 2;
        painter->drawPixmap(area, picture, QRect(0, pressed ? half : 0, picture.width(), half));
    };
    drawArrow(m_upArrow, m_pictures[ScrollUp], SC_ScrollBarSubLine);
    drawArrow(m_downArrow, m_pictures[ScrollDown], SC_ScrollBarAddLine);
    if (!m_handle.isEmpty())
        drawHandle(*painter);
}

void CScrollBarStyle_vst_kelta_keltb::drawHandle(QPainter& painter) const
{
    const QPixmap& upper = m_pictures[HandleUpper];
    const QPixmap& lower = m_pictures[HandleLower];
    const QPixmap& centre = m_pictures[HandleCenter];
    const QPixmap& gap = m_pictures[HandleGap];
    const int x = m_handle.left();
    const int w = m_handle.width();
    const int top = m_handle.top();
    const int upperHeight = Widgets_vst_kelta_keltb::logicalSize(upper).height();
    const int lowerHeight = Widgets_vst_kelta_keltb::logicalSize(lower).height();
    const int centreHeight = Widgets_vst_kelta_keltb::logicalSize(centre).height();
    // What the caps leave over. At a pixel ratio of 1, a handle of 30 at y = 20 with caps and
    // centre of 2 each gives middle 26 and centreTop 20 + 2 + 12 = 34; the gap picture then fills
    // 22..33 and 36..47.
    const int middle = m_handle.height() - upperHeight - lowerHeight;
    const int centreTop = top + upperHeight + (middle - centreHeight) / 2;
    // Stretches the picture to the handle's width. A height below 1, as when the centre fills the
    // middle exactly, draws nothing.
    const auto piece = [&](int y, int height, const QPixmap& picture) {
        if (height >= 1 && !picture.isNull())
            painter.drawPixmap(QRect(x, y, w, height), picture);
    };
    piece(top, upperHeight, upper);
    piece(top + upperHeight + middle, lowerHeight, lower);
    piece(centreTop, centreHeight, centre);
    if (middle < 1 || gap.isNull())
        return;
    // Without a centre, a single gap piece spans from cap to cap.
    if (centre.isNull()) {
        piece(top + upperHeight, middle, gap);
        return;
    }
    piece(top + upper.height(), centreTop - (top + upper.height()), gap);
    const int belowCentre = centreTop + centre.height();
    piece(belowCentre, top + upper.height() + middle - belowCentre, gap);
}

QStyle::SubControl CScrollBarStyle_vst_kelta_keltb::hitTestComplexControl(ComplexControl control,
                                                                          const QStyleOptionComplex* option,
                                                                          const QPoint& position,
                                                                          const QWidget* widget) const
{
    const QStyleOptionSlider* bar = scrollBarOption(control, option, widget);
    if (bar == nullptr)
        return QCommonStyle::hitTestComplexControl(control, option, position, widget);
    updateRect(*bar, *widget);
    if (m_upArrow.contains(position))
        return SC_ScrollBarSubLine;
    if (m_downArrow.contains(position))
        return SC_ScrollBarAddLine;
    if (m_pageAbove.contains(position))
        return SC_ScrollBarSubPage;
    if (m_pageBelow.contains(position))
        return SC_ScrollBarAddPage;
    // Every other point counts as the handle, even one outside the bar.
    return SC_ScrollBarSlider;
}

QRect CScrollBarStyle_vst_kelta_keltb::subControlRect(ComplexControl control,
                                                      const QStyleOptionComplex* option,
                                                      SubControl subControl, const QWidget* widget) const
{
    const QStyleOptionSlider* bar = scrollBarOption(control, option, widget);
    if (bar == nullptr)
        return QCommonStyle::subControlRect(control, option, subControl, widget);
    updateRect(*bar, *widget);
    switch (subControl) {
    case SC_ScrollBarAddLine:
        return m_downArrow;
    case SC_ScrollBarSubLine:
        return m_upArrow;
    case SC_ScrollBarAddPage:
        return m_pageBelow;
    case SC_ScrollBarSubPage:
        return m_pageAbove;
    case SC_ScrollBarSlider:
        return m_handle;
    case SC_ScrollBarGroove:
        return m_groove;
    default:
        return QCommonStyle::subControlRect(control, option, subControl, widget);
    }
}

int CScrollBarStyle_vst_kelta_keltb::styleHint(StyleHint hint, const QStyleOption* option,
                                               const QWidget* widget, QStyleHintReturn* returnData) const
{
    // Ends the repeated paging of a held button once the handle reaches the pointer.
    if (hint == SH_Slider_StopMouseOverSlider)
        return 1;
    return QCommonStyle::styleHint(hint, option, widget, returnData);
}
