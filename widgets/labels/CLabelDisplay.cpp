/*
 * Shows a parameter's value as text and draws the label's face itself. The binding reports a
 * change to showValue, which formats it and calls setText; repaintScreenPrimitive later draws
 * m_displayedText over the background. Normal and alternate texts have a slot each, and
 * m_altDisplayDepth decides which one a new text goes to. Code that changes what the face depends
 * on calls updateErasePixmap. A double-click on an editable label opens a number box, which ends
 * in acceptNum or abortNum.
 */
#include "widgets/labels/CLabelDisplay.h"

#include "framework/utilities/BitmapFonts.h"
#include "framework/utilities/GuiThread.h"
#include "framework/utilities/NumEdit.h"
#include "framework/utilities/NumberFormat.h"
#include "framework/utilities/TextTrim.h"
#include "widgets/binding/FilmStrip.h"

#include <QMouseEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QTimer>

using Widgets_vst_kelta_keltb::ValueUpdate;

namespace {

constexpr int kAlternateDisplayEndMs = 700;

} // namespace

CLabelDisplay_vst_kelta_keltb::CLabelDisplay_vst_kelta_keltb(QWidget* parent, const char* name)
    : DoubleBuffered<QLabel>(parent),
      m_binding(*this, *this, [this](const ValueUpdate& update) { showValue(update); })
{
    setObjectName(QString::fromLatin1(name));
    setAlignment(alignment() | Qt::AlignHCenter);
    setFocusPolicy(Qt::ClickFocus);
    setTextFormat(Qt::PlainText);
    m_binding.setAltDefaultRule([this](int) { return m_binding.alternativeDefault(); });
}

CLabelDisplay_vst_kelta_keltb::~CLabelDisplay_vst_kelta_keltb() = default;

// Only an editable label writes, and only what a reset, a paste or an
// alternative reset asks for; a refresh shows the model's value.
void CLabelDisplay_vst_kelta_keltb::showValue(const ValueUpdate& update)
{
    int shown = update.value;
    if (!update.isRefresh()) {
        if (m_editable)
            m_binding.write(update.value);
        // Shows what the binding holds, not what was asked for: a label that is not editable wrote
        // nothing, and its text must not claim the new value.
        shown = m_binding.value();
    }
    setText(m_binding.displayString(shown, m_tableId));
}

void CLabelDisplay_vst_kelta_keltb::takeUpLabelText()
{
    const QString given = QLabel::text();
    // setText gives QLabel and m_displayedText the same string, so a difference means that the
    // text was set past this class.
    if (given == m_displayedText)
        return;
    (m_altDisplayDepth > 0 ? m_alternateText : m_normalText) = given;
    m_textSet = true;
    m_displayedText = given;
    updateErasePixmap();
}

void CLabelDisplay_vst_kelta_keltb::setText(const QString& t)
{
    // Must come before the comparison. If the slot holds "A" and QLabel was given "B" directly,
    // setText("A") would otherwise find its text unchanged and leave "B" standing.
    takeUpLabelText();
    QString& target = m_altDisplayDepth > 0 ? m_alternateText : m_normalText;
    // A slot starts as a null string, which equals an empty one. m_textSet lets the very first
    // text through even when it is empty.
    if (m_textSet && target == t)
        return;
    m_textSet = true;
    target = t;
    QLabel::setText(t);
    m_displayedText = t;
    updateErasePixmap();
}

void CLabelDisplay_vst_kelta_keltb::setTextNoUnit(const QString& t)
{
    // The limit at 0 matters for texts shorter than two characters: QString::left returns the
    // whole string for a negative length, so "5" would stay "5" instead of becoming empty.
    setText(t.left(std::max<qsizetype>(0, t.size() - 2)));
}

// Hides QWidget::setFont, which is not virtual; a call through a QWidget pointer does not come
// here.
void CLabelDisplay_vst_kelta_keltb::setFont(const QFont& font)
{
    QWidget::setFont(font);
    updateErasePixmap();
    update();
}

void CLabelDisplay_vst_kelta_keltb::altDisplayBegin()
{
    if (!NS_Utilities_vst_kelta_keltb::mainThreadRunning())
        return;
    // The depth rises first, so that setText works on the alternate slot. Calls may nest, and each
    // needs its own altDisplayEnd.
    ++m_altDisplayDepth;
    setText(m_alternateText);
}

void CLabelDisplay_vst_kelta_keltb::altDisplayEnd()
{
    if (!NS_Utilities_vst_kelta_keltb::mainThreadRunning() || m_altDisplayDepth < 1)
        return;
    // The depth falls only when the timer fires, so texts set during the delay still go to the
    // alternate slot. The timer is bound to this object and does not fire after its destruction.
    QTimer::singleShot(kAlternateDisplayEndMs, this, &CLabelDisplay_vst_kelta_keltb::handle_altDisplayEnd);
}

void CLabelDisplay_vst_kelta_keltb::handle_altDisplayEnd()
{
    // Two altDisplayEnd calls at depth 1 both start a timer, since the depth has not fallen yet;
    // the second one to fire stops here.
    if (m_altDisplayDepth < 1)
        return;
    --m_altDisplayDepth;
    QString& source = m_altDisplayDepth > 0 ? m_alternateText : m_normalText;
    const QString text = source;
    // The slot is emptied so that setText sees a change. With "5" still in it, setText("5") would
    // return early and the alternate text would stay on view.
    source = QString();
    setText(text);
}

QByteArray CLabelDisplay_vst_kelta_keltb::effectiveEditFormat() const
{
    const QByteArray format = m_editFormat.toLatin1();
    if (!m_editFormat.isNull() && NS_Utilities_vst_kelta_keltb::isSingleFloatFormat(format.constData()))
        return format;
    return NS_Utilities_vst_kelta_keltb::DefaultNumberFormat;
}

void CLabelDisplay_vst_kelta_keltb::mouseDoubleClickEvent(QMouseEvent*)
{
    if (!m_editable)
        return;
    // The box is made on the first double-click, belongs to the label and is used again. It takes
    // its colours only here, so they must be set before that.
    if (m_numEdit == nullptr) {
        m_numEdit = new NS_Utilities_vst_kelta_keltb::CNumEdit(this, nullptr);
        connect(m_numEdit, &NS_Utilities_vst_kelta_keltb::CNumEdit::numberProposed, this,
                &CLabelDisplay_vst_kelta_keltb::acceptNum);
        connect(m_numEdit, &NS_Utilities_vst_kelta_keltb::CNumEdit::aborted, this,
                &CLabelDisplay_vst_kelta_keltb::abortNum);
        if (m_foreground.isValid()) {
            m_numEdit->setBackgroundColor(m_background);
            m_numEdit->setForegroundColor(m_foreground);
        }
    }
    // Set before the redraw, since repaintScreenPrimitive draws nothing while m_editing is true.
    // The format's temporary QByteArray lives until doEdit returns.
    m_editing = true;
    updateErasePixmap();
    m_numEdit->doEdit(text(), effectiveEditFormat().constData());
}

void CLabelDisplay_vst_kelta_keltb::acceptNum(double val)
{
    setFocus(Qt::OtherFocusReason);
    m_editing = false;
    updateErasePixmap();
    update();
    // Emitted last, so that a receiver finds editing already ended and may set a new text.
    emit valueChanged(val);
}

void CLabelDisplay_vst_kelta_keltb::abortNum()
{
    m_editing = false;
    updateErasePixmap();
    update();
}

void CLabelDisplay_vst_kelta_keltb::drawBackground(QPainter& painter)
{
    const QRect whole(0, 0, width(), height());
    // A strip of several rows uses its first when enabled and its last when disabled. A strip of
    // one row has no disabled picture, so a disabled label falls back to the background picture or
    // the colour.
    if (!m_strip.isNull() && (m_rows > 1 || isEnabled())) {
        const int row = isEnabled() ? 0 : m_rows - 1;
        painter.drawPixmap(0, 0, Widgets_vst_kelta_keltb::FilmStrip(m_strip, m_rows).cell(row));
    } else if (!m_bgPixmap.isNull()) {
        painter.drawPixmap(whole, m_bgPixmap);
    } else if (m_background.isValid()) {
        painter.fillRect(whole, isEnabled() ? m_background : QColor::fromRgb(kDisabledBackground));
    }
}

// Lines split at braces and line breaks, each lineSpace below the one before;
// a line wider than the label goes on below between words, not cut at the edge.
void CLabelDisplay_vst_kelta_keltb::drawLines(QPainter& painter)
{
    // The brackets form a character class, so each of these characters splits by itself: "\r\n"
    // between two lines gives an empty line as well.
    static const QRegularExpression breaks(QStringLiteral("[{\\r\\n}\\r\\n]"));
    const QFontMetrics metrics = painter.fontMetrics();
    QStringList lines;
    for (const QString& given : m_displayedText.split(breaks)) {
        QString line;
        for (const QString& word : given.split(QLatin1Char(' '))) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // A word that starts a line is taken whatever its width, so one wider than the label
            // gets a line of its own and is not broken.
            if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width()) {
                line = longer;
            } else {
                lines << line;
                line = word;
            }
        }
        lines << line;
    }
    int y = 0;
    for (const QString& line : std::as_const(lines)) {
        QRect bounds;
        painter.drawText(QRect(0, y, width(), height()), static_cast<int>(alignment()), line, &bounds);
        y += bounds.height() + m_lineSpace;
    }
}

void CLabelDisplay_vst_kelta_keltb::repaintScreenPrimitive(QPainter& painter)
{
    // Recorded before the return for editing; otherwise event() would find a difference at each
    // paint while the number box is open.
    m_drawnAlignment = alignment();
    if (m_editing)
        return;
    drawBackground(painter);
    if (m_foreground.isValid())
        painter.setPen(m_foreground);
    if (m_lineSpace != 0) {
        drawLines(painter);
        return;
    }
    QString shown = m_displayedText;
    const QFont shownFont = NS_Utilities_vst_kelta_keltb::fittedStandIn(font(), shown, width());
    painter.setFont(shownFont);
    // Trimming comes after the font is chosen, because it measures with that font. Labels with a
    // line space have returned above and are wrapped instead.
    if (m_trim)
        shown =
            NS_Utilities_vst_kelta_keltb::trimText(this, shownFont, shown, width(), m_trimLabel, Qt::AlignRight);
    painter.drawText(QRect(0, 0, width(), height()), static_cast<int>(alignment()), shown);
}

bool CLabelDisplay_vst_kelta_keltb::event(QEvent* event)
{
    if (event->type() == QEvent::Paint || event->type() == QEvent::Show) {
        // Done before the base class handles the event, so that the paint already uses a text or
        // alignment set through QLabel.
        takeUpLabelText();
        if (alignment() != m_drawnAlignment)
            updateErasePixmap();
    }
    return DoubleBuffered<QLabel>::event(event);
}

void CLabelDisplay_vst_kelta_keltb::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(event);
}

void CLabelDisplay_vst_kelta_keltb::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    showInformation();
}

void CLabelDisplay_vst_kelta_keltb::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    hideInformation();
}

void CLabelDisplay_vst_kelta_keltb::changeEvent(QEvent* event)
{
    // drawBackground chooses its picture or colour by isEnabled(), so the face has to be made
    // again.
    if (event->type() == QEvent::EnabledChange)
        updateErasePixmap();
    QLabel::changeEvent(event);
}
