/*
 * Paints a background picture and tells Qt when it covers the frame, or even the frame's parent,
 * so that what lies beneath need not be painted. A picture set directly and one fetched at the
 * first paint both end in takeBackground(), which renews the buffer and judges the opacity.
 * Moving, resizing, showing and hiding judge again, and m_hiddenParent remembers the parent whose
 * flag this frame has set.
 */
#include "widgets/frames/CBgFrame.h"

#include "widgets/binding/PictureOnDemand.h"

#include <QResizeEvent>

#include <utility>

CBgFrame_vst_kelta_keltb::CBgFrame_vst_kelta_keltb(QWidget* parent, const char* name)
    : DoubleBuffered<QFrame>(parent)
{
    setObjectName(QString::fromLatin1(name));
}

CBgFrame_vst_kelta_keltb::~CBgFrame_vst_kelta_keltb()
{
    // Without this frame the parent shows again and must have its background painted.
    if (m_hiddenParent != nullptr)
        m_hiddenParent->setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QPixmap CBgFrame_vst_kelta_keltb::backgroundPixmap() const
{
    Pictures_vst_kelta_keltb::giveAwaitedNow(this);
    return m_backgroundPixmap;
}

void CBgFrame_vst_kelta_keltb::repaintScreenPrimitive(QPainter& painter)
{
    Pictures_vst_kelta_keltb::giveAwaitedNow(this);
    painter.drawPixmap(0, 0, m_backgroundPixmap);
}

void CBgFrame_vst_kelta_keltb::setBackgroundPixmap(const QPixmap& pixmap)
{
    // Comes before the early return, so that an awaited picture cannot replace this one later,
    // even when nothing else changes.
    Pictures_vst_kelta_keltb::dropAwaited(this);
    // The picture it holds (a copy shares its key) is drawn already, or is
    // drawn at the paint an awaited picture asked for.
    if (pixmap.cacheKey() == m_backgroundPixmap.cacheKey())
        return;
    takeBackground(pixmap);
    update();
}

void CBgFrame_vst_kelta_keltb::setBackgroundAtPaint(std::function<QPixmap()> picture)
{
    Pictures_vst_kelta_keltb::giveAtFirstPaint(this,
                                               [this, picture = std::move(picture)] { takeBackground(picture()); });
    setDoubleBufferUpdate(true);
    update();
}

void CBgFrame_vst_kelta_keltb::takeBackground(const QPixmap& pixmap)
{
    // Asks for no update, as it may run within a paint; callers outside one do that themselves.
    m_backgroundPixmap = pixmap;
    setDoubleBufferUpdate(true);
    judgeOpacity();
}

void CBgFrame_vst_kelta_keltb::resizeEvent(QResizeEvent* event)
{
    DoubleBuffered<QFrame>::resizeEvent(event);
    judgeOpacity();
}

// The picture is drawn unscaled at the top left, so it must cover the frame in logical pixels: 200
// by 100 at a ratio of 2 covers only 100 by 50. Claiming opacity for less would leave stale pixels
// in the rest.
void CBgFrame_vst_kelta_keltb::judgeOpacity()
{
    // A picture made from an image whose pixels are all opaque has no alpha
    // channel, whatever the image's format.
    const bool hides = !m_backgroundPixmap.isNull() && !m_backgroundPixmap.hasAlphaChannel() &&
                       QRect(QPoint(0, 0), m_backgroundPixmap.deviceIndependentSize().toSize()).contains(rect());
    setAttribute(Qt::WA_OpaquePaintEvent, hides);
    judgeParentOpacity();
}

// Relies on the frame's own opaque flag, so judgeOpacity() sets that first. isHidden() is used
// because a frame on a page not yet shown still counts as showing.
void CBgFrame_vst_kelta_keltb::judgeParentOpacity()
{
    QWidget* parent = parentWidget();
    const bool hidesParent = parent != nullptr && !parent->isWindow() && !isHidden() &&
                             testAttribute(Qt::WA_OpaquePaintEvent) && geometry().contains(parent->rect());
    // After a change of parent the old one gets its flag back and is no longer watched.
    if (m_hiddenParent != nullptr && m_hiddenParent != parent) {
        m_hiddenParent->removeEventFilter(this);
        m_hiddenParent->setAttribute(Qt::WA_OpaquePaintEvent, false);
        m_hiddenParent = nullptr;
    }
    // Past this point parent is not null: either it is newly covered, or it is the remembered one
    // that no longer is.
    if (hidesParent == (m_hiddenParent != nullptr))
        return;
    parent->setAttribute(Qt::WA_OpaquePaintEvent, hidesParent);
    if (hidesParent) {
        m_hiddenParent = parent;
        parent->installEventFilter(this);
    } else {
        parent->removeEventFilter(this);
        m_hiddenParent = nullptr;
    }
}

void CBgFrame_vst_kelta_keltb::moveEvent(QMoveEvent* event)
{
    DoubleBuffered<QFrame>::moveEvent(event);
    judgeParentOpacity();
}

void CBgFrame_vst_kelta_keltb::showEvent(QShowEvent* event)
{
    DoubleBuffered<QFrame>::showEvent(event);
    judgeParentOpacity();
}

void CBgFrame_vst_kelta_keltb::hideEvent(QHideEvent* event)
{
    DoubleBuffered<QFrame>::hideEvent(event);
    judgeParentOpacity();
}

bool CBgFrame_vst_kelta_keltb::eventFilter(QObject* watched, QEvent* event)
{
    // A growing parent can stick out from behind the frame without the frame itself getting an
    // event.
    if (watched == m_hiddenParent && event->type() == QEvent::Resize)
        judgeParentOpacity();
    return DoubleBuffered<QFrame>::eventFilter(watched, event);
}
