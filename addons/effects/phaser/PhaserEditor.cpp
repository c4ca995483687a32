/*
 * Builds the phaser page from numbered pictures and switches the look of its COLOR section as
 * STAGE and MODE change. One class serves the stereo and the mono page: a PhaserVariant supplies
 * the counts, angles and COLOR table, and the place tables mark what mono leaves out. Open creates
 * the controls and keeps pointers to the three COLOR ones, SetParameter enables or disables these
 * together, and Close forgets them. ColorEnabled takes its answer from the parameter storage, so
 * the storage has to hold a new STAGE or MODE before SetParameter is called.
 */
#include "addons/effects/phaser/PhaserEditor.h"

#include "addons/effects/tables/PhaserTables.h"

#include "addons/effects/wlib/gui/Dial.h"
#include "addons/effects/wlib/gui/Slider.h"
#include "addons/effects/wlib/gui/TextEdit.h"
#include "addons/effects/wlib/storage/ParameterStorage.h"

#include <algorithm>

namespace HvmPhaser_vst_kelta_keltb {

namespace {

// These numbers are the keys of the bitmap lists in PhaserWidgets.cpp; a picture added here needs
// an entry in both the stereo and the mono list.
enum : long { kKnobs = 150, kDisabledKnobs = 151, kStageSwitch = 160, kModeSwitch = 170, kColorArea = 180, kPanel = 500 };
constexpr WColor kWhite{255, 255, 255};
constexpr WColor kDisabledText{159, 96, 119};

// Indexed by stage * modes + mode. Stereo has two modes, so stage 3 with mode 0 reads entry 6,
// which is 1, and with mode 1 entry 7, which is 0.
constexpr uint8_t kStereoColorEnable[] = {0, 0, 0, 1, 0, 1, 1, 0};
constexpr uint8_t kMonoColorEnable[] = {0, 0, 0, 0, 1, 0, 0, 1, 1, 1, 0, 1, 0, 1, 0, 0, 1, 0};

struct KnobPlace {
    long tag;
    long x;
    long y;
    bool stereoOnly;
};
constexpr KnobPlace kKnobPlaces[] = {{0, 69, 33, false},  {1, 119, 33, false},      {2, 169, 33, false},
                                     {3, 219, 33, false}, {kSpread, 169, 89, true}, {kColor, 219, 89, false}};

struct DisplayPlace {
    long tag;
    WRect rect;
    bool stereoOnly;
};
// Tags repeat those of kKnobPlaces, so a knob and its display stand for the same parameter; each
// display starts 28 pixels below the top of its knob.
constexpr DisplayPlace kDisplays[] = {
    {0, {57, 61, 106, 71}, false},        {1, {116, 61, 146, 71}, false},  {2, {166, 61, 196, 71}, false},
    {3, {216, 61, 246, 71}, false},       {kSpread, {166, 117, 196, 127}, true},
    {kColor, {216, 117, 246, 127}, false}};

// The STAGE switch's click areas, position k selecting stage k.
constexpr WRect kStageAreas[] = {{2, 36, 11, 43},  {-6, 28, 2, 35}, {-8, 15, 0, 22},
                                 {-8, 3, 1, 10},   {2, -6, 11, 1},  {14, -8, 23, -1}};

struct ModeSwitchPlace {
    WRect rect;
    WRect knob;
    WRect mouse;
    WRect drawing;
    WRect areas[3];
};
// Stereo has two modes, so its third click area stays empty and lies beyond the count handed to
// AddClickRects.
constexpr ModeSwitchPlace kStereoMode{
    {119, 99, 143, 109}, {0, 0, 12, 10}, {-3, -8, 27, 13}, {0, 0, 27, 13}, {{-1, -8, 4, -1}, {18, -8, 25, -1}, {}}};
constexpr ModeSwitchPlace kMonoMode{{115, 99, 147, 109},
                                    {0, 0, 10, 10},
                                    {-3, -8, 35, 13},
                                    {0, 0, 35, 13},
                                    {{-1, -8, 4, -1}, {12, -8, 19, -1}, {25, -8, 34, -1}}};

} // namespace

// The COLOR table must hold stages * modes bytes: 4 * 2 = 8 here and 6 * 3 = 18 for mono. The
// largest angle follows from 30 degrees a stage starting at 30: 30 + 3 * 30 = 120, and 30 + 5 * 30
// = 180 for mono.
const PhaserVariant kStereoVariant{true, 4, 2, 120, kStereoColorEnable};
const PhaserVariant kMonoVariant{false, 6, 3, 180, kMonoColorEnable};

WHVM_PhaserEditor::WHVM_PhaserEditor(WEditorWrapper* wrapper, const PhaserVariant& variant)
    : WOldGuiEditor(wrapper), m_variant(variant)
{
    SetSize(312, 166);
}

void WHVM_PhaserEditor::Open()
{
    MakeBackground(kPanel);
    CreateColorBackground();
    CreateDial();
    CreateSliderSw();
    CreateTextDisp();
}

void WHVM_PhaserEditor::Close()
{
    // Nothing is deleted here. With the pointers null, a later SetParameter stops after the base
    // class's part.
    m_colorKnob = nullptr;
    m_colorDisplay = nullptr;
    m_colorBackground = nullptr;
}

void WHVM_PhaserEditor::CreateColorBackground()
{
    // The enabled look is cut from the panel at the picture's own corner, so it blends into the
    // background; the disabled look is a separate picture used from its origin.
    auto* picture = WBitmapPicture::Create(this, WRect{214, 88, 248, 127}, -2, GetBitmap(kPanel), WPoint{214, 88});
    picture->SetDisableBackBitmap(GetBitmap(kColorArea), kKVP_Point00);
    m_colorBackground = AddEditorControl(picture);
}

void WHVM_PhaserEditor::CreateDial()
{
    // One strip serves all the knobs, so its transparent colour is set once, before the loop, and
    // not at all when the bitmap is missing.
    WBitmap* strip = GetBitmap(kKnobs);
    if (strip != nullptr)
        strip->SetTransparentColor(kKVP_TransparentColor);
    for (const KnobPlace& place : kKnobPlaces) {
        if (place.stereoOnly && !m_variant.stereo)
            continue;
        // The 31 frames span 30 to 330 degrees, which makes 10 degrees a frame.
        auto* knob = WAnimDial::Create(this, WRect{place.x, place.y, place.x + 24, place.y + 24}, place.tag, strip, 31,
                                       24, kKVP_Point00, 4, 30, 330, 12, 12);
        knob->SetMouseEnableRect(WRect{-3, -2, 27, 27});
        knob->SetBackBitmap(GetBitmap(kPanel), WPoint{place.x, place.y});
        if (place.tag == kColor) {
            WBitmap* disabled = GetBitmap(kDisabledKnobs);
            if (disabled != nullptr)
                disabled->SetTransparentColor(kKVP_TransparentColor);
            knob->SetDisableAnimBitmap(disabled, 31, 24, kKVP_Point00);
            knob->SetDisableBackBitmap(GetBitmap(kColorArea), WPoint{5, 9});
            m_colorKnob = knob;
        }
        AddEditorControl(knob);
    }
    auto* stage = WAnimRotarySwitch::Create(this, WRect{62, 99, 105, 139}, kStage, GetBitmap(kStageSwitch),
                                            m_variant.stages, 40, kKVP_Point00, 4, 30, m_variant.stageMaxDegree, 18,
                                            20, nullptr, 0);
    stage->SetUseEditReverse(true);
    stage->SetMouseEnableRect(WRect{-8, -8, 43, 43});
    stage->SetBackBitmap(GetBitmap(kPanel), WPoint{62, 99});
    // The areas are listed for six stages; stereo passes a count of 4 and so leaves out the last
    // two.
    stage->AddClickRects(kStageAreas, m_variant.stages);
    AddEditorControl(stage);
}

void WHVM_PhaserEditor::CreateSliderSw()
{
    const ModeSwitchPlace& place = m_variant.stereo ? kStereoMode : kMonoMode;
    auto* mode = WAnimSlideSwitch::Create(this, place.rect, place.knob, kMode, GetBitmap(kModeSwitch),
                                          m_variant.modes, 13, kKVP_Point00, 5);
    mode->SetMouseEnableRect(place.mouse);
    mode->SetCanvasEnableRect(place.drawing);
    mode->AddClickRects(place.areas, m_variant.modes);
    AddEditorControl(mode);
}

void WHVM_PhaserEditor::CreateTextDisp()
{
    for (const DisplayPlace& place : kDisplays) {
        if (place.stereoOnly && !m_variant.stereo)
            continue;
        auto* display = WDrawTextEdit::Create(this, place.rect, place.tag, kWhite, 18, 4, 0, 2);
        display->SetMouseEnabled(true);
        display->SetBackBitmap(GetBitmap(kPanel), WPoint{place.rect.left, place.rect.top});
        if (place.tag == kColor) {
            display->SetDisableTextInfo(kDisabledText, 18, 4, 0);
            display->SetDisableBackBitmap(GetBitmap(kColorArea), WPoint{2, 37});
            m_colorDisplay = display;
        }
        AddEditorControl(display);
    }
}

bool WHVM_PhaserEditor::ColorEnabled() const
{
    WParameterStorageBase* storage = ParameterStorage();
    if (storage == nullptr)
        return true;
    // Clamping keeps the index inside the table whatever the storage returns. In mono, stage 2
    // with mode 1 gives 2 * 3 + 1 = 7, where COLOR is in use.
    const long s = std::clamp(storage->GetItemizedValue(kStage), 0L, m_variant.stages - 1);
    const long m = std::clamp(storage->GetItemizedValue(kMode), 0L, m_variant.modes - 1);
    return m_variant.colorEnable[s * m_variant.modes + m] != 0;
}

void WHVM_PhaserEditor::SetParameter(long index, float value)
{
    WOldGuiEditor::SetParameter(index, value);
    // Parameters can arrive before Open or after Close, when there is no COLOR section to change.
    if (m_colorKnob == nullptr || m_colorDisplay == nullptr || m_colorBackground == nullptr)
        return;
    if (index != kStage && index != kMode)
        return;
    // The value argument is not consulted: the answer depends on the stored pair, whichever of the
    // two has just changed.
    const bool enabled = ColorEnabled();
    m_colorKnob->SetCanvasEnabled(enabled);
    m_colorDisplay->SetCanvasEnabled(enabled);
    m_colorBackground->SetCanvasEnabled(enabled);
}

} // namespace HvmPhaser_vst_kelta_keltb
