/*
 * Draws window-less elements on a parent widget by filtering that widget's paint events. Setters
 * that compare values go through change(), which stores the new value, marks the buffer stale and,
 * for a shown element, has the parent update its rectangle. The resulting paint event reaches
 * eventFilter(), and paintElements() sends it on to the parent, then redraws stale buffers through
 * rebuild() and copies them over what the parent painted. m_painting lets the event sent on pass
 * the filters, and m_dirty decides whether draw() runs again.
 */
#include "widgets/frames/CExpress.h"

#include "widgets/binding/DevicePixels.h"

#include "framework/utilities/BitmapFonts.h"
#include "framework/utilities/TextTrim.h"

#include "framework/utilities/HueConversion.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <utility>
#include <vector>

CExpress::CExpress(QWidget* parent) : QObject(parent), m_parent(parent)
{
    if (parent != nullptr)
        parent->installEventFilter(this);
}

CExpress::~CExpress() = default;

QFont CExpress::font() const
{
    // A bitmap family of the element's own is shown as a widget's is.
    if (m_fontSet && NS_Utilities_vst_kelta_keltb::bitmapFontPixelSize(m_font.family()) != 0)
        return NS_Utilities_vst_kelta_keltb::shownFont(m_font);
    if (m_fontSet)
        return m_font;
    // Without a font of its own the element follows the parent; m_font is then only the parent
    // font last drawn with, kept by paintElements() for comparison.
    return m_parent == nullptr ? m_font : m_parent->font();
}

bool CExpress::isVisible() const
{
    return m_parent != nullptr && m_parent->isVisible() && m_visible;
}

namespace {

template <typename T> bool same(const T& a, const T& b)
{
    return a == b;
}

// Pictures have no equality of their own: the same picture is one with the same key.
bool same(const QPixmap& a, const QPixmap& b)
{
    // A copy of a pixmap shares its key, but two pixmaps filled separately with the same pixels
    // differ and cause a redraw.
    return a.cacheKey() == b.cacheKey();
}

} // namespace

template <typename T> void CExpress::change(T& member, const T& value)
{
    if (same(member, value))
        return;
    member = value;
    m_dirty = true;
    // A hidden element shows nothing that changed: show() paints it.
    if (m_visible)
        update();
}

void CExpress::setBackgroundColor(const QColor& color)
{
    change(m_backgroundColor, color);
}
void CExpress::setForegroundColor(const QColor& color)
{
    change(m_foregroundColor, color);
}
QPixmap CExpress::backgroundPixmap() const
{
    takeAwaitedBackground();
    return m_backgroundPixmap;
}
void CExpress::setBackgroundPixmap(const QPixmap& pixmap)
{
    // Dropped first, or the awaited picture would replace this one at the next rebuild().
    m_awaitedBackground = nullptr;
    change(m_backgroundPixmap, pixmap);
}
void CExpress::setBackgroundAtPaint(std::function<QPixmap()> picture)
{
    m_awaitedBackground = std::move(picture);
    // A function cannot be compared with the picture held, so the buffer is stale without a check.
    m_dirty = true;
    update();
}
void CExpress::setText(const QString& text)
{
    change(m_text, text);
}
void CExpress::setAlignment(Qt::Alignment alignment)
{
    change(m_alignment, alignment);
}
void CExpress::setTrim(bool trim)
{
    change(m_trim, trim);
}
void CExpress::setTrimLabel(const QString& label)
{
    change(m_trimLabel, label);
}
void CExpress::setGeometry(const QRect& geometry)
{
    // A shown element that moves leaves its old place to the parent.
    if (m_visible && m_parent != nullptr && geometry != m_geometry)
        m_parent->update(m_geometry);
    // change() updates the rectangle already stored, hence the separate update of the old one
    // above: a move from (2, 2) to (50, 20) repaints both places.
    change(m_geometry, geometry);
}
void CExpress::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    update();
}

void CExpress::setFont(const QFont& font)
{
    m_fontSet = true;
    change(m_font, font);
}

void CExpress::setColorConversionHue(int hue)
{
    change(m_hue, hue);
}

void CExpress::show()
{
    setVisible(true);
}

void CExpress::hide()
{
    setVisible(false);
}

void CExpress::update()
{
    if (m_parent != nullptr)
        m_parent->update(m_geometry);
}

void CExpress::repaint()
{
    if (m_parent != nullptr)
        m_parent->repaint(m_geometry);
}

void CExpress::takeAwaitedBackground() const
{
    // The member is emptied before the function runs, so the picture is made once, even if the
    // function itself asks for backgroundPixmap().
    if (m_awaitedBackground)
        m_backgroundPixmap = std::exchange(m_awaitedBackground, nullptr)();
}

// Needs a parent, for the canvas, palette and font; paintElements() calls it while the parent is
// being painted.
void CExpress::rebuild()
{
    takeAwaitedBackground();
    QPixmap face = Widgets_vst_kelta_keltb::canvasFor(*m_parent, m_geometry.size());
    if (!face.isNull()) {
        // A new pixmap's contents are undefined; clearing them lets the parent show wherever
        // draw() paints nothing.
        face.fill(Qt::transparent);
        // The inner block ends the painter before the finished face is passed on for the hue
        // conversion.
        QPainter painter(&face);
        painter.setPen(m_parent->palette().color(m_parent->foregroundRole()));
        painter.setFont(m_parent->font());
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        draw(&painter);
    }
    m_buffer = NS_Utilities_vst_kelta_keltb::createConversionPixmap(face, m_hue);
    m_dirty = false;
}

void CExpress::draw(QPainter* painter)
{
    const QRect area(QPoint(0, 0), m_geometry.size());
    if (m_backgroundColor.isValid())
        painter->fillRect(area, m_backgroundColor);
    if (!m_backgroundPixmap.isNull())
        painter->drawPixmap(0, 0, m_backgroundPixmap);
    // A default QColor is invalid, so text stays unpainted until a foreground colour is set.
    if (m_text.isEmpty() || !m_foregroundColor.isValid())
        return;
    // Chosen before trimming, so that the text is trimmed for the font it is written in.
    const QFont textFont = NS_Utilities_vst_kelta_keltb::fittedStandIn(font(), m_text, area.width());
    painter->setPen(m_foregroundColor);
    painter->setFont(textFont);
    QString shown = m_text;
    if (m_trim)
        shown = NS_Utilities_vst_kelta_keltb::trimText(m_parent, textFont, m_text, area.width(), m_trimLabel,
                                                       Qt::AlignRight);
    painter->drawText(area, static_cast<int>(m_alignment), shown);
}

bool CExpress::eventFilter(QObject* watched, QEvent* event)
{
    if (m_painting || !m_visible || watched != m_parent || event->type() != QEvent::Paint)
        return false;
    if (!static_cast<QPaintEvent*>(event)->region().intersects(m_geometry))
        return false;
    paintElements(event);
    // The parent has already had the event through paintElements(); true keeps it from painting
    // again over the elements.
    return true;
}

void CExpress::paintElements(QEvent* event)
{
    const QRegion region = static_cast<QPaintEvent*>(event)->region();
    std::vector<CExpress*> elements;
    for (QObject* child : m_parent->children()) {
        auto* element = qobject_cast<CExpress*>(child);
        if (element != nullptr && element->m_visible && region.intersects(element->m_geometry)) {
            // Set on every element taking part before the event is sent on; otherwise the next
            // filter would start a pass of its own.
            element->m_painting = true;
            elements.push_back(element);
        }
    }
    // The parent paints first and closes its painter, since a widget takes one active painter at a
    // time.
    QCoreApplication::sendEvent(m_parent, event);
    QPainter painter(m_parent);
    for (CExpress* element : elements) {
        // A changed parent font is noticed only here, at paint time, by comparing it with the one
        // last used.
        if (!element->m_fontSet && element->m_font != m_parent->font()) {
            element->m_font = m_parent->font();
            element->m_dirty = true;
        }
        if (element->m_dirty)
            element->rebuild();
        if (!element->m_buffer.isNull())
            painter.drawPixmap(element->m_geometry.topLeft(), element->m_buffer);
        element->m_painting = false;
    }
}

void CExpress::setParent(QWidget* parent)
{
    if (m_parent != nullptr) {
        m_parent->removeEventFilter(this);
        // Must run while m_parent is still the old parent, so that the place left behind is
        // repainted.
        update();
    }
    QObject::setParent(parent);
    m_parent = parent;
    if (parent != nullptr) {
        parent->installEventFilter(this);
        update();
    }
}

void CExpress::reorder(bool last)
{
    // Kept locally because setParent(nullptr) below clears m_parent.
    QWidget* parent = m_parent;
    if (parent == nullptr)
        return;
    std::vector<CExpress*> others;
    for (QObject* child : parent->children()) {
        auto* element = qobject_cast<CExpress*>(child);
        if (element != nullptr && element != this)
            others.push_back(element);
    }
    std::vector<CExpress*> order;
    if (!last)
        order.push_back(this);
    order.insert(order.end(), others.begin(), others.end());
    if (last)
        order.push_back(this);
    // QObject appends a child to its new parent's list, so detaching all and attaching them in
    // turn yields this order: with A, B, C, raising B gives A, C, B and lowering it gives B, A, C.
    for (CExpress* element : order)
        element->setParent(nullptr);
    for (CExpress* element : order)
        element->setParent(parent);
}

void CExpress::raise()
{
    reorder(true);
}

void CExpress::lower()
{
    reorder(false);
}
