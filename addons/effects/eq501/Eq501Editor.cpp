/*
 * Builds the equalizer page from placement tables. Open lays down the panel, then CreateDial walks
 * kRows for the knobs and CreateTextDisp walks kDisplays for the value texts. A knob and its
 * display are tied only by carrying the same tag, so a tag changed in one table must change in the
 * other.
 */
#include "addons/effects/eq501/Eq501Editor.h"

#include "addons/effects/wlib/gui/Dial.h"
#include "addons/effects/wlib/gui/TextEdit.h"

namespace HvmEq501_vst_kelta_keltb {

namespace {

enum : long { kQKnobs = 150, kFreqKnobs = 160, kGainKnobs = 170, kLevelKnobs = 200, kPanel = 500 };
constexpr long kOutputLevel = 13;
constexpr WColor kWhite{255, 255, 255};

// The knob rows: their strip, their y and their tags at x 42, 94, 146, 198, 250 (−1: none).
struct KnobRow {
    long strip;
    long y;
    long tags[5];
};
// Read down a column for one band: at x 94 the tags are 2 for Q, 3 for frequency and 4 for gain.
// The outer two bands have no Q knob.
constexpr KnobRow kRows[] = {
    {kQKnobs, 30, {-1, 2, 5, 8, -1}}, {kFreqKnobs, 74, {0, 3, 6, 9, 11}}, {kGainKnobs, 118, {1, 4, 7, 10, 12}}};
constexpr long kColumnX[] = {42, 94, 146, 198, 250};

struct DisplayPlace {
    long tag;
    long left;
    long top;
};
// A display starts 13 pixels left of its knob and 25 below its top: tag 0 has its knob at 42, 74
// and its text at 29, 99. The output level is 12 to the left, from 254, 25 to 242, 50.
constexpr DisplayPlace kDisplays[] = {{2, 81, 55},   {5, 133, 55},  {8, 185, 55},   {0, 29, 99},   {3, 81, 99},
                                      {6, 133, 99},  {9, 185, 99},  {11, 237, 99},  {1, 29, 143},  {4, 81, 143},
                                      {7, 133, 143}, {10, 185, 143}, {12, 237, 143}, {kOutputLevel, 242, 50}};

} // namespace

WHVM_EQ501Editor::WHVM_EQ501Editor(WEditorWrapper* wrapper) : WOldGuiEditor(wrapper)
{
    SetSize(312, 166);
}

void WHVM_EQ501Editor::Open()
{
    MakeBackground(kPanel);
    CreateDial();
    CreateTextDisp();
}

void WHVM_EQ501Editor::CreateDial()
{
    for (const KnobRow& row : kRows) {
        WBitmap* strip = GetBitmap(row.strip);
        // Set once for the row, since its knobs share the strip.
        if (strip != nullptr)
            strip->SetTransparentColor(kKVP_TransparentColor);
        for (int column = 0; column < 5; ++column) {
            if (row.tags[column] < 0)
                continue;
            const WRect rect{kColumnX[column], row.y, kColumnX[column] + 26, row.y + 24};
            auto* knob = WAnimDial::Create(this, rect, row.tags[column], strip, 31, 24, kKVP_Point00, 4, 30, 330, 11,
                                           11);
            // Relative to the knob, which is 26 pixels wide and 24 high: the mouse area extends 3
            // pixels past the left and top edges and 1 past the right.
            knob->SetMouseEnableRect(WRect{-3, -3, 27, 24});
            // The offset into the panel picture equals the knob's place on the page, so the part
            // behind the knob matches the panel around it.
            knob->SetBackBitmap(GetBitmap(kPanel), WPoint{rect.left, rect.top});
            AddEditorControl(knob);
        }
    }
    // Its film strip covers its rectangle: no background.
    auto* level = WAnimDial::Create(this, WRect{254, 25, 278, 49}, kOutputLevel, GetBitmap(kLevelKnobs), 31, 24,
                                    kKVP_Point00, 4, 30, 330, 12, 12);
    level->SetMouseEnableRect(WRect{-3, -3, 27, 24});
    AddEditorControl(level);
}

void WHVM_EQ501Editor::CreateTextDisp()
{
    for (const DisplayPlace& place : kDisplays) {
        const WRect rect{place.left, place.top, place.left + 49, place.top + 10};
        auto* display = WDrawTextEdit::Create(this, rect, place.tag, kWhite, 18, 4, 0, 2);
        display->SetMouseEnabled(true);
        display->SetBackBitmap(GetBitmap(kPanel), WPoint{rect.left, rect.top});
        AddEditorControl(display);
    }
}

} // namespace HvmEq501_vst_kelta_keltb
