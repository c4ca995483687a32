/*
 * Builds the reverb page for hall or room and shows the name and value of the parameter last moved
 * in a small field that otherwise holds the effect's name. ListenToValueChanged merely records a
 * change; Idle passes the time to UpdatePrmText, which swaps the texts and later restores the
 * name. HasIdleWork reports work for as long as a change or a running display is pending. Captions
 * and values lie in two lists that must stay in parameter order, since a parameter's index is its
 * position in both.
 */
#include "addons/effects/reverb/ReverbEditor.h"

#include "addons/effects/reverb/ReverbTextEdit.h"
#include "addons/effects/wlib/gui/Slider.h"
#include "addons/effects/wlib/gui/TextEdit.h"
#include "addons/effects/wlib/storage/ParameterStorage.h"

namespace HvmReverb_vst_kelta_keltb {

const ReverbVariant kHallVariant{1009, &kHallGraphStart};
const ReverbVariant kRoomVariant{1010, &kRoomGraphStart};

namespace {

enum : long {
    kFont = 130,
    kNamePlate = 150,
    kLed = 160,
    kSliderKnob = 170,
    kCaptions = 180,
    kPanel = 500,
};
constexpr long kGraphTag = 30003;
constexpr long kGraphSelect = 9;
constexpr unsigned long kDisplayHoldMs = 1500;

// The sliders by tag, left column then right column.
struct SliderPlace {
    long tag;
    long x;
    long y;
};
// Tags do not follow the rows: tag 1 sits at the foot of the left column, below 0, 2, 3 and 4.
// Rows are 14 pixels apart.
constexpr SliderPlace kSliders[] = {{0, 95, 83},  {2, 95, 97},  {3, 95, 111}, {4, 95, 125}, {1, 95, 139},
                                    {5, 227, 97}, {6, 227, 111}, {7, 227, 125}, {8, 227, 139}};
constexpr long kLeftColumn = 95;

// Each slider's value in its row: in the left column between the caption
// and the groove, in the right column after the groove.
constexpr WRect kLeftValue{50, 2, 94, 12};
constexpr WRect kRightValue{293, 2, 310, 12};
constexpr WColor kValueColour{255, 255, 255};

} // namespace

WHVM_ReverbEditor::WHVM_ReverbEditor(WEditorWrapper* wrapper, const ReverbVariant& variant)
    : WOldGuiEditor(wrapper), m_variant(variant)
{
    SetSize(312, 166);
}

void WHVM_ReverbEditor::Open()
{
    MakeBackground(kPanel);
    CreateRevName();
    CreateGraph();
    CreateAllSlider();
    CreateSliderValues();
    CreateAllTextEdit();
}

void WHVM_ReverbEditor::Close()
{
    // The lists and pointers are emptied without deleting the controls; UpdatePrmText does nothing
    // while the cover is null.
    m_captions.clear();
    m_values.clear();
    m_graph = nullptr;
    m_effectName = nullptr;
    m_cover = nullptr;
}

void WHVM_ReverbEditor::CreateRevName()
{
    AddEditorControl(WBitmapPicture::Create(this, WRect{48, 68, 148, 80}, -2, GetBitmap(kNamePlate), kKVP_Point00));
    // A piece of bare panel spanning both the caption and the value field; redrawing it wipes the
    // old texts before others appear.
    m_cover = AddEditorControl(
        WBitmapPicture::Create(this, WRect{193, 70, 286, 94}, -2, GetBitmap(kPanel), WPoint{193, 70}));
}

void WHVM_ReverbEditor::CreateGraph()
{
    WBitmap* panel = GetBitmap(kPanel);
    m_graph = WHVM_ReverbGraph::Create(this, WRect{24, 10, 296, 57}, kGraphTag, *m_variant.graphStart, panel,
                                       WPoint{24, 10}, GetBitmap(kLed), WRect{51, 45, 54, 48}, 8);
    AddEditorControl(m_graph);
}

void WHVM_ReverbEditor::CreateAllSlider()
{
    for (const SliderPlace& place : kSliders)
        CreateSlider(place.tag, kPanel, kSliderKnob, place.x, place.y, 64, 14, 9, 14, WPoint{place.x, place.y});
}

void WHVM_ReverbEditor::CreateSlider(long tag, long backId, long knobId, long x, long y, long width, long height,
                                     long knobWidth, long knobHeight, WPoint backOffset)
{
    WBitmap* back = GetBitmap(backId);
    WBitmap* knob = GetBitmap(knobId);
    if (knob != nullptr)
        knob->SetTransparentColor(kKVP_MagentaColor);
    auto* slider = WKnobSlider::Create(this, WRect{x, y, x + width, y + height}, WRect{0, 0, knobWidth, knobHeight},
                                       tag, back, backOffset, knob, kKVP_Point00, 5);
    // The area is 14 pixels high, from -1 to 13, just the distance between rows, so neighbouring
    // sliders' areas meet without overlapping.
    slider->SetMouseEnableRect(WRect{-1, -1, 64, 13});
    AddEditorControl(slider);
}

void WHVM_ReverbEditor::CreateSliderValues()
{
    for (const SliderPlace& place : kSliders) {
        // The left and right edges are page coordinates, but top and bottom count from the row:
        // tag 5 at y 97 gets {293, 99, 310, 109}.
        const WRect& inRow = place.x == kLeftColumn ? kLeftValue : kRightValue;
        const WRect rect{inRow.left, place.y + inRow.top, inRow.right, place.y + inRow.bottom};
        auto* value = WDrawTextEdit::Create(this, rect, place.tag, kValueColour, kKVP_AlignRight | kKVP_AlignVCenter,
                                            4, 0, 2);
        value->SetMouseEnabled(true);
        value->SetBackBitmap(GetBitmap(kPanel), WPoint{rect.left, rect.top});
        AddEditorControl(value);
    }
}

void WHVM_ReverbEditor::CreateAllTextEdit()
{
    // The order of calls fills both lists by parameter index, although the caption tags run
    // differently: parameter 1 takes caption 1004, parameters 2 to 4 take 1001 to 1003, and 5 to 8
    // take 1005 to 1008.
    CreateParamName(1000);
    CreateParamText(0);
    CreateParamName(1004);
    for (long k = 1; k <= 3; ++k) {
        CreateParamText(k);
        CreateParamName(1000 + k);
    }
    for (long k = 4; k <= 7; ++k) {
        CreateParamText(k);
        CreateParamName(1001 + k);
    }
    CreateParamText(8);
    CreateParamName(m_variant.nameTag);
    // The last caption is the effect's name, shown while nothing is moved.
    m_effectName = m_captions.back();
    // Taking the name out leaves nine captions beside nine values, and keeps showOnly from hiding
    // it.
    m_captions.pop_back();
    m_effectName->Show();
}

void WHVM_ReverbEditor::CreateParamName(long tag)
{
    auto* caption = WBitmapPicture::Create(this, WRect{193, 70, 286, 82}, tag, GetBitmap(kCaptions),
                                           WPoint{0, 12 * (tag - 1000)});
    AddEditorControl(caption);
    m_captions.push_back(caption);
    caption->Hide();
}

void WHVM_ReverbEditor::CreateParamText(long tag)
{
    auto* text = WHVM_ReverbTextEdit::Create(this, WRect{194, 83, 285, 94}, tag, GetBitmap(kFont),
                                             "0123456789 .HKMSZ", 8, 11, 20, kKVP_Point00, 0);
    text->SetBackBitmap(GetBitmap(kPanel), WPoint{194, 83});
    AddEditorControl(text);
    m_values.push_back(text);
    text->Hide();
}

void WHVM_ReverbEditor::ListenToValueChanged(long index, float value)
{
    WOldGuiEditor::ListenToValueChanged(index, value);
    if (index >= 0 && ParameterStorage() != nullptr && index <= ParameterStorage()->GetNumParameters() &&
        m_graph != nullptr) {
        // Changes arriving between two idle calls overwrite one another, so the last one is shown.
        m_changed = true;
        m_lastChanged = index;
    }
}

void WHVM_ReverbEditor::Idle(WEvent*, const WPoint&, long, long, unsigned long time)
{
    UpdatePrmText(time);
}

bool WHVM_ReverbEditor::HasIdleWork() const
{
    // A change time of 0 means no parameter text is on display; otherwise idle calls are still
    // needed to end it.
    return m_changed || m_changeTime != 0 || WOldGuiEditor::HasIdleWork();
}

// Shows the control at the position and hides the others; -1 matches none and hides them all.
void WHVM_ReverbEditor::showOnly(std::vector<WControl*>& list, long position)
{
    for (long p = 0; p < long(list.size()); ++p) {
        if (p == position) {
            list[std::size_t(p)]->Show();
            list[std::size_t(p)]->WantUpdate(true);
        } else {
            list[std::size_t(p)]->Hide();
        }
    }
}

void WHVM_ReverbEditor::UpdatePrmText(unsigned long now)
{
    if (m_cover == nullptr || m_effectName == nullptr)
        return;
    if (m_changed) {
        const long i = m_lastChanged;
        const long count = ParameterStorage() != nullptr ? ParameterStorage()->GetNumParameters() : 0;
        // The graph's selector has no caption. A parameter already on display skips the swap, yet
        // its hold time still starts again below.
        if (i >= 0 && i < count && i != kGraphSelect && i != m_shownIndex) {
            m_cover->WantUpdate(true);
            m_effectName->Hide();
            showOnly(m_captions, i);
            showOnly(m_values, i);
        }
        m_changed = false;
        m_shownIndex = i;
        m_changeTime = now;
        return;
    }
    // Shown at 1000 ms, a text goes at the first idle call later than 2500 ms.
    if (m_changeTime != 0 && now > m_changeTime + kDisplayHoldMs) {
        m_cover->WantUpdate(true);
        showOnly(m_captions, -1);
        showOnly(m_values, -1);
        m_effectName->Show();
        m_lastChanged = -2;
        // -2 equals no parameter index, so moving the same parameter again brings its text back.
        m_shownIndex = -2;
        m_changeTime = 0;
    }
}

} // namespace HvmReverb_vst_kelta_keltb
