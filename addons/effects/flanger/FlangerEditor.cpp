/*
 * Builds the flanger page and switches its MIX controls on and off. While Open runs, the create
 * methods store the MIX knob, display and background in member pointers; SetMixEnabled works
 * through these and Close clears them. The page starts with MIX shown, and its owner chooses the
 * state after opening it.
 */
#include "addons/effects/flanger/FlangerEditor.h"

#include "addons/effects/tables/FlangerTables.h"

#include "addons/effects/wlib/gui/Dial.h"
#include "addons/effects/wlib/gui/Slider.h"
#include "addons/effects/wlib/gui/TextEdit.h"

namespace HvmFlanger_vst_kelta_keltb {

namespace {

enum : long { kKnobs = 150, kTypeSwitch = 160, kMixArea = 170, kPanel = 500 };
constexpr WColor kWhite{255, 255, 255};

struct KnobPlace {
    long tag;
    long x;
    long y;
};
constexpr KnobPlace kKnobPlaces[] = {{0, 69, 33}, {1, 119, 33}, {2, 169, 33}, {3, 219, 33}, {5, 169, 89}, {kMix, 219, 89}};

struct DisplayPlace {
    long tag;
    WRect rect;
};
// A display starts 28 pixels below the top of its knob: 33 gives 61 and 89 gives 117. The first is
// 49 pixels wide, the others 30, each centred under its knob to within a pixel.
constexpr DisplayPlace kDisplays[] = {{0, {57, 61, 106, 71}},   {1, {116, 61, 146, 71}},  {2, {166, 61, 196, 71}},
                                      {3, {216, 61, 246, 71}},  {5, {166, 117, 196, 127}}, {kMix, {216, 117, 246, 127}}};

// Type 1, 2 and 3 around the switch.
constexpr WRect kTypeAreas[] = {{-2, 0, 6, 7}, {15, -9, 23, -2}, {32, 0, 40, 7}};

} // namespace

WHVM_FlangerEditor::WHVM_FlangerEditor(WEditorWrapper* wrapper) : WOldGuiEditor(wrapper)
{
    SetSize(312, 166);
}

void WHVM_FlangerEditor::Open()
{
    MakeBackground(kPanel);
    // Made before the dials and displays because its rectangle, 216, 80 to 248, 127, contains both
    // the MIX knob and the MIX display.
    CreateMixBackground();
    CreateDial();
    CreateTextDisp();
}

void WHVM_FlangerEditor::Close()
{
    // The pointers are only dropped here, not deleted. Without this, a later SetMixEnabled would
    // pass its null test and use controls of a closed page.
    m_mixKnob = nullptr;
    m_mixDisplay = nullptr;
    m_mixBackground = nullptr;
}

void WHVM_FlangerEditor::SetMixEnabled(bool enabled)
{
    // Three separate create methods set these pointers, so each one is tested.
    if (m_mixKnob == nullptr || m_mixDisplay == nullptr || m_mixBackground == nullptr)
        return;
    if (enabled) {
        m_mixKnob->Show();
        m_mixDisplay->Show();
    } else {
        m_mixKnob->Hide();
        m_mixDisplay->Hide();
    }
    // The background is not hidden in either state; it only changes between its panel cut-out and
    // the disabled picture.
    m_mixBackground->SetCanvasEnabled(enabled);
}

void WHVM_FlangerEditor::CreateMixBackground()
{
    auto* picture = WBitmapPicture::Create(this, WRect{216, 80, 248, 127}, -2, GetBitmap(kPanel), WPoint{216, 80});
    picture->SetDisableBackBitmap(GetBitmap(kMixArea), kKVP_Point00);
    m_mixBackground = AddEditorControl(picture);
}

void WHVM_FlangerEditor::CreateDial()
{
    WBitmap* strip = GetBitmap(kKnobs);
    if (strip != nullptr)
        strip->SetTransparentColor(kKVP_TransparentColor);
    for (const KnobPlace& place : kKnobPlaces) {
        auto* knob = WAnimDial::Create(this, WRect{place.x, place.y, place.x + 24, place.y + 24}, place.tag, strip, 31,
                                       24, kKVP_Point00, 4, 30, 330, 12, 12);
        // Extends 3 pixels past the 24 × 24 knob at the left, right and bottom, and 2 at the top.
        knob->SetMouseEnableRect(WRect{-3, -2, 27, 27});
        knob->SetBackBitmap(GetBitmap(kPanel), WPoint{place.x, place.y});
        AddEditorControl(knob);
        // The tag picks the MIX knob, not its position in the table, so the entries may be
        // reordered.
        if (place.tag == kMix)
            m_mixKnob = knob;
    }
    auto* type = WAnimRotarySwitch::Create(this, WRect{62, 99, 105, 139}, kType, GetBitmap(kTypeSwitch), 3, 40,
                                           kKVP_Point00, 4, 120, 240, 18, 20, nullptr, 0);
    type->SetUseEditReverse(true);
    // Grown by 4 pixels to the left and 9 upwards because the type areas lie partly outside the
    // switch: the first starts at x −2 and the second at y −9.
    type->SetMouseEnableRect(WRect{-4, -9, 43, 40});
    type->SetBackBitmap(GetBitmap(kPanel), WPoint{62, 99});
    type->AddClickRects(kTypeAreas, 3);
    AddEditorControl(type);
}

void WHVM_FlangerEditor::CreateTextDisp()
{
    for (const DisplayPlace& place : kDisplays) {
        auto* display = WDrawTextEdit::Create(this, place.rect, place.tag, kWhite, 18, 4, 0, 2);
        display->SetMouseEnabled(true);
        display->SetBackBitmap(GetBitmap(kPanel), WPoint{place.rect.left, place.rect.top});
        AddEditorControl(display);
        if (place.tag == kMix)
            m_mixDisplay = display;
    }
}

} // namespace HvmFlanger_vst_kelta_keltb
