/*
 * Shows a slider value as text and lets the user change it by vertical drag, wheel, keys or an
 * in-place number or string editor. Value changes meet in updateValue, which writes to the bound
 * parameter, rebuilds the text through stringForValue and repaints if the text differs; showValue
 * feeds model changes into the same path. The editors work backwards from those texts: acceptNum
 * and acceptStr look for the value whose text fits what was typed. While the editing flag is set
 * the field paints nothing, and wheel and keys leave the value alone. Properties and drag state
 * live in Private.
 */
#include "widgets/fields/CTextSlider.h"

#include "framework/memapi/TMemSilentHelper.h"
#include "framework/utilities/BitmapFonts.h"
#include "framework/utilities/InputState.h"
#include "framework/utilities/NumEdit.h"
#include "framework/utilities/NumberFormat.h"
#include "framework/utilities/StrEdit.h"
#include "framework/utilities/TextTrim.h"
#include "widgets/binding/CompiledPattern.h"
#include "widgets/binding/PointerDrag.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QWheelEvent>

#include <algorithm>
#include <utility>
#include <cmath>

using namespace MemAPI_vst_kelta_keltb;
using NS_Utilities_vst_kelta_keltb::CNumEdit;
using NS_Utilities_vst_kelta_keltb::CStrEdit;
using Widgets_vst_kelta_keltb::compiledPattern;
using Widgets_vst_kelta_keltb::cursorService;
using Widgets_vst_kelta_keltb::ValueUpdate;

namespace {

constexpr const char* kUnboundFormat = "%.0f";

// Value units per pixel of drag over a range of r; the widest ranges move
// ten units a pixel unless Shift is held.
double dragFactor(int r, bool shift)
{
    // Over a range of 1000 or more, a move of 3 pixels changes the value by 30; with Shift held,
    // or over a smaller range, linearDragFactor sets the rate.
    return r >= 1000 && !shift ? 10.0 : Widgets_vst_kelta_keltb::linearDragFactor(r);
}

} // namespace

struct CTextSlider_vst_kelta_keltb::Private {
    TEditType editType = editNumber;
    bool editable = false;
    bool useTableId = true;
    bool enableFocusRect = false;
    bool convertK = false;
    bool trim = false;
    QString trimLabel = QStringLiteral("...");
    QString formatLabel;
    // Null means no match label at all, while an empty but non-null one shows a blank text at
    // matchValue.
    QString matchLabel;
    int matchValue = 0;
    int rangeDiv = 1;
    int rangeOffset = 0;
    QColor foreground;
    QColor background;
    QPixmap backgroundPixmap;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QString replaceBefore;
    QString replaceAfter;
    QString editStrRule;
    QString evaluateRemove;
    Qt::CaseSensitivity caseSensitivity = Qt::CaseSensitive;
    int tableId = 0;
    QString valueLabel;
    LookupFunc lookup = nullptr;

    // The text as last computed; painting uses this and does not ask for it again.
    QString displayText;
    // Set when an editor opens and cleared in acceptNum, acceptStr or abortEdit.
    bool editing = false;
    bool pressed = false;
    bool dragging = false;
    bool shiftHeld = false;
    int valueAtPress = 0;
    // Distance dragged since the press, in value units. It keeps its fraction, so slow moves of
    // less than one unit add up instead of being lost.
    double dragOffset = 0;
    // The position that the next move is measured from, set each time the pointer is put back to
    // the centre.
    QPoint lastPosition;
    QPoint pressGlobalPosition;
    // Both editors are created at first use and then kept, so their signals are connected once.
    CNumEdit* numberEditor = nullptr;
    CStrEdit* stringEditor = nullptr;

    // Divisors below 1 count as 1, which rules out a division by zero in openNumberEditor.
    float divisor() const { return rangeDiv >= 1 ? static_cast<float>(rangeDiv) : 1.0F; }
};

CTextSlider_vst_kelta_keltb::CTextSlider_vst_kelta_keltb(QWidget* parent, const char*, Qt::WindowFlags flags)
    : DoubleBuffered<QAbstractSlider>(parent), d(std::make_unique<Private>()),
      m_binding(*this, *this, [this](const ValueUpdate& update) { showValue(update); })
{
    setWindowFlags(flags);
    setFocusPolicy(Qt::StrongFocus);
    // Drag, wheel, keys, editors and model updates all change the value through the slider, so
    // this one connection keeps text and parameter in step with it.
    connect(this, &QAbstractSlider::valueChanged, this, &CTextSlider_vst_kelta_keltb::updateValue);
}

// Defined here, where Private is a complete type, as the unique_ptr needs to delete it.
CTextSlider_vst_kelta_keltb::~CTextSlider_vst_kelta_keltb() = default;

// --- properties ---

auto CTextSlider_vst_kelta_keltb::editType() const -> TEditType
{
    return d->editType;
}
void CTextSlider_vst_kelta_keltb::setEditType(TEditType type)
{
    // This setter and those below store their value without rebuilding the text or repainting; the
    // new setting shows once updateValue or polish next computes the text.
    d->editType = type;
}
bool CTextSlider_vst_kelta_keltb::editable() const
{
    return d->editable;
}
void CTextSlider_vst_kelta_keltb::setEditable(bool on)
{
    d->editable = on;
}
bool CTextSlider_vst_kelta_keltb::useTableId() const
{
    return d->useTableId;
}
void CTextSlider_vst_kelta_keltb::setUseTableId(bool on)
{
    d->useTableId = on;
}
bool CTextSlider_vst_kelta_keltb::enableFocusRect() const
{
    return d->enableFocusRect;
}
void CTextSlider_vst_kelta_keltb::setEnableFocusRect(bool on)
{
    d->enableFocusRect = on;
}
bool CTextSlider_vst_kelta_keltb::convertK() const
{
    return d->convertK;
}
void CTextSlider_vst_kelta_keltb::setConvertK(bool on)
{
    d->convertK = on;
}
bool CTextSlider_vst_kelta_keltb::trim() const
{
    return d->trim;
}
void CTextSlider_vst_kelta_keltb::setTrim(bool on)
{
    d->trim = on;
}
QString CTextSlider_vst_kelta_keltb::trimLabel() const
{
    return d->trimLabel;
}
void CTextSlider_vst_kelta_keltb::setTrimLabel(const QString& ellipsis)
{
    d->trimLabel = ellipsis;
}
QString CTextSlider_vst_kelta_keltb::formatLabel() const
{
    return d->formatLabel;
}
void CTextSlider_vst_kelta_keltb::setFormatLabel(const QString& format)
{
    d->formatLabel = format;
}
QString CTextSlider_vst_kelta_keltb::matchLabel() const
{
    return d->matchLabel;
}
void CTextSlider_vst_kelta_keltb::setMatchLabel(const QString& text)
{
    // Qt treats a null and an empty string as equal, so the null state is compared as well;
    // otherwise a change from no label to a blank one would be dropped.
    if (d->matchLabel != text || d->matchLabel.isNull() != text.isNull())
        d->matchLabel = text;
}
int CTextSlider_vst_kelta_keltb::matchValue() const
{
    return d->matchValue;
}
void CTextSlider_vst_kelta_keltb::setMatchValue(int value)
{
    d->matchValue = value;
}
int CTextSlider_vst_kelta_keltb::rangeDiv() const
{
    return d->rangeDiv;
}
void CTextSlider_vst_kelta_keltb::setRangeDiv(int divisor)
{
    d->rangeDiv = divisor;
}
int CTextSlider_vst_kelta_keltb::rangeOffset() const
{
    return d->rangeOffset;
}
void CTextSlider_vst_kelta_keltb::setRangeOffset(int offset)
{
    d->rangeOffset = offset;
}
QColor CTextSlider_vst_kelta_keltb::foregroundColor() const
{
    return d->foreground;
}
void CTextSlider_vst_kelta_keltb::setForegroundColor(const QColor& colour)
{
    d->foreground = colour;
}
QColor CTextSlider_vst_kelta_keltb::backgroundColor() const
{
    return d->background;
}
void CTextSlider_vst_kelta_keltb::setBackgroundColor(const QColor& colour)
{
    d->background = colour;
}
QPixmap CTextSlider_vst_kelta_keltb::backgroundPixmap() const
{
    return d->backgroundPixmap;
}
void CTextSlider_vst_kelta_keltb::setBackgroundPixmap(const QPixmap& picture)
{
    d->backgroundPixmap = picture;
}
Qt::Alignment CTextSlider_vst_kelta_keltb::alignment() const
{
    return d->alignment;
}
void CTextSlider_vst_kelta_keltb::setAlignment(Qt::Alignment alignment)
{
    d->alignment = alignment;
}
QString CTextSlider_vst_kelta_keltb::replaceBefore() const
{
    return d->replaceBefore;
}
void CTextSlider_vst_kelta_keltb::setReplaceBefore(const QString& pattern)
{
    d->replaceBefore = pattern;
}
QString CTextSlider_vst_kelta_keltb::replaceAfter() const
{
    return d->replaceAfter;
}
void CTextSlider_vst_kelta_keltb::setReplaceAfter(const QString& text)
{
    d->replaceAfter = text;
}
QString CTextSlider_vst_kelta_keltb::editStrRule() const
{
    return d->editStrRule;
}
void CTextSlider_vst_kelta_keltb::setEditStrRule(const QString& rule)
{
    d->editStrRule = rule;
}
QString CTextSlider_vst_kelta_keltb::evaluateRemove() const
{
    return d->evaluateRemove;
}
void CTextSlider_vst_kelta_keltb::setEvaluateRemove(const QString& pattern)
{
    d->evaluateRemove = pattern;
}
Qt::CaseSensitivity CTextSlider_vst_kelta_keltb::caseSensitivity() const
{
    return d->caseSensitivity;
}
void CTextSlider_vst_kelta_keltb::setCaseSensitivity(Qt::CaseSensitivity sensitivity)
{
    d->caseSensitivity = sensitivity;
}
int CTextSlider_vst_kelta_keltb::tableId() const
{
    return d->tableId;
}
void CTextSlider_vst_kelta_keltb::setTableId(int table)
{
    d->tableId = table;
}
QString CTextSlider_vst_kelta_keltb::valueLabel() const
{
    return d->valueLabel;
}
void CTextSlider_vst_kelta_keltb::setValueLabel(const QString& text)
{
    d->valueLabel = text;
}
void CTextSlider_vst_kelta_keltb::setLookupFunc(LookupFunc lookup)
{
    d->lookup = lookup;
}
QString CTextSlider_vst_kelta_keltb::displayText() const
{
    return d->displayText;
}
bool CTextSlider_vst_kelta_keltb::isEditing() const
{
    return d->editing;
}

// --- texts ---

QByteArray CTextSlider_vst_kelta_keltb::acceptedFormat() const
{
    // Gives an empty array for a null format or one that isSingleFloatFormat refuses, and callers
    // then use kUnboundFormat. The property text thus reaches formatNumber only after passing this
    // test.
    const QByteArray format = d->formatLabel.toLatin1();
    if (d->formatLabel.isNull() || !NS_Utilities_vst_kelta_keltb::isSingleFloatFormat(format.constData()))
        return {};
    return format;
}

void CTextSlider_vst_kelta_keltb::stringForValue(int value, QString& text) const
{
    // The first source that applies wins: the lookup function, the match label, the binding's
    // display string, then plain number formatting. The replacement below works on the result of
    // any of them, so it also changes looked-up and matched texts.
    if (d->lookup != nullptr) {
        d->lookup(text, value);
    } else if (!d->matchLabel.isNull() && value == d->matchValue) {
        text = d->matchLabel;
    } else if (m_binding.isBound()) {
        text = m_binding.displayString(value, d->tableId);
    } else {
        const QByteArray format = acceptedFormat();
        text = NS_Utilities_vst_kelta_keltb::formatNumber(
            format.isEmpty() ? kUnboundFormat : format.constData(), value);
    }
    if (!d->replaceBefore.isEmpty())
        text.replace(compiledPattern(d->replaceBefore, d->caseSensitivity), d->replaceAfter);
}

QString CTextSlider_vst_kelta_keltb::stringForValue(int value) const
{
    QString text;
    stringForValue(value, text);
    return text;
}

double CTextSlider_vst_kelta_keltb::editValue(int value) const
{
    static const QRegularExpression notNumeric(QStringLiteral("[^-0-9.]"));
    static const QRegularExpression thousands(QStringLiteral("^ *[\\-0-9.]+[Kk]"));
    // Reads the number back out of the display text: "-12.5 dB" becomes -12.5, and a text without
    // digits, such as "Off", becomes 0. With convertK on, "1.5kHz" gives 1500, but "1.5 kHz" stays
    // 1.5 because the K must directly follow the digits.
    const QString text = stringForValue(value);
    // The removal works on a copy, since the test for K below still needs the whole text.
    double number = QString(text).remove(notNumeric).toDouble();
    if (d->convertK && thousands.match(text).hasMatch())
        number *= 1000;
    return number;
}

// --- the parameter ---

void CTextSlider_vst_kelta_keltb::updateValue()
{
    int shown = value();
    // After a successful write the text is made from the binding's value, so the field shows what
    // the parameter holds even if that differs from the slider.
    if (m_binding.write(value()))
        shown = m_binding.value();
    QString text = stringForValue(shown);
    // The field shows its text only: the same text is drawn already.
    if (text == d->displayText)
        return;
    d->displayText = std::move(text);
    updateErasePixmap();
    update();
}

void CTextSlider_vst_kelta_keltb::polish()
{
    // Computes the first text, as no valueChanged need have been emitted before the field is first
    // shown.
    d->displayText = stringForValue(value());
    updateErasePixmap();
}

// A model change closes an open editor without accepting it.
void CTextSlider_vst_kelta_keltb::showValue(const ValueUpdate& update)
{
    // Done before the range and value change, so the editor is closed while the field still has
    // the old ones.
    if (update.isRefresh() && d->editing)
        abortEditing();
    {
        // setRange may clamp the value and emit valueChanged, which runs updateValue and its
        // write. The silence ends with this block, before the real value is set.
        const TMemSilentHelper silence(m_silent, kProcessModelChanged);
        setRange(m_binding.minimum(), m_binding.maximum());
    }
    // An equal value makes setValue emit nothing, yet its text may have changed, so the signal is
    // sent by hand to run updateValue.
    if (update.value == value())
        emit valueChanged(update.value);
    else
        setValue(update.value);
}

// --- drag ---

void CTextSlider_vst_kelta_keltb::centrePointer()
{
    d->lastPosition = Widgets_vst_kelta_keltb::holdPointerAtCentre(*this);
}

void CTextSlider_vst_kelta_keltb::mousePress(const QPoint& position)
{
    // The drag is reckoned from this value plus a running offset, not from the current value, so
    // rounding does not pile up from move to move.
    d->valueAtPress = value();
    d->dragOffset = 0;
    m_blankCursor.push(QCursor(Qt::BlankCursor));
    d->dragging = true;
    // Kept in global coordinates so that mouseRelease can put the pointer back where the press
    // happened.
    d->pressGlobalPosition = mapToGlobal(position);
    centrePointer();
}

void CTextSlider_vst_kelta_keltb::mouseMove(const QPoint& position)
{
    const bool shift =
        d->shiftHeld || NS_Utilities_vst_kelta_keltb::modifierState().testFlag(Qt::ShiftModifier);
    // Moving up gives a positive difference and raises the value, as y grows downwards.
    d->dragOffset += (d->lastPosition.y() - position.y()) * dragFactor(maximum() - minimum(), shift);
    // The offset itself is held to the range, not just the result. With a maximum of 100 and a
    // press at 90 it stops at 10, so turning back lowers the value at once instead of first
    // working off the overshoot.
    if (d->valueAtPress + d->dragOffset < minimum())
        d->dragOffset = minimum() - d->valueAtPress;
    if (d->valueAtPress + d->dragOffset > maximum())
        d->dragOffset = maximum() - d->valueAtPress;
    // Truncation goes towards zero, so an offset of 2.7 moves by 2 and one of -2.7 by -2, alike in
    // both directions.
    setValue(d->valueAtPress + static_cast<int>(std::trunc(d->dragOffset)));
    // Comes last because it resets lastPosition; without it the next move would count this
    // distance again.
    centrePointer();
}

void CTextSlider_vst_kelta_keltb::mouseRelease()
{
    // Makes a release without a drag harmless, such as the one after a double click, which starts
    // none.
    if (!d->dragging)
        return;
    if (cursorService().pointerPosition() != d->pressGlobalPosition)
        cursorService().warpPointer(d->pressGlobalPosition);
    m_blankCursor.pop();
    d->dragging = false;
}

void CTextSlider_vst_kelta_keltb::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mousePress(event->position().toPoint());
    d->pressed = true;
}

void CTextSlider_vst_kelta_keltb::mouseMoveEvent(QMouseEvent* event)
{
    if (!event->buttons().testFlag(Qt::LeftButton))
        return;
    d->shiftHeld = event->modifiers().testFlag(Qt::ShiftModifier);
    // Qt delivers the second press of a double click as a double-click event, not as a press, so
    // pressed can still be false here. The drag then starts with this first move and takes the
    // value at this point as its base.
    if (d->pressed) {
        mouseMove(event->position().toPoint());
    } else {
        mousePress(event->position().toPoint());
        d->pressed = true;
    }
}

void CTextSlider_vst_kelta_keltb::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    d->pressed = false;
    mouseRelease();
}

// --- wheel, keys, focus ---

void CTextSlider_vst_kelta_keltb::wheelEvent(QWheelEvent* event)
{
    event->accept();
    // An open editor keeps the value still. The offset shifts the tested point 1 left and 3 above
    // the pointer.
    if (d->editing || !rect().contains(event->position().toPoint() - QPoint(1, 3)))
        return;
    // A full wheel step is 120 units, so a delta of 240 moves by 2 and one of -120 by -1.
    setValue(value() + event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep);
}

void CTextSlider_vst_kelta_keltb::keyPressEvent(QKeyEvent* event)
{
    // Qt passes keys that a child ignores on to its parent; dropping them here keeps typing in an
    // editor from moving the slider.
    if (!d->editing)
        QAbstractSlider::keyPressEvent(event);
}

void CTextSlider_vst_kelta_keltb::keyReleaseEvent(QKeyEvent* event)
{
    if (!d->editing)
        QWidget::keyReleaseEvent(event);
}

void CTextSlider_vst_kelta_keltb::focusInEvent(QFocusEvent* event)
{
    QAbstractSlider::focusInEvent(event);
    updateErasePixmap();
    update();
}

// A focus loss pops the blank cursor only when this field pushed it.
void CTextSlider_vst_kelta_keltb::focusOutEvent(QFocusEvent* event)
{
    QAbstractSlider::focusOutEvent(event);
    m_blankCursor.pop();
    updateErasePixmap();
    update();
}

void CTextSlider_vst_kelta_keltb::enterEvent(QEnterEvent*)
{
    showInformation();
}

void CTextSlider_vst_kelta_keltb::leaveEvent(QEvent*)
{
    // During a drag the pointer may leave the field, and the information stays up until a leave
    // without a press.
    if (!d->pressed)
        hideInformation();
}

// --- in-place editing ---

void CTextSlider_vst_kelta_keltb::mouseDoubleClickEvent(QMouseEvent*)
{
    if (!d->editable)
        return;
    if (d->editType == editNumber)
        openNumberEditor();
    else if (d->editType == editString)
        openStringEditor();
}

void CTextSlider_vst_kelta_keltb::openNumberEditor()
{
    if (d->numberEditor == nullptr) {
        d->numberEditor = new CNumEdit(this, nullptr);
        connect(d->numberEditor, &CNumEdit::numberProposed, this, &CTextSlider_vst_kelta_keltb::acceptNum);
        connect(d->numberEditor, &CNumEdit::aborted, this, &CTextSlider_vst_kelta_keltb::abortEdit);
    }
    CNumEdit& editor = *d->numberEditor;
    // An invalid colour means that none was set, and the editor then keeps its own.
    if (d->foreground.isValid())
        editor.setForegroundColor(d->foreground);
    if (d->background.isValid())
        editor.setBackgroundColor(d->background);
    editor.setColorConversionHue(colorConversionHue());
    // Without the table the number is (value + offset) / divisor: value 20 with offset 5 and
    // divisor 10 is offered as 2.5. acceptNum turns it back with 10 * 2.5 - 5 = 20, so both
    // formulas have to change together.
    const double number =
        d->useTableId ? editValue(value()) : static_cast<float>(value() + d->rangeOffset) / d->divisor();
    // Set before the erase pixmap is rebuilt, so that the text is left out of the picture behind
    // the editor.
    d->editing = true;
    updateErasePixmap();
    const QByteArray format = acceptedFormat();
    if (format.isEmpty())
        editor.doEdit(NS_Utilities_vst_kelta_keltb::formatNumber(kUnboundFormat, number),
                      NS_Utilities_vst_kelta_keltb::DefaultNumberFormat);
    else
        editor.doEdit(NS_Utilities_vst_kelta_keltb::formatNumber(format.constData(), number),
                      format.constData());
}

void CTextSlider_vst_kelta_keltb::openStringEditor()
{
    if (d->stringEditor == nullptr) {
        d->stringEditor = new CStrEdit(this, nullptr);
        connect(d->stringEditor, &CStrEdit::stringProposed, this, &CTextSlider_vst_kelta_keltb::acceptStr);
        connect(d->stringEditor, &CStrEdit::aborted, this, &CTextSlider_vst_kelta_keltb::abortEdit);
    }
    CStrEdit& editor = *d->stringEditor;
    if (d->foreground.isValid())
        editor.setForegroundColor(d->foreground);
    if (d->background.isValid())
        editor.setBackgroundColor(d->background);
    editor.setColorConversionHue(colorConversionHue());
    d->editing = true;
    updateErasePixmap();
    // A null rule gives a default, empty expression; an empty but non-null one is still compiled
    // as a pattern.
    const QRegularExpression rule =
        d->editStrRule.isNull() ? QRegularExpression() : compiledPattern(d->editStrRule, d->caseSensitivity);
    editor.doEdit(stringForValue(value()), rule);
}

void CTextSlider_vst_kelta_keltb::applyEdited(int result)
{
    setFocus(Qt::OtherFocusReason);
    // setValue reaches the binding's write synchronously through updateValue, so the write falls
    // inside the gesture. If the result equals the current value, nothing is emitted and the
    // gesture stays empty.
    m_binding.beginGesture();
    setValue(result);
    m_binding.endGesture();
}

// The nearest value by the numbers the display texts show, walking up from
// the minimum to the first local minimum of the distance.
void CTextSlider_vst_kelta_keltb::acceptNum(double val)
{
    if (!d->editing)
        return;
    // Stands when the distance never grows, as when the number typed lies beyond the last text.
    int result = maximum();
    if (d->useTableId) {
        double best = std::abs(editValue(minimum()) - val);
        for (int v = minimum() + 1; v <= maximum(); ++v) {
            const double distance = std::abs(editValue(v) - val);
            // For texts 0, 10 and 20 and a typed 12 the distances are 12, 2 and 8; the rise at the
            // third picks the second. Equal distances do not stop the walk, so among neighbouring
            // values with the same text the last one is taken.
            if (distance > best) {
                result = v - 1;
                break;
            }
            best = distance;
        }
    } else {
        // Held to the range before it becomes an int: a large divisor would overflow.
        const double typed = std::trunc(d->divisor() * static_cast<float>(val) - d->rangeOffset);
        result = static_cast<int>(std::clamp<double>(typed, minimum(), maximum()));
    }
    applyEdited(result);
    d->editing = false;
    updateErasePixmap();
    update();
}

void CTextSlider_vst_kelta_keltb::acceptStr(const QString& text)
{
    if (!d->editing)
        return;
    const QRegularExpression removed = compiledPattern(d->evaluateRemove, d->caseSensitivity);
    // Applied to the typed text and to each candidate alike: with case ignored, "on" and "On" both
    // become "ON". The same pattern is cut from both sides, so a unit it matches may be typed or
    // left out.
    const auto normalised = [&](QString s) {
        if (!d->evaluateRemove.isEmpty())
            s.remove(removed);
        return d->caseSensitivity == Qt::CaseInsensitive ? s.toUpper() : s;
    };
    const QString typed = normalised(text);
    // The lowest value wins when several share a text. If none matches, the value stays as it was
    // and the editing ends all the same.
    for (int v = minimum(); v <= maximum(); ++v) {
        if (normalised(stringForValue(v)) == typed) {
            applyEdited(v);
            break;
        }
    }
    d->editing = false;
    updateErasePixmap();
    update();
}

void CTextSlider_vst_kelta_keltb::abortEdit()
{
    d->editing = false;
    updateErasePixmap();
    update();
}

void CTextSlider_vst_kelta_keltb::abortEditing()
{
    // Only asks the open editor to stop; the editing flag is cleared in abortEdit, which is
    // connected to the editor's aborted signal.
    if (!d->editing)
        return;
    if (d->editType == editString && d->stringEditor != nullptr)
        d->stringEditor->abortInput();
    else if (d->editType == editNumber && d->numberEditor != nullptr)
        d->numberEditor->abortInput();
}

void CTextSlider_vst_kelta_keltb::acceptEditing()
{
    if (!d->editing)
        return;
    if (d->editType == editString && d->stringEditor != nullptr)
        d->stringEditor->acceptInput();
    else if (d->editType == editNumber && d->numberEditor != nullptr)
        d->numberEditor->acceptInput();
}

// --- picture ---

void CTextSlider_vst_kelta_keltb::repaintScreenPrimitive(QPainter& painter)
{
    if (d->editing)
        return;
    const QRect whole(0, 0, width(), height());
    if (d->background.isValid())
        painter.fillRect(whole, d->background);
    if (!d->backgroundPixmap.isNull())
        painter.drawPixmap(0, 0, d->backgroundPixmap);
    if (d->foreground.isValid())
        painter.setPen(d->foreground);
    QString text = d->displayText;
    // Trimming has to measure with the same font that draws the text, so the fitted font is chosen
    // first and passed on.
    const QFont shownFont = NS_Utilities_vst_kelta_keltb::fittedStandIn(font(), text, width());
    painter.setFont(shownFont);
    if (d->trim)
        text =
            NS_Utilities_vst_kelta_keltb::trimText(this, shownFont, text, width(), d->trimLabel, Qt::AlignRight);
    painter.drawText(whole, static_cast<int>(d->alignment), text);
    if (hasFocus() && d->enableFocusRect) {
        painter.setPen(d->foreground);
        painter.setBrush(d->foreground);
        painter.drawRect(whole);
    }
}
