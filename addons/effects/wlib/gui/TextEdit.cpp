/*
 * Shows a parameter's value as text and changes it by vertical dragging or by typing. While the
 * platform field is editing, drawing and mouse events go to it; otherwise the edit draws its own
 * text and handles the drag itself. A drag computes each value from the value at its start plus
 * the distance gathered since, and broadcasts it when it differs. Typing begins in TakeFocus,
 * which fills the field, and ends in LooseFocus, which reads the text back, checks it, converts it
 * and broadcasts the result.
 */
#include "addons/effects/wlib/gui/TextEdit.h"

#include "addons/effects/wlib/gui/GuiEditor.h"
#include "addons/effects/wlib/storage/ParameterStorage.h"
#include "addons/effects/wlib/text/TextAnalyzer.h"

#include <algorithm>
#include <cstring>

namespace WLib_vst_kelta_keltb {

WTextEdit::WTextEdit(WGuiEditor* editor, const WRect& frame, long tag) : WControl(editor, frame, tag)
{
    WEditorWrapper* wrapper = editor ? editor->GetEditorWrapper() : nullptr;
    // Without an editor or a wrapper the field stays null. Later uses test for that, so dragging
    // still works and typing never starts.
    m_field.reset(wrapper ? wrapper->KVP_CreateTextEditImp() : nullptr);
    if (m_field)
        m_field->SetTextEdit(this);
}

WTextEdit::~WTextEdit()
{
    // The field goes first because it points back to this edit, which is still whole at this
    // moment.
    m_field.reset();
    SetTextAnalyzer(nullptr);
    SetTextConvProcByEdit(nullptr);
}

WTextEdit* WTextEdit::Create(WGuiEditor* editor, const WRect& rect, long tag, long editMode)
{
    auto* edit = new WTextEdit(editor, rect, tag);
    edit->SetEditMode(editMode);
    return edit;
}

void WTextEdit::SetText(const char* text)
{
    // Clearing the whole buffer supplies the terminator, since strncpy writes none when the source
    // fills its limit: of 300 characters the first 255 stay and the last byte remains 0. Null
    // leaves an empty text. The argument must not point into m_text, because it would be wiped
    // before the copy.
    std::memset(m_text, 0, sizeof m_text);
    if (text != nullptr)
        std::strncpy(m_text, text, sizeof m_text - 1);
}

void WTextEdit::GetText(char* buffer, long length) const
{
    if (buffer == nullptr || length < 0)
        return;
    copyText(m_text, buffer, length);
}

// Passes 255 of the 256 bytes, so a terminator fits even if the length counts characters only.
void WTextEdit::UpdateText() { NormalizedToDisplay(GetValue(), m_text, sizeof m_text - 1); }

void WTextEdit::SetTextAnalyzer(WTextAnalyzer* analyzer) { m_analyzer.reset(analyzer); }

float WTextEdit::GetLinearIncrementSpeed() const
{
    return LinearIncrementSpeedOfRange(GetWLibMaxValue() - GetWLibMinValue());
}

// Edit mode 0 makes the control a pure display that takes no mouse input.
bool WTextEdit::GetMouseEnabled() const { return WControl::GetMouseEnabled() && m_editMode != 0; }

// The text is writable, so an analyzer may alter it while checking. The conversion must then be
// given this same buffer, as LooseFocus does.
bool WTextEdit::AnalysisByTextAnalyzer(char* text)
{
    if (m_analyzer)
        return m_analyzer->Analysis(text);
    return WTextAnalyzerReal().Analysis(text);
}

float WTextEdit::ConvertByTextAnalyzer(const char* text)
{
    // Chooses the analyzer as AnalysisByTextAnalyzer does, so text is converted by the same rules
    // that accepted it.
    if (m_analyzer)
        return m_analyzer->Convert(text);
    return WTextAnalyzerReal().Convert(text);
}

void WTextEdit::NormalizedToDisplayByEdit(float value, char* buffer, long length) const
{
    WLibToDisplayByEdit(NormalizedToWLib(value), buffer, length);
}

void WTextEdit::WLibToDisplayByEdit(float value, char* buffer, long length) const
{
    if (m_editText == nullptr) {
        WLibToDisplay(value, buffer, length);
        return;
    }
    // The conversion procedure is told no length, so it writes into this larger work buffer and
    // must stay within its 264 bytes. The copy afterwards applies the caller's own limit.
    char work[264] = {};
    m_editText(value, work);
    work[sizeof work - 1] = '\0';
    copyText(work, buffer, length);
}

void WTextEdit::DoDraw(WCanvas* canvas, unsigned long time)
{
    if (m_field && m_field->IsEdit()) {
        if (IsShow()) {
            // The state object lives only for this block, so the clip set next does not reach
            // later drawing.
            WCanvasStateSt state(canvas);
            canvas->SetClipRect(GetCanvasEnableRect_SuperViewOrigin());
            if (GetCanvasEnabled())
                m_field->Draw(canvas, time);
            else
                m_field->DisableDraw(canvas, time);
        }
        // The request is cleared even when the control is hidden, and the return skips UpdateText
        // while typing is in progress.
        WantUpdate(false);
        return;
    }
    // The text is rebuilt from the value at each draw, so a string given to SetText lasts only
    // until the next one.
    UpdateText();
    WControl::DoDraw(canvas, time);
}

bool WTextEdit::MouseDown(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time)
{
    if (m_field && m_field->IsEdit())
        return m_field->MouseDown(event, point, buttons, modifiers, time);
    if (!(m_editMode & kKVP_TextEditDragging))
        return false;
    // Leaves the double click to TakeFocus. With the typing bit off, a double click starts a drag
    // like any other press.
    if ((m_editMode & kKVP_TextEditTyping) && (buttons & kKVP_DoubleClick))
        return false;
    m_fine = IsFineMode(modifiers);
    m_startValue = GetValue();
    m_lastPoint = point;
    m_distanceAccumulator = 0;
    m_cursor.Press(point);
    m_cursor.Hide(event);
    // The last point equals the press point, so this first step has distance 0 and broadcasts
    // nothing. A press without the left button goes on to MouseUp, which releases the cursor and
    // returns false.
    return MouseDragged(event, point, buttons, modifiers, time);
}

bool WTextEdit::MouseDragged(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time)
{
    if (m_field && m_field->IsEdit())
        return m_field->MouseDragged(event, point, buttons, modifiers, time);
    if (!(buttons & kKVP_LeftButton))
        return MouseUp(event, point, buttons, modifiers, time);
    // Changing the fine modifier in mid-drag restarts the measurement at the current value.
    // Otherwise the whole distance would be rescaled: after 40 pixels the value would jump back to
    // what 10 pixels give at factor 0.25.
    if (IsFineMode(modifiers) != m_fine) {
        m_fine = IsFineMode(modifiers);
        m_startValue = GetValue();
        m_distanceAccumulator = 0;
    }
    float const v = PointToValue(event, point, buttons, modifiers, time);
    if (v != GetValue())
        Broadcast(v);
    // The next step is measured from the point the cursor helper returns, which need not be the
    // point of this event.
    m_lastPoint = m_cursor.AfterStep(event, point);
    return true;
}

bool WTextEdit::MouseUp(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time)
{
    if (m_field && m_field->IsEdit())
        return m_field->MouseUp(event, point, buttons, modifiers, time);
    m_cursor.Release(event);
    return false;
}

float WTextEdit::PointToValue(WEvent*, const WPoint& point, long, long, unsigned long)
{
    // Moving to a smaller y counts as positive: from 100 to 90 gives 10.
    long const delta = m_lastPoint.y - point.y;
    if (delta == 0)
        return GetValue();
    // The value is computed from the total, so steps of 3 and 4 act as one step of 7 from the
    // start value and rounding does not build up.
    m_distanceAccumulator += delta;
    float const factor = m_fine ? m_fineFactor : 1.0f;
    return LinearDragValue(m_startValue, m_distanceAccumulator, GetLinearIncrementSpeed() * factor);
}

bool WTextEdit::KeyDown(WEvent* event, char key, long modifiers, long virtualKey, unsigned long time)
{
    // Unlike the mouse methods, this asks only for the typing bit and a field, so the field gets
    // the key even when it is not editing.
    if ((m_editMode & kKVP_TextEditTyping) && m_field)
        return m_field->KeyDown(event, key, modifiers, virtualKey, time);
    return WControl::KeyDown(event, key, modifiers, virtualKey, time);
}

bool WTextEdit::KeyRepeat(WEvent* event, char key, long modifiers, long virtualKey, unsigned long time)
{
    if ((m_editMode & kKVP_TextEditTyping) && m_field)
        return m_field->KeyRepeat(event, key, modifiers, virtualKey, time);
    return WControl::KeyRepeat(event, key, modifiers, virtualKey, time);
}

bool WTextEdit::KeyUp(WEvent* event, char key, long modifiers, long virtualKey, unsigned long time)
{
    if ((m_editMode & kKVP_TextEditTyping) && m_field)
        return m_field->KeyUp(event, key, modifiers, virtualKey, time);
    return WControl::KeyUp(event, key, modifiers, virtualKey, time);
}

bool WTextEdit::TakeFocus(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time)
{
    if (!(m_editMode & kKVP_TextEditTyping) || !(buttons & kKVP_DoubleClick) || !m_field)
        return false;
    char buffer[256] = {};
    // Uses the conversion for editing, so the text offered for typing can differ from the text
    // shown. The field must be filled before it takes the focus.
    NormalizedToDisplayByEdit(GetValue(), buffer, 255);
    m_field->SetText(buffer);
    bool const taken = m_field->TakeFocus(event, point, buttons, modifiers, time);
    WantUpdate(true);
    return taken;
}

bool WTextEdit::LooseFocus(bool accept)
{
    if (!(m_editMode & kKVP_TextEditTyping) || !m_field)
        return false;
    // The field is closed before its text is read, so an implementation must keep its text after
    // LooseFocus.
    bool const result = m_field->LooseFocus(accept);
    if (accept) {
        char buffer[256] = {};
        m_field->GetText(buffer, 255);
        buffer[255] = '\0';
        // Text that fails the check leaves the value as it was. The method's return value comes
        // from the field and does not tell whether the text was accepted.
        if (AnalysisByTextAnalyzer(buffer))
            Broadcast(WLibToNormalized(ConvertByTextAnalyzer(buffer)));
    }
    if (GetGuiEditor())
        GetGuiEditor()->WantUpdate(true);
    return result;
}

void WTextEdit::Idle(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time)
{
    if (m_field)
        m_field->Idle(event, point, buttons, modifiers, time);
    WControl::Idle(event, point, buttons, modifiers, time);
}

WDrawTextEdit* WDrawTextEdit::Create(WGuiEditor* editor, const WRect& rect, long tag, const WColor& color,
                                     long alignment, long font, long size, long editMode)
{
    auto* edit = new WDrawTextEdit(editor, rect, tag);
    edit->SetEditMode(editMode);
    edit->SetTextInfo(color, alignment, font, size);
    return edit;
}

void WDrawTextEdit::Draw(WCanvas* canvas, unsigned long time) { DrawBackAndText(*this, canvas, time, false, Text()); }

void WDrawTextEdit::DisableDraw(WCanvas* canvas, unsigned long time)
{
    DrawBackAndText(*this, canvas, time, true, Text());
}

WFontTextEdit* WFontTextEdit::Create(WGuiEditor* editor, const WRect& rect, long tag, WBitmap* fontBitmap,
                                     const char* characters, long glyphWidth, long glyphHeight, long alignment,
                                     const WPoint& point, long editMode)
{
    auto* edit = new WFontTextEdit(editor, rect, tag);
    edit->SetEditMode(editMode);
    edit->SetFontBitmap(fontBitmap, characters, glyphWidth, glyphHeight, alignment, point);
    return edit;
}

WRect WFontTextEdit::textRect(const WRect& rect) const
{
    // For a frame at left 100, top 50, a font rectangle with left 5 and top 2 lands at 105, 52.
    // The stored rectangle stays relative, so it follows a moved frame.
    WRect const frame = Frame();
    return IsRect0000(m_fontRect) ? rect : OffsetRect(m_fontRect, {frame.left, frame.top});
}

void WFontTextEdit::Draw(WCanvas* canvas, unsigned long time)
{
    // The lambda captures by reference and is valid only during this call. It receives the drawing
    // rectangle, which textRect may replace.
    DrawOverBack(*this, canvas, time, false,
                 [&](const WRect& rect) { Draw_DrawFont(canvas, time, textRect(rect), Text()); });
}

void WFontTextEdit::DisableDraw(WCanvas* canvas, unsigned long time)
{
    DrawOverBack(*this, canvas, time, true,
                 [&](const WRect& rect) { DisableDraw_DrawFont(canvas, time, textRect(rect), Text()); });
}

} // namespace WLib_vst_kelta_keltb
