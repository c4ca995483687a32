#pragma once

#include "addons/effects/wlib/gui/Control.h"
#include "addons/effects/wlib/gui/DragCursor.h"
#include "addons/effects/wlib/gui/DrawMixins.h"

#include <memory>

namespace WLib_vst_kelta_keltb {

class WTextEdit;
class WTextAnalyzer;

// The platform text field of a text edit. It may open nothing: then typing
// never starts and the edit changes its value by dragging only.
class WTextEditImp {
public:
    virtual ~WTextEditImp() = default;
    virtual void SetTextEdit(WTextEdit* edit) { m_textEdit = edit; }
    virtual void SetText(const char* text) = 0;
    virtual void GetText(char* buffer, long length) = 0;
    virtual bool TakeFocus(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) = 0;
    virtual bool LooseFocus(bool accept) = 0;
    virtual bool IsEdit() { return false; }
    virtual void Draw(WCanvas*, unsigned long) {}
    virtual void DisableDraw(WCanvas*, unsigned long) {}
    virtual bool MouseDown(WEvent*, const WPoint&, long, long, unsigned long) { return false; }
    virtual bool MouseDragged(WEvent*, const WPoint&, long, long, unsigned long) { return false; }
    virtual bool MouseUp(WEvent*, const WPoint&, long, long, unsigned long) { return false; }
    virtual bool KeyDown(WEvent*, char, long, long, unsigned long) { return false; }
    virtual bool KeyRepeat(WEvent*, char, long, long, unsigned long) { return false; }
    virtual bool KeyUp(WEvent*, char, long, long, unsigned long) { return false; }
    virtual void Idle(WEvent*, const WPoint&, long, long, unsigned long) {}

protected:
    WTextEdit* TextEdit() const { return m_textEdit; }

private:
    WTextEdit* m_textEdit = nullptr; // the owner
};

// Edit-mode bits of a text edit.
enum : long { kKVP_TextEditTyping = 1, kKVP_TextEditDragging = 2 };

// A value display that shows its parameter's text and changes the value by
// vertical dragging (cursor hidden) or by typing after a double click; typed
// text is checked and converted by the text analyzer (real numbers when
// none is set). The text never exceeds 255 characters.
class WTextEdit : public WControl {
public:
    WTextEdit(WGuiEditor* editor, const WRect& frame, long tag);
    ~WTextEdit() override;
    static WTextEdit* Create(WGuiEditor* editor, const WRect& rect, long tag, long editMode);

    void DoDraw(WCanvas* canvas, unsigned long time) override;
    bool GetMouseEnabled() const override;
    bool MouseDown(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;
    bool MouseDragged(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;
    bool MouseUp(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;
    bool KeyDown(WEvent* event, char key, long modifiers, long virtualKey, unsigned long time) override;
    bool KeyRepeat(WEvent* event, char key, long modifiers, long virtualKey, unsigned long time) override;
    bool KeyUp(WEvent* event, char key, long modifiers, long virtualKey, unsigned long time) override;
    bool TakeFocus(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;
    bool LooseFocus(bool accept) override;
    void Idle(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;

    virtual void SetEditMode(long mode) { m_editMode = mode; }
    virtual long GetEditMode() const { return m_editMode; }
    virtual void SetText(const char* text);
    virtual void GetText(char* buffer, long length) const;
    // The text of the current value.
    virtual void UpdateText();
    // Takes ownership; null returns to the real-number rules.
    virtual void SetTextAnalyzer(WTextAnalyzer* analyzer);
    virtual void SetTextConvProcByEdit(TextConvProc proc) { m_editText = proc; }
    virtual void SetLinearIncrementSpeed(float speed) { m_linearSpeed = speed; }
    // Steps per pixel from the WLIB range (the stored speed is not used).
    virtual float GetLinearIncrementSpeed() const;
    virtual float PointToValue(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time);
    virtual bool AnalysisByTextAnalyzer(char* text);
    virtual float ConvertByTextAnalyzer(const char* text);
    virtual void NormalizedToDisplayByEdit(float value, char* buffer, long length) const;
    virtual void WLibToDisplayByEdit(float value, char* buffer, long length) const;

    const char* Text() const { return m_text; }

private:
    std::unique_ptr<WTextEditImp> m_field;
    std::unique_ptr<WTextAnalyzer> m_analyzer;
    TextConvProc m_editText = nullptr;
    long m_editMode = kKVP_TextEditTyping | kKVP_TextEditDragging;
    char m_text[256] = {};
    bool m_fine = false;
    float m_fineFactor = 0.25f;
    float m_startValue = 0.0f;
    WPoint m_lastPoint = kKVP_Point00;
    long m_distanceAccumulator = 0;
    float m_linearSpeed = 1.0f;
    WDragCursor m_cursor;
};

// A text edit drawn as canvas text over a background.
class WDrawTextEdit : public WTextEdit, public WDrawBack, public WDrawText {
public:
    using WTextEdit::WTextEdit;
    static WDrawTextEdit* Create(WGuiEditor* editor, const WRect& rect, long tag, const WColor& color, long alignment,
                                 long font, long size, long editMode);
    void Draw(WCanvas* canvas, unsigned long time) override;
    void DisableDraw(WCanvas* canvas, unsigned long time) override;
};

// A text edit drawn in a bitmap font, optionally into a font rectangle
// (relative to the frame corner; all 0: the whole drawing rectangle).
class WFontTextEdit : public WTextEdit, public WDrawBack, public WDrawFont {
public:
    using WTextEdit::WTextEdit;
    static WFontTextEdit* Create(WGuiEditor* editor, const WRect& rect, long tag, WBitmap* fontBitmap,
                                 const char* characters, long glyphWidth, long glyphHeight, long alignment,
                                 const WPoint& point, long editMode);
    void Draw(WCanvas* canvas, unsigned long time) override;
    void DisableDraw(WCanvas* canvas, unsigned long time) override;
    virtual void SetFontSize(const WRect& rect) { m_fontRect = rect; }
    virtual void GetFontSize(WRect& rect) const { rect = m_fontRect; }

private:
    WRect textRect(const WRect& rect) const;

    WRect m_fontRect = kKVP_Rect0000;
};

} // namespace WLib_vst_kelta_keltb
