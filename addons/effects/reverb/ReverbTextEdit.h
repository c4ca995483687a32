#pragma once

#include "addons/effects/wlib/gui/TextEdit.h"

namespace HvmReverb_vst_kelta_keltb {

using namespace WLib_vst_kelta_keltb;

// The reverb display's value text in the bitmap font, upper case (the
// font has only upper-case letters).
class WHVM_ReverbTextEdit : public WFontTextEdit {
public:
    using WFontTextEdit::WFontTextEdit;
    static WHVM_ReverbTextEdit* Create(WGuiEditor* editor, const WRect& rect, long tag, WBitmap* font,
                                       const char* characters, long width, long height, long alignment,
                                       const WPoint& fontPoint, long editMode);

    void SetText(const char* text) override;
    void UpdateText() override;
    static void ToUpper(char* text);

private:
    void upperCaseText();
};

} // namespace HvmReverb_vst_kelta_keltb
