/*
 * Keeps the text of the display in capitals: both ways of changing it, SetText and UpdateText,
 * first let the base class do its work and then rewrite the stored result through upperCaseText.
 */
#include "addons/effects/reverb/ReverbTextEdit.h"

#include "addons/effects/wlib/storage/ParameterDefines.h"

namespace HvmReverb_vst_kelta_keltb {

WHVM_ReverbTextEdit* WHVM_ReverbTextEdit::Create(WGuiEditor* editor, const WRect& rect, long tag, WBitmap* font,
                                                 const char* characters, long width, long height, long alignment,
                                                 const WPoint& fontPoint, long editMode)
{
    auto* edit = new WHVM_ReverbTextEdit(editor, rect, tag);
    edit->SetEditMode(editMode);
    edit->SetFontBitmap(font, characters, width, height, alignment, fontPoint);
    return edit;
}

void WHVM_ReverbTextEdit::SetText(const char* text)
{
    WFontTextEdit::SetText(text);
    upperCaseText();
}

void WHVM_ReverbTextEdit::UpdateText()
{
    WFontTextEdit::UpdateText();
    upperCaseText();
}

// Works in place on ASCII letters; digits, spaces and signs stay as they are.
void WHVM_ReverbTextEdit::ToUpper(char* text)
{
    for (; *text != '\0'; ++text)
        if (*text >= 'a' && *text <= 'z')
            *text = char(*text - 'a' + 'A');
}

void WHVM_ReverbTextEdit::upperCaseText()
{
    char text[kKVP_TextBufferSize] = {};
    GetText(text, kKVP_TextBufferSize - 1);
    ToUpper(text);
    // The base class is named on purpose: this class's SetText would call upperCaseText again
    // without end.
    WFontTextEdit::SetText(text);
}

} // namespace HvmReverb_vst_kelta_keltb
