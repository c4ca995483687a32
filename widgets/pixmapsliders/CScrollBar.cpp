/*
 * Gives the scroll bar its own style and feeds that style the source pictures turned by the hue,
 * at polish and whenever the hue changes.
 */
#include "widgets/pixmapsliders/CScrollBar.h"

#include "framework/utilities/HueConversion.h"

#include <QEvent>

CScrollBar_vst_kelta_keltb::CScrollBar_vst_kelta_keltb(QWidget* parent)
    : QScrollBar(Qt::Vertical, parent), m_style(std::make_unique<CScrollBarStyle>())
{
    // With this attribute off, Qt paints the background first, which transparent parts of the
    // pictures need.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setStyle(m_style.get());
}

// The widget lets go of its style before the style goes.
CScrollBar_vst_kelta_keltb::~CScrollBar_vst_kelta_keltb()
{
    setStyle(nullptr);
}

void CScrollBar_vst_kelta_keltb::convertPictures()
{
    // Converting always starts from the untouched sources, so successive hues do not add up.
    for (int which = 0; which < CScrollBarStyle::PictureCount; ++which)
        m_style->setPicture(static_cast<CScrollBarStyle::Picture>(which),
                            NS_Utilities_vst_kelta_keltb::createConversionPixmap(m_sources[which], m_hue));
}

void CScrollBar_vst_kelta_keltb::setColorConversionHue(int hue)
{
    if (hue == m_hue)
        return;
    m_hue = hue;
    convertPictures();
    update();
}

bool CScrollBar_vst_kelta_keltb::event(QEvent* event)
{
    if (event->type() == QEvent::Polish)
        convertPictures();
    return QScrollBar::event(event);
}
