/*
 * Holds the recipes for the pictures of the part and voice pages and hands them to the shared
 * picture maker. Label arrays give the page backgrounds their captions with style and place; voice
 * and drum variants are derived from the part's arrays at compile time by dropping or moving
 * captions, so an edit to a base caption reaches them too. The rows table ties each resource path
 * to a size, image counts, a kind, a colour and, where needed, a text or labels. Both picture and
 * pictureRows work from that one table, and nothing here changes at run time.
 */
#include "addons/maineditor/partcommon/PagePictures.h"

#include "widgets/pictures/PictureMaker.h"

#include <array>

namespace PartCommon_vst_kelta_keltb::PagePictures {

namespace {

using Pictures_vst_kelta_keltb::joined;
using Pictures_vst_kelta_keltb::LabelStyle;
using Pictures_vst_kelta_keltb::PictureLabel;
using Pictures_vst_kelta_keltb::PictureRow;
using Pictures_vst_kelta_keltb::withoutLabels;
using Pictures_vst_kelta_keltb::withPlace;
using K = Pictures_vst_kelta_keltb::PictureKind;

// A dark blue, opaque because the leading ff is the alpha. Six backgrounds take it: the four with
// "voi" in their paths, and also srdn_bak_lfo_eq.png and srdn_bak_amp.png, whose paths do not show
// it. The other eight backgrounds take MixingBackground, which is not defined among these
// constants.
constexpr QRgb VoiceBackground = 0xff1e2633;
// The accent shared by the curve, marker, wave shape and lamp rows, so one edit recolours them
// together. The tab row and the two highlights have darker reds of their own written in the table
// and do not follow this constant.
constexpr QRgb SwitchRed = 0xffcc3333;
// Opaque white, used by the five cursor rows and by nothing else in the table.
constexpr QRgb Pointer = 0xffffffff;

// The wave and template buttons show the shapes the system names: the LFO
// waves' value names and the templates of the graphic LFO.
// The labels of srdn_bak_general.png
constexpr PictureLabel BakGeneralLabels[] = {
    {LabelStyle::Caption, {46, 60, 91, 10}, "Voice Category (Main)"},
    {LabelStyle::Caption, {162, 60, 89, 10}, "Voice Category (Sub)"},
    {LabelStyle::Caption, {290, 31, 30, 10}, "Rcv Ch"},
    {LabelStyle::Caption, {333, 31, 44, 10}, "Part Mode"},
    {LabelStyle::Caption, {390, 31, 106, 10}, "Same Note No. Key On Assign"},
    {LabelStyle::Caption, {445, 57, 68, 10}, "Param. with Voice"},
    {LabelStyle::Caption, {254, 88, 78, 10}, "Micro Tuning Scale"},
    {LabelStyle::Caption, {306, 111, 97, 10}, "Portamento Time Mode"},
    {LabelStyle::Caption, {134, 111, 123, 10}, "Pitch Bend Range"},
    {LabelStyle::Caption, {150, 190, 107, 10}, "Note Limit"},
    {LabelStyle::Caption, {134, 252, 123, 10}, "Velocity Limit"},
    {LabelStyle::Caption, {3, 114, 46, 10}, "Note Shift"},
    {LabelStyle::Caption, {73, 114, 31, 10}, "Detune"},
    {LabelStyle::Caption, {259, 114, 42, 10}, "Porta Sw"},
    {LabelStyle::Caption, {369, 157, 75, 10}, "Portamento Time"},
    {LabelStyle::Caption, {440, 114, 56, 10}, "Legato Slope"},
    {LabelStyle::Caption, {273, 168, 75, 10}, "Portamento Mode"},
    {LabelStyle::Caption, {56, 185, 89, 10}, "Velocity Sense Depth"},
    {LabelStyle::Caption, {70, 283, 94, 10}, "Velocity Sense Offset"},
    // The EQ knobs' captions over them, one size in columns about as wide
    // as the knobs stand apart (the tool tips carry the whole names).
    {LabelStyle::Caption, {274, 301, 73, 10}, "EQ Low Freq"},
    {LabelStyle::Caption, {347, 301, 66, 10}, "EQ Mid Freq"},
    {LabelStyle::Caption, {413, 301, 80, 10}, "EQ High Freq"},
    {LabelStyle::Caption, {274, 352, 73, 10}, "EQ Low Gain"},
    {LabelStyle::Caption, {347, 352, 66, 10}, "EQ Mid Gain"},
    {LabelStyle::Caption, {413, 352, 80, 10}, "EQ High Gain"},
    {LabelStyle::Caption, {347, 403, 66, 10}, "EQ Mid Q"},
    {LabelStyle::Caption, {2, 335, 73, 10}, "AEG Attack Time"},
    {LabelStyle::Caption, {54, 378, 68, 10}, "AEG Decay Time"},
    {LabelStyle::Caption, {112, 335, 77, 10}, "AEG Sustain Level"},
    {LabelStyle::Caption, {197, 335, 75, 10}, "AEG Release Time"},
    {LabelStyle::Caption, {2, 414, 73, 10}, "FEG Attack Time"},
    {LabelStyle::Caption, {54, 457, 68, 10}, "FEG Decay Time"},
    {LabelStyle::Caption, {112, 414, 77, 10}, "FEG Sustain Level"},
    {LabelStyle::Caption, {197, 414, 75, 10}, "FEG Release Time"},
    {LabelStyle::Caption, {313, 461, 104, 10}, "USB Audio Output Select"},
    {LabelStyle::Caption, {435, 464, 78, 10}, "Voice Element Pan"},
    {LabelStyle::Caption, {2, 476, 103, 10}, "Filter Cutoff Frequency"},
    {LabelStyle::Caption, {40, 519, 97, 10}, "Filter Resonance/Width"},
    {LabelStyle::Caption, {127, 476, 46, 10}, "FEG Depth"},
    {LabelStyle::Caption, {263, 494, 31, 10}, "Volume"},
    {LabelStyle::Caption, {319, 494, 42, 10}, "Dry Level"},
    {LabelStyle::Caption, {376, 494, 53, 10}, "Chorus Send"},
    {LabelStyle::Caption, {438, 494, 53, 10}, "Reverb Send"},
};

// The labels of srdn_bak_arp.png
constexpr PictureLabel BakArpLabels[] = {
    {LabelStyle::Caption, {107, 42, 20, 10}, "Hold"},
    {LabelStyle::Caption, {214, 31, 83, 10}, "Velocity Limit"},
    {LabelStyle::Caption, {338, 31, 83, 10}, "Note Limit"},
    {LabelStyle::Caption, {9, 45, 31, 10}, "Switch"},
    {LabelStyle::Caption, {12, 96, 29, 10}, "Tempo"},
    {LabelStyle::Caption, {412, 96, 87, 10}, "Output Octave Shift"},
    {LabelStyle::Caption, {87, 103, 60, 10}, "Change Timing"},
    {LabelStyle::Caption, {212, 103, 58, 10}, "Velocity Mode"},
    {LabelStyle::Caption, {345, 103, 39, 10}, "Key Mode"},
    {LabelStyle::Caption, {286, 162, 100, 10}, "ARP Common Switch"},
    {LabelStyle::Caption, {396, 162, 99, 10}, "Synchro Quantize Value"},
    {LabelStyle::Caption, {2, 165, 65, 10}, "Voice with ARP"},
    {LabelStyle::Caption, {173, 208, 29, 10}, "Select"},
    // The offsets of the selection whose tab is lit: their captions name no
    // selection.
    {LabelStyle::Caption, {0, 286, 72, 8}, "Velocity Rate Offset"},
    {LabelStyle::Caption, {50, 327, 85, 8}, "Gate Time Rate Offset"},
    {LabelStyle::Caption, {2, 376, 58, 10}, "Velocity Rate"},
    {LabelStyle::Caption, {73, 376, 64, 10}, "GateTime Rate"},
    {LabelStyle::Caption, {153, 376, 53, 10}, "Unit Multiply"},
    {LabelStyle::Caption, {291, 376, 79, 10}, "Quantize Strength"},
    {LabelStyle::Caption, {442, 376, 27, 10}, "Swing"},
    {LabelStyle::Caption, {244, 412, 63, 10}, "Quantize Value"},
    {LabelStyle::Caption, {203, 437, 110, 10}, "Accent Velocity Threshold"},
    {LabelStyle::Caption, {426, 437, 58, 10}, "Octave Range"},
    {LabelStyle::Caption, {78, 444, 56, 10}, "Trigger Mode"},
    {LabelStyle::Caption, {15, 447, 22, 10}, "Loop"},
    {LabelStyle::Caption, {315, 447, 96, 10}, "Accent Start Quantize"},
    {LabelStyle::Caption, {35, 476, 106, 10}, "Random SFX Velocity Offset"},
    {LabelStyle::Caption, {430, 483, 76, 10}, "MIDI Out Channel"},
    {LabelStyle::Caption, {2, 509, 53, 10}, "Random SFX"},
    {LabelStyle::Caption, {165, 486, 103, 10}, "Random SFX Key On Control"},
    {LabelStyle::Caption, {225, 509, 63, 10}, "ARP Note Mute"},
    {LabelStyle::Caption, {354, 486, 74, 10}, "MIDI Out Switch"},
};

// The labels of srdn_bak_controlset.png: what the part receives, then
// the controller sets (all a voice's page shows). A receive switch of the
// upper row has its caption over it, one of the lower row under it, in the
// controllers' short names where the columns are narrow (the tool tips
// carry the whole names), all in the one size the narrowest allow.
constexpr std::array<PictureLabel, 19> ReceiveLabels{{
    {LabelStyle::Heading, {2, 26, 140, 14}, "Receive Switch"},
    {LabelStyle::Caption, {2, 51, 75, 8}, "Program Change"},
    {LabelStyle::Caption, {90, 51, 61, 8}, "Pitch Bend"},
    {LabelStyle::Caption, {160, 51, 71, 8}, "Control Change"},
    {LabelStyle::Caption, {236, 51, 31, 8}, "Vol/Exp"},
    {LabelStyle::Caption, {268, 51, 45, 8}, "ModWheel"},
    {LabelStyle::Caption, {315, 51, 37, 8}, "FootCtrl1"},
    {LabelStyle::Caption, {353, 51, 38, 8}, "FootSw"},
    {LabelStyle::Caption, {392, 51, 37, 8}, "Assign 1"},
    {LabelStyle::Caption, {430, 51, 39, 8}, "A.Func 1"},
    {LabelStyle::Caption, {470, 51, 38, 8}, "Breath"},
    {LabelStyle::Caption, {2, 96, 75, 8}, "Bank Select"},
    {LabelStyle::Caption, {86, 96, 70, 8}, "Ch After Touch"},
    {LabelStyle::Caption, {236, 96, 37, 8}, "Pan"},
    {LabelStyle::Caption, {275, 96, 37, 8}, "Sustain"},
    {LabelStyle::Caption, {314, 96, 37, 8}, "FootCtrl2"},
    {LabelStyle::Caption, {353, 96, 37, 8}, "Ribbon"},
    {LabelStyle::Caption, {392, 96, 37, 8}, "Assign 2"},
    {LabelStyle::Caption, {431, 96, 37, 8}, "A.Func 2"},
}};
// A set's depth dial has its caption beside it, under its value; each
// depth graph with its fader has the set's name over it.
constexpr std::array<PictureLabel, 24> ControllerSetLabels{{
    {LabelStyle::Caption, {22, 119, 99, 10}, "Controller Set1 Source"},
    {LabelStyle::Caption, {112, 148, 103, 10}, "Controller Set1 Destination"},
    {LabelStyle::Caption, {22, 179, 99, 10}, "Controller Set2 Source"},
    {LabelStyle::Caption, {136, 179, 64, 10}, "Ctrl Set2 Dest"},
    {LabelStyle::Caption, {22, 210, 99, 10}, "Controller Set3 Source"},
    {LabelStyle::Caption, {136, 210, 64, 10}, "Ctrl Set3 Dest"},
    {LabelStyle::Caption, {22, 241, 99, 10}, "Controller Set4 Source"},
    {LabelStyle::Caption, {136, 241, 64, 10}, "Ctrl Set4 Dest"},
    {LabelStyle::Caption, {22, 272, 99, 10}, "Controller Set5 Source"},
    {LabelStyle::Caption, {136, 272, 64, 10}, "Ctrl Set5 Dest"},
    {LabelStyle::Caption, {22, 303, 99, 10}, "Controller Set6 Source"},
    {LabelStyle::Caption, {136, 303, 64, 10}, "Ctrl Set6 Dest"},
    {LabelStyle::Caption, {242, 145, 50, 10}, "Set1 Depth"},
    {LabelStyle::Caption, {242, 176, 50, 10}, "Set2 Depth"},
    {LabelStyle::Caption, {242, 207, 50, 10}, "Set3 Depth"},
    {LabelStyle::Caption, {242, 238, 50, 10}, "Set4 Depth"},
    {LabelStyle::Caption, {242, 269, 50, 10}, "Set5 Depth"},
    {LabelStyle::Caption, {242, 300, 50, 10}, "Set6 Depth"},
    {LabelStyle::Caption, {43, 320, 113, 10}, "Controller Set1"},
    {LabelStyle::Caption, {206, 320, 113, 10}, "Controller Set2"},
    {LabelStyle::Caption, {369, 320, 113, 10}, "Controller Set3"},
    {LabelStyle::Caption, {43, 423, 113, 10}, "Controller Set4"},
    {LabelStyle::Caption, {206, 423, 113, 10}, "Controller Set5"},
    {LabelStyle::Caption, {369, 423, 113, 10}, "Controller Set6"},
}};
// The part's page shows both groups: 19 receive labels followed by 24 controller set labels, 43 in
// all. The groups are kept as two arrays because the voice's page needs the second one alone.
// Their sizes are written out, so a label added or removed needs the number changed with it: one
// too many does not compile, while one too few compiles and leaves an empty label at the end.
constexpr auto BakControlsetLabels = joined(ReceiveLabels, ControllerSetLabels);

// The labels of srdn_bak_lfo.png
constexpr PictureLabel LfoWave{LabelStyle::Caption, {34, 32, 41, 10}, "LFO Wave"};
// LfoWave and LfoSpeed are named constants because two backgrounds use them, srdn_bak_lfo.png and
// srdn_bak_lfo_eq.png. Moving one here moves the caption on both pages, so the controls beneath
// have to move on both as well.
constexpr PictureLabel LfoSpeed{LabelStyle::Caption, {123, 36, 46, 10}, "LFO Speed"};
// Used by srdn_bak_lfo_eq.png only. The LFO page has a shorter "Fade In Time" of its own at x 294,
// so a change here does not reach it.
constexpr PictureLabel LfoFadeIn{LabelStyle::Caption, {298, 121, 76, 10}, "LFO Fade In Time"};
// The captions follow the spacing of the controls, so they should be moved as groups. The four
// times start 62 pixels apart, at 232, 294, 356 and 418, and the first three are 61 wide, which
// leaves one pixel between neighbours. The three set boxes are 31 pixels apart: the destinations
// stand at 207, 238 and 269, and each depth caption stands 27 pixels lower, at 234, 265 and 296.
constexpr PictureLabel BakLfoLabels[] = {
    LfoWave,
    LfoSpeed,
    {LabelStyle::Caption, {2, 120, 75, 10}, "LFO TEMPO SYNC"},
    // The four times over their dials and values, the elements' phase
    // offsets under them.
    {LabelStyle::Caption, {232, 122, 61, 9}, "Delay Time"},
    {LabelStyle::Caption, {294, 122, 61, 9}, "Fade In Time"},
    {LabelStyle::Caption, {356, 122, 61, 9}, "Hold Time"},
    {LabelStyle::Caption, {418, 122, 68, 9}, "Fade Out Time"},
    {LabelStyle::Caption, {293, 160, 208, 9}, "LFO Phase Offset (Elements 1-8)"},
    {LabelStyle::Caption, {108, 146, 76, 10}, "LFO Key On Reset"},
    {LabelStyle::Caption, {2, 150, 94, 10}, "LFO Random Speed Depth"},
    {LabelStyle::Caption, {194, 159, 46, 10}, "LFO Phase"},
    {LabelStyle::Caption, {115, 175, 61, 10}, "LFO Play Mode"},
    {LabelStyle::Caption, {100, 207, 92, 10}, "LFO Set1 Destination"},
    {LabelStyle::Caption, {100, 238, 92, 10}, "LFO Set2 Destination"},
    {LabelStyle::Caption, {100, 269, 92, 10}, "LFO Set3 Destination"},
    // Each box's depth beside its dial, under its value.
    {LabelStyle::Caption, {229, 234, 62, 9}, "LFO Set1 Depth"},
    {LabelStyle::Caption, {229, 265, 62, 9}, "LFO Set2 Depth"},
    {LabelStyle::Caption, {229, 296, 62, 9}, "LFO Set3 Depth"},
    {LabelStyle::Caption, {20, 332, 66, 10}, "User LFO Cycle"},
    {LabelStyle::Caption, {113, 332, 66, 10}, "User LFO Slope"},
    {LabelStyle::Caption, {208, 332, 61, 10}, "Template All 0"},
    {LabelStyle::Caption, {276, 332, 66, 10}, "Template All 63"},
    {LabelStyle::Caption, {363, 332, 82, 10}, "Template Sawdown"},
    {LabelStyle::Caption, {447, 332, 66, 10}, "Template Random"},
};

// The labels of srdn_bak_filter_scale.png
constexpr PictureLabel BakFilterScaleLabels[] = {
    {LabelStyle::Caption, {2, 139, 104, 10}, "Filter Cutoff Scale BP 1"},
    {LabelStyle::Caption, {41, 182, 104, 10}, "Filter Cutoff Scale BP 2"},
    {LabelStyle::Caption, {140, 139, 104, 10}, "Filter Cutoff Scale BP 3"},
    {LabelStyle::Caption, {165, 182, 104, 10}, "Filter Cutoff Scale BP 4"},
    {LabelStyle::Caption, {2, 206, 106, 10}, "Filter Cutoff Scale Offset 1"},
    {LabelStyle::Caption, {40, 249, 106, 10}, "Filter Cutoff Scale Offset 2"},
    {LabelStyle::Caption, {140, 206, 106, 10}, "Filter Cutoff Scale Offset 3"},
    {LabelStyle::Caption, {164, 249, 106, 10}, "Filter Cutoff Scale Offset 4"},
};

// The labels of srdn_bak_amp.png
constexpr PictureLabel BakAmpLabels[] = {
    {LabelStyle::Caption, {362, 27, 113, 10}, "Level Key Follow Sensitivity"},
    {LabelStyle::Caption, {2, 56, 60, 10}, "Element Level"},
    {LabelStyle::Caption, {78, 56, 107, 10}, "Level Velocity Sensitivity"},
    {LabelStyle::Caption, {110, 99, 91, 10}, "Level Sens Key Curve"},
    {LabelStyle::Caption, {234, 56, 91, 10}, "Level Velocity Offset"},
    {LabelStyle::Caption, {52, 123, 17, 10}, "Pan"},
    {LabelStyle::Caption, {79, 123, 87, 10}, "Alternate Pan Depth"},
    {LabelStyle::Caption, {169, 123, 78, 10}, "Random Pan Depth"},
    {LabelStyle::Caption, {209, 166, 75, 10}, "Scaling Pan Depth"},
    {LabelStyle::Caption, {362, 245, 113, 10}, "AEG Time Key Flw Sens"},
    {LabelStyle::Caption, {353, 354, 131, 10}, "AEG Time Key Flw Center Key"},
    {LabelStyle::Caption, {353, 380, 131, 10}, "AEG Time Key Flw Adjustment"},
    {LabelStyle::Caption, {57, 357, 73, 10}, "AEG Attack Time"},
    {LabelStyle::Caption, {140, 357, 73, 10}, "AEG Decay1 Time"},
    {LabelStyle::Caption, {181, 400, 73, 10}, "AEG Decay2 Time"},
    {LabelStyle::Caption, {242, 357, 75, 10}, "AEG Release Time"},
    {LabelStyle::Caption, {2, 424, 63, 10}, "AEG Init Level"},
    {LabelStyle::Caption, {78, 424, 75, 10}, "AEG Attack Level"},
    {LabelStyle::Caption, {118, 467, 75, 10}, "AEG Decay1 Level"},
    {LabelStyle::Caption, {180, 424, 75, 10}, "AEG Decay2 Level"},
    {LabelStyle::Caption, {6, 476, 109, 10}, "AEG Time Velocity Sensitivity"},
    {LabelStyle::Caption, {100, 512, 102, 10}, "AEG Time Velocity Segment"},
    {LabelStyle::Caption, {214, 486, 85, 10}, "Half Damper Switch"},
};

// The labels of srdn_bak_amp_scale.png
constexpr PictureLabel BakAmpScaleLabels[] = {
    {LabelStyle::Caption, {2, 139, 100, 10}, "Level Scaling Break Point 1"},
    {LabelStyle::Caption, {43, 182, 100, 10}, "Level Scaling Break Point 2"},
    {LabelStyle::Caption, {105, 139, 100, 10}, "Level Scaling Break Point 3"},
    {LabelStyle::Caption, {167, 182, 100, 10}, "Level Scaling Break Point 4"},
    {LabelStyle::Caption, {2, 206, 95, 10}, "Level Scaling Offset 1"},
    {LabelStyle::Caption, {46, 249, 95, 10}, "Level Scaling Offset 2"},
    {LabelStyle::Caption, {108, 206, 95, 10}, "Level Scaling Offset 3"},
    {LabelStyle::Caption, {170, 249, 95, 10}, "Level Scaling Offset 4"},
};

// The labels of srdn_bak_lfo_eq.png
constexpr PictureLabel BakLfoEqLabels[] = {
    LfoWave,
    LfoSpeed,
    {LabelStyle::Caption, {199, 121, 96, 10}, "LFO Key On Delay Time"},
    LfoFadeIn,
    {LabelStyle::Caption, {2, 126, 72, 10}, "LFO Key On Sync"},
    {LabelStyle::Caption, {2, 159, 69, 10}, "LFO PMod Depth"},
    {LabelStyle::Caption, {73, 159, 69, 10}, "LFO FMod Depth"},
    {LabelStyle::Caption, {112, 194, 69, 10}, "LFO AMod Depth"},
    {LabelStyle::Caption, {37, 250, 36, 10}, "EQ Type"},
    {LabelStyle::Caption, {274, 362, 73, 10}, "EQ Low Freq"},
    {LabelStyle::Caption, {413, 362, 80, 10}, "EQ High Freq"},
    {LabelStyle::Caption, {274, 413, 73, 10}, "EQ Low Gain"},
    {LabelStyle::Caption, {413, 413, 80, 10}, "EQ High Gain"},
    // The resonance (Q) knob shows only with the peaking EQ type; its caption
    // stands over its place as the others do.
    {LabelStyle::Caption, {274, 464, 73, 10}, "EQ Q"},
};

// The labels of srdn_bak_efc_elementall.png: one heading a column of
// knobs, short enough for the column (the knobs' tool tips carry the whole
// names). The switches' column is too narrow for more than "Sw" between the
// page's edge and the first row; the first row's two lists have theirs
// over them, set apart so that they read as two.
constexpr PictureLabel BakEfcElementallLabels[] = {
    {LabelStyle::Caption, {0, 48, 29, 10}, "Sw"},
    {LabelStyle::Caption, {51, 33, 63, 10}, "Tessel Control"},
    {LabelStyle::Caption, {132, 33, 97, 10}, "Element Group Number"},
    {LabelStyle::Column, {325, 44, 36, 11}, "Coarse"},
    {LabelStyle::Column, {362, 44, 36, 11}, "Fine"},
    {LabelStyle::Column, {398, 44, 36, 11}, "Cutoff"},
    {LabelStyle::Column, {434, 44, 36, 11}, "Pan"},
    {LabelStyle::Column, {472, 44, 36, 11}, "Level"},
};

// Each row of the All page names its velocity and note limits on the line
// of their values, between the low and the high one: rows 62 pixels apart
// from (30, 42), the values 41 pixels under a row's top.
constexpr int ElementRows = 8;
// Computes the limit captions from the row pitch instead of listing sixteen places by hand. Being
// constexpr, it can feed ElementallLabels, which is itself a compile-time constant. ElementRows
// sets both the array's size and the loop's end, so the two cannot drift apart.
constexpr std::array<PictureLabel, 2 * ElementRows> elementallLimitLabels()
{
    // The braces give all sixteen entries a defined value before the loop. None of these starting
    // values survives, since rows 0 to 7 write the indices 0 to 15 without a gap.
    std::array<PictureLabel, 2 * ElementRows> labels{};
    // Each pass fills one pair, so row 3 writes the entries 6 and 7.
    for (int row = 0; row < ElementRows; ++row) {
        // Row 0 gives 42 + 0 + 41 = 83, row 1 gives 145, and row 7 gives 42 + 434 + 41 = 517. With
        // a height of 10 the last captions end at 527, inside the background's 540 pixels. A ninth
        // row would start at 579, below the picture, so more rows need a smaller pitch or a taller
        // page.
        const int top = 42 + 62 * row + 41;
        // The even entries hold the velocity captions, which span x 92 to 147.
        labels[2 * row] = {LabelStyle::Caption, {92, top, 55, 10}, "Vel Limit"};
        // The odd entries hold the note captions. They span x 237 to 292, so 90 pixels stay free
        // between the two captions of a row for the values that stand there.
        labels[2 * row + 1] = {LabelStyle::Caption, {237, top, 55, 10}, "Note Limit"};
    }
    // A std::array can be returned by value where a plain array cannot, and its type carries the
    // count of sixteen on to the join below.
    return labels;
}
// std::to_array turns the plain array of headings into a std::array, so that both arguments of
// joined are of the same family and carry their lengths in their types. The 8 headings come first
// and the 16 limit captions after them, which makes 24 labels. A heading added to
// BakEfcElementallLabels is counted without further edits.
constexpr auto ElementallLabels = joined(std::to_array(BakEfcElementallLabels), elementallLimitLabels());

// The voice's pages show the part's but for the controls a voice has not.
constexpr auto BakVoiGeneralLabels = withPlace(withoutLabels(BakGeneralLabels,
                                                             {"Rcv Ch", "Param. with Voice", "Detune",
                                                              "Velocity Sense Depth", "Velocity Sense Offset",
                                                              "Note Limit", "Velocity Limit",
                                                              "FEG Sustain Level", "USB Audio Output Select",
                                                              "Voice Element Pan", "Dry Level"}),
                                               "FEG Release Time", {175, 414, 75, 10});
// A drum voice has no part mode, micro tuning, portamento, AEG sustain and
// release nor filter EG: its pages show no captions of them.
constexpr std::string_view DrumHiddenCaptions[] = {
    "Part Mode",         "Same Note No. Key On Assign", "Micro Tuning Scale", "Portamento Time Mode",
    "Porta Sw",          "Portamento Time",             "Legato Slope",       "Portamento Mode",
    "AEG Sustain Level", "AEG Release Time",            "FEG Attack Time",    "FEG Decay Time",
    "FEG Release Time",  "FEG Depth",
};
// The part's drum page starts from the 43 captions of BakGeneralLabels, loses the 14 in
// DrumHiddenCaptions and then "FEG Sustain Level", and so keeps 28. That last name is dropped
// separately because the shared list also serves the voice's drum page, whose base array has
// already lost it. Captions are picked out by their text, so a caption reworded in
// BakGeneralLabels has to be reworded in these lists too.
constexpr auto BakGeneralDrumLabels =
    withoutLabels(withoutLabels(BakGeneralLabels, DrumHiddenCaptions), {"FEG Sustain Level"});
// Starts from the voice's labels, not the part's, so the 11 captions a voice lacks are already
// gone: 43 - 11 = 32. Taking away the 14 drum names and "Note Shift" leaves 17. "Note Shift" is
// named here alone because the part's drum page still shows it. The moved "FEG Release Time" is
// among the 14, so its new place matters only to the normal voice page.
constexpr auto BakVoiGeneralDrumLabels =
    withoutLabels(withoutLabels(BakVoiGeneralLabels, DrumHiddenCaptions), {"Note Shift"});
// Four of the 32 arpeggio captions belong to the part's page only, which leaves 28 for the voice.
// The rest keep their places, so a caption moved in BakArpLabels moves on both pages.
constexpr auto BakVoiArpLabels =
    withoutLabels(BakArpLabels, {"ARP Common Switch", "Synchro Quantize Value", "Voice with ARP", "ARP Note Mute"});
// A name of its own for the voice's page, equal to the second half of BakControlsetLabels. The
// captions keep the places they have on the part's page, so the area above y 119, where the
// receive switches have theirs, carries no caption here.
constexpr auto BakVoiControlsetLabels = ControllerSetLabels;

// A row gives path, size of the whole image, number of images down and across, kind, colour, text
// and labels. Height must divide by the images down: 90 / 6 gives tabs 15 high, 336 / 16 cursors
// 21 high, 34 / 2 template buttons 17 high. Every row has one image across. The two-image switches
// agree with the nSubImages of 2 that buildControl sets. What the text means depends on the kind:
// tab names parted by bars, a shape, an arrow's direction. Backgrounds are 515 by 540, the size
// buildPageForm gives the page. The array's length is deduced, so rows can be added freely.
constexpr std::array rows{
    PictureRow{":/img/editor/srdn_bak_general.png", {515, 540}, 1, 1, K::Background, MixingBackground, "", BakGeneralLabels},
    PictureRow{":/img/editor/srdn_bak_voi_general.png", {515, 540}, 1, 1, K::Background, VoiceBackground, "", BakVoiGeneralLabels},
    PictureRow{":/img/editor/srdn_bak_general_drum.png", {515, 540}, 1, 1, K::Background, MixingBackground, "", BakGeneralDrumLabels},
    PictureRow{":/img/editor/srdn_bak_voi_general_drum.png", {515, 540}, 1, 1, K::Background, VoiceBackground, "", BakVoiGeneralDrumLabels},
    PictureRow{":/img/editor/srdn_bak_controlset.png", {515, 540}, 1, 1, K::Background, MixingBackground, "", BakControlsetLabels},
    PictureRow{":/img/editor/srdn_bak_voi_controlset.png", {515, 540}, 1, 1, K::Background, VoiceBackground, "", BakVoiControlsetLabels},
    PictureRow{":/img/editor/srdn_bak_lfo.png", {515, 540}, 1, 1, K::Background, MixingBackground, "", BakLfoLabels},
    PictureRow{":/img/editor/srdn_bak_lfo_graph.png", {465, 133}, 1, 1, K::Plate, 0xff181818},
    PictureRow{":/img/editor/srdn_bak_lfo_eq.png", {515, 540}, 1, 1, K::Background, VoiceBackground, "", BakLfoEqLabels},
    PictureRow{":/img/editor/srdn_bak_amp.png", {515, 540}, 1, 1, K::Background, VoiceBackground, "", BakAmpLabels},
    PictureRow{":/img/editor/srdn_bak_arp.png", {515, 540}, 1, 1, K::Background, MixingBackground, "", BakArpLabels},
    PictureRow{":/img/editor/srdn_bak_voi_arp.png", {515, 540}, 1, 1, K::Background, VoiceBackground, "", BakVoiArpLabels},
    PictureRow{":/img/editor/srdn_bak_filter_scale.png", {515, 540}, 1, 1, K::Background, MixingBackground, "", BakFilterScaleLabels},
    PictureRow{":/img/editor/srdn_bak_amp_scale.png", {515, 540}, 1, 1, K::Background, MixingBackground, "", BakAmpScaleLabels},
    PictureRow{":/img/editor/srdn_bak_efc_elementall.png", {515, 540}, 1, 1, K::Background, MixingBackground, "", ElementallLabels},
    // Six rows of the arpeggio tabs, row i lit while tab i is chosen.
    PictureRow{":/img/editor/srdn_bak_arp_tab.png", {352, 90}, 6, 1, K::TabRow, 0xffa83a3a,
               "ARP1|ARP2|ARP3|ARP4|ARP5|ARP6"},
    PictureRow{":/img/editor/srdn_bak_arp_select.png", {417, 11}, 1, 1, K::Highlight, 0xff7a3030},
    PictureRow{":/img/editor/srdn_bak_wav_select_s.png", {123, 11}, 1, 1, K::Highlight, 0xff7a3030},
    PictureRow{":/img/editor/srdn_txt_curve.png", {59, 155}, 5, 1, K::Curve, SwitchRed},
    PictureRow{":/img/editor/srdn_mkr_eq_2.png", {6, 24}, 2, 1, K::Marker, SwitchRed},
    PictureRow{":/img/editor/srdn_mkr_eq_3.png", {6, 36}, 3, 1, K::Marker, SwitchRed},
    PictureRow{":/img/editor/srdn_mkr_eq_5.png", {9, 45}, 5, 1, K::Marker, SwitchRed},
    PictureRow{":/img/editor/srdn_cur_crs_x.png", {21, 63}, 3, 1, K::Cursor, Pointer, "X"},
    PictureRow{":/img/editor/srdn_cur_crs_y.png", {21, 63}, 3, 1, K::Cursor, Pointer, "Y"},
    PictureRow{":/img/editor/srdn_cur_l_r.png", {21, 63}, 3, 1, K::Cursor, Pointer, "Left Right"},
    PictureRow{":/img/editor/srdn_cur_up_dow.png", {9, 63}, 3, 1, K::Cursor, Pointer, "Up Down"},
    PictureRow{":/img/editor/srdn_cur_crs_scale.png", {21, 336}, 16, 1, K::Cursor, Pointer, "X Y"},
    PictureRow{":/img/editor/srdn_psw_lfo_tmp_1.png", {32, 34}, 2, 1, K::WaveShape, SwitchRed, "all 0"},
    PictureRow{":/img/editor/srdn_psw_lfo_tmp_2.png", {32, 34}, 2, 1, K::WaveShape, SwitchRed, "all -64"},
    PictureRow{":/img/editor/srdn_psw_lfo_tmp_3.png", {32, 34}, 2, 1, K::WaveShape, SwitchRed, "all +63"},
    PictureRow{":/img/editor/srdn_psw_lfo_tmp_4.png", {32, 34}, 2, 1, K::WaveShape, SwitchRed, "saw up"},
    PictureRow{":/img/editor/srdn_psw_lfo_tmp_5.png", {32, 34}, 2, 1, K::WaveShape, SwitchRed, "saw down"},
    PictureRow{":/img/editor/srdn_psw_lfo_tmp_6.png", {32, 34}, 2, 1, K::WaveShape, SwitchRed, "odd step"},
    PictureRow{":/img/editor/srdn_psw_lfo_tmp_7.png", {32, 34}, 2, 1, K::WaveShape, SwitchRed, "even step"},
    PictureRow{":/img/editor/srdn_psw_lfo_tmp_8.png", {32, 34}, 2, 1, K::WaveShape, SwitchRed, "random"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_1.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "triangle"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_2.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "triangle+"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_3.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "saw up"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_4.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "saw down"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_5.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "squ1/4"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_6.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "squ1/3"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_7.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "square"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_8.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "squ2/3"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_9.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "squ3/4"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_10.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "trapezoid"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_11.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "S/H1"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_12.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "S/H2"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_user.png", {41, 38}, 2, 1, K::WaveShape, SwitchRed, "user"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_13.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "saw"},
    PictureRow{":/img/editor/srdn_nsw_lfo_wav_14.png", {19, 38}, 2, 1, K::WaveShape, SwitchRed, "triangle"},
    PictureRow{":/img/editor/srdn_nsw_efc_element.png", {9, 18}, 2, 1, K::Lamp, SwitchRed},
    // The element-out arrows: two halves of 11 by 7, off above on.
    PictureRow{":/img/editor/srdn_efc_arw_ore_off.png", {11, 14}, 2, 1, K::Arrow, 0xffe08020, "Down"},
    PictureRow{":/img/editor/srdn_efc_arw_gre_off.png", {11, 14}, 2, 1, K::Arrow, 0xff30c060, "Down"},
    PictureRow{":/img/editor/srdn_efc_arw_blu_off.png", {11, 14}, 2, 1, K::Arrow, 0xff3080ff, "Down"},
    PictureRow{":/img/editor/srdn_efc_arw_ore_on.png", {11, 14}, 2, 1, K::Arrow, 0xffff9a30, "Down"},
    PictureRow{":/img/editor/srdn_efc_arw_gre_on.png", {11, 14}, 2, 1, K::Arrow, 0xff40ff80, "Down"},
    PictureRow{":/img/editor/srdn_efc_arw_blu_on.png", {11, 14}, 2, 1, K::Arrow, 0xff4aa0ff, "Down"},
};

} // namespace

// The entry point for the page forms. buildControl calls it at once for buttons, while frames and
// picture elements call it from their paint closures, so it has to accept the same path more than
// once. The path must be spelled as in the table, with the leading ":/img/editor/", because the
// table is all that is passed along with it.
QPixmap picture(const QString& path)
{
    // The call is qualified because the plain name would find the one-argument function around it,
    // which hides the picture maker's function of the same name. This wrapper adds only the table,
    // so callers need not know which table their picture belongs to.
    return Pictures_vst_kelta_keltb::picture(path, rows);
}

// Gives other code the same rows that picture draws from, for uses that need the whole list and
// not one image. A row added to the table shows up here without further edits.
Pictures_vst_kelta_keltb::PictureTable pictureRows()
{
    // The array is converted to PictureTable on return, so callers do not depend on its deduced
    // length. It is a constant at namespace scope and lives as long as the program, so a reference
    // to its rows does not go stale.
    return rows;
}

} // namespace PartCommon_vst_kelta_keltb::PagePictures
