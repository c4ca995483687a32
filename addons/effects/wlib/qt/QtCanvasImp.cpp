#include "addons/effects/wlib/qt/QtCanvasImp.h"

#include "addons/effects/wlib/qt/QtBitmapImp.h"

namespace WLib_vst_kelta_keltb {

namespace {

// The rectangle from (left, top) to (right − 1, bottom − 1), both inclusive.
QRect inclusive(const WRect& r)
{
    return QRect(QPoint(int(r.left), int(r.top)), QPoint(int(r.right - 1), int(r.bottom - 1)));
}

QRect sized(const WRect& r)
{
    return QRect(int(r.left), int(r.top), int(r.right - r.left), int(r.bottom - r.top));
}

Qt::Alignment qtAlignment(long alignment)
{
    Qt::Alignment result;
    if (alignment & kKVP_AlignLeft)
        result |= Qt::AlignLeft;
    if (alignment & kKVP_AlignHCenter)
        result |= Qt::AlignHCenter;
    if (alignment & kKVP_AlignRight)
        result |= Qt::AlignRight;
    if (alignment & kKVP_AlignTop)
        result |= Qt::AlignTop;
    if (alignment & kKVP_AlignVCenter)
        result |= Qt::AlignVCenter;
    if (alignment & kKVP_AlignBottom)
        result |= Qt::AlignBottom;
    return result;
}

} // namespace

WJ7RCanvasImp::WJ7RCanvasImp(const WRect& rect)
    : m_pixmap(int(rect.right - rect.left), int(rect.bottom - rect.top))
{
    // A new pixmap holds whatever the memory held: nothing may show through.
    m_pixmap.fill(Qt::transparent);
}

WJ7RCanvasImp::~WJ7RCanvasImp()
{
    if (m_painter.isActive())
        m_painter.end();
}

WCanvasImp* WJ7RCanvasImp::CreateOffscreenCanvasImp(const WRect& rect)
{
    return new WJ7ROffscreenCanvasImp(rect);
}

void WJ7RCanvasImp::BeginDrawing()
{
    if (m_painter.isActive() || m_pixmap.isNull())
        return;
    m_painter.begin(&m_pixmap);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    // Lines and fills stay on whole pixels; texts are smoothed, for a text
    // of this size drawn without smoothing loses strokes.
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    QPen pen(QColor(0, 0, 0, 255));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setStyle(Qt::SolidLine);
    pen.setWidth(1);
    m_painter.setPen(pen);
    m_painter.setBrush(QBrush(QColor(0, 0, 0, 255), Qt::SolidPattern));
    // The panels' value boxes are 10 pixels high: a condensed face at 11
    // pixels stands its digits 8 pixels high and keeps "-12.0dB" in them.
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::PreferAntialias);
    m_painter.setFont(font);
}

void WJ7RCanvasImp::EndDrawing()
{
    if (m_painter.isActive())
        m_painter.end();
}

void WJ7RCanvasImp::SetClipRect(const WRect& rect)
{
    if (!m_painter.isActive())
        return;
    m_painter.setClipping(true);
    m_painter.setClipRect(inclusive(rect), Qt::ReplaceClip);
}

void WJ7RCanvasImp::ResetClip()
{
    if (m_painter.isActive())
        m_painter.setClipping(false);
}

void WJ7RCanvasImp::SetColor(const WColor& color)
{
    if (!m_painter.isActive())
        return;
    const QColor qcolor(color.red, color.green, color.blue, 255);
    QPen pen = m_painter.pen();
    pen.setColor(qcolor);
    m_painter.setPen(pen);
    m_painter.setBrush(QBrush(qcolor, Qt::SolidPattern));
}

void WJ7RCanvasImp::MoveTo(const WPoint& p)
{
    m_pen = p;
}

void WJ7RCanvasImp::LineTo(const WPoint& p)
{
    if (m_painter.isActive())
        m_painter.drawLine(int(m_pen.x), int(m_pen.y), int(p.x), int(p.y));
    m_pen = p;
}

void WJ7RCanvasImp::FillRect(const WRect& rect)
{
    if (!m_painter.isActive())
        return;
    QBrush brush = m_painter.brush();
    brush.setStyle(Qt::SolidPattern);
    m_painter.setBrush(brush);
    // A rectangle drawn with a one-pixel pen covers one pixel more than its
    // size: the inclusive corners give the rectangle's own pixels.
    const QRect r = inclusive(rect);
    m_painter.drawRect(QRect(r.topLeft(), QSize(r.width() - 1, r.height() - 1)));
}

void WJ7RCanvasImp::DrawText(const char* text, const WRect& rect, long alignment)
{
    if (m_painter.isActive() && text != nullptr)
        m_painter.drawText(sized(rect), int(qtAlignment(alignment)), QString::fromLatin1(text));
}

void WJ7RCanvasImp::DrawCanvasCopy(WCanvasImp* source, const WRect& destination, const WPoint& sourcePoint)
{
    if (auto* canvas = dynamic_cast<WJ7RCanvasImp*>(source))
        copyFrom(canvas->m_pixmap, destination, sourcePoint);
}

void WJ7RCanvasImp::DrawBitmapCopy(WBitmapImp* source, const WRect& destination, const WPoint& sourcePoint)
{
    if (auto* bitmap = dynamic_cast<WJ7RBitmapImp*>(source))
        copyFrom(bitmap->Pixmap(), destination, sourcePoint);
}

void WJ7RCanvasImp::copyFrom(const QPixmap& source, const WRect& destination, const WPoint& sourcePoint)
{
    if (source.isNull() || m_pixmap.isNull())
        return;
    const bool own = !m_painter.isActive();
    if (own)
        m_painter.begin(&m_pixmap);
    const QRect target = sized(destination);
    m_painter.drawPixmap(target, source, QRect(QPoint(int(sourcePoint.x), int(sourcePoint.y)), target.size()));
    if (own)
        m_painter.end();
}

} // namespace WLib_vst_kelta_keltb
