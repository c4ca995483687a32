/*
 * Paints a note over part of a page: showWhy stores the line and brings the hidden widget up, and
 * paintEvent fills the ground and draws the words, wrapped and centred, inside the margin.
 */
#include "addons/maineditor/partcommon/ModeNote.h"

#include <QPainter>

namespace PartCommon_vst_kelta_keltb {

namespace {

// The page captions' light grey.
constexpr QRgb NoteText = 0xffc8c8c8;

} // namespace

ModeNote::ModeNote(QWidget* page, const QRect& place, const QColor& ground, int margin)
    : QWidget(page), m_ground(ground), m_margin(margin)
{
    setGeometry(place);
    hide();
}

void ModeNote::showWhy(const QString& line, const QString& full)
{
    m_line = line;
    setToolTip(full);
    // Siblings created after the note lie above it, so it has to be raised or their captions would
    // show over its ground.
    raise();
    show();
    update();
}

void ModeNote::setGround(const QColor& ground)
{
    m_ground = ground;
    update();
}

void ModeNote::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_ground);
    painter.setPen(QColor::fromRgba(NoteText));
    painter.setFont(font());
    painter.drawText(rect().adjusted(m_margin, m_margin, -m_margin, -m_margin), Qt::AlignCenter | Qt::TextWordWrap,
                     m_line);
}

} // namespace PartCommon_vst_kelta_keltb
