/*
 * Holds the page's layout as a table, one row per control with its preset, place and parameter
 * addresses, and hands it out through spec() with the page's name and background picture. After
 * the form is built from it, setUpGraphs gives the LFO graph and the EQ curve the settings that a
 * row doesn't carry. The two halves meet through the control names, which ElementLFOEQ also uses
 * to find its widgets, so a renamed row must be followed in all three places.
 */
#include "addons/maineditor/element/lfoamplitude/ElementLFOEQForm.h"

#include "addons/maineditor/partcommon/PagePictures.h"

#include "widgets/eqcurves/C2BandEqCurve.h"
#include "widgets/graphs/CCommonLFO.h"

#include <array>

namespace ElementPages_vst_kelta_keltb::ElementLFOEQForm {

namespace {

using PartCommon_vst_kelta_keltb::PageFormRow;
using PartCommon_vst_kelta_keltb::PageFormSpec;
using PartCommon_vst_kelta_keltb::UndoNoFocus;
using P = PartCommon_vst_kelta_keltb::Preset;

// Joins string literals at compile time, so the argument must be a literal:
// LFOEQ_PARAM("kLfoWave") gives "FCkVoiceElementParam8/kLfoWave". A control with several addresses
// writes the separating semicolon inside each name but the last, as the LFO graph does with
// "kLfoKeyOnDelayTime;" followed by "kLfoFadeInTime".
#define LFOEQ_PARAM(name) "FCkVoiceElementParam8/" name

// Used for the LFO graph's handles, text and both of its line settings, so a change here recolours
// them together.
const QColor LfoEqRed(255, 102, 102, 255);

// A row's place is relative to its parent, or to the page when it names none: lfoButton2 at x 22
// in the group at x 17 lands at x 39 on the page, as LFOFrame starts at 0. A parent's row stands
// before those of its children. Controls that share an address edit the same parameter: a dial and
// its text, or the three wave buttons and the lfoWave popup. The buttons tell themselves apart by
// onValue, 0 to 2.
const std::array lfoEqRows{
    PageFormRow{.preset = P::BgFrame, .name = "LFOFrame", .geometry = {0, 0, 515, 230}},
    PageFormRow{.preset = P::LfoGraph,
                .name = "lfoGraph",
                .parent = "LFOFrame",
                .geometry = {207, 39, 301, 80},
                .address = LFOEQ_PARAM("kLfoKeyOnDelayTime;") LFOEQ_PARAM("kLfoFadeInTime")},
    PageFormRow{.preset = P::BareFrame,
                .name = "lfoWaveButtonGroup",
                .parent = "LFOFrame",
                .geometry = {17, 73, 92, 19}},
    PageFormRow{.preset = P::WaveButton,
                .name = "lfoButton1",
                .parent = "lfoWaveButtonGroup",
                .geometry = {0, 0, 19, 19},
                .address = LFOEQ_PARAM("kLfoWave"),
                .onValue = 0,
                .picture = ":/img/editor/srdn_nsw_lfo_wav_13.png"},
    PageFormRow{.preset = P::WaveButton,
                .name = "lfoButton2",
                .parent = "lfoWaveButtonGroup",
                .geometry = {22, 0, 19, 19},
                .address = LFOEQ_PARAM("kLfoWave"),
                .onValue = 1,
                .picture = ":/img/editor/srdn_nsw_lfo_wav_14.png"},
    PageFormRow{.preset = P::WaveButton,
                .name = "lfoButton3",
                .parent = "lfoWaveButtonGroup",
                .geometry = {44, 0, 19, 19},
                .address = LFOEQ_PARAM("kLfoWave"),
                .onValue = 2,
                .picture = ":/img/editor/srdn_nsw_lfo_wav_7.png"},
    PageFormRow{.preset = P::SwitchL,
                .name = "lfoSync",
                .parent = "LFOFrame",
                .geometry = {11, 137, 28, 11},
                .address = LFOEQ_PARAM("kLfoKeyOnSync"),
                .options = UndoNoFocus},
    PageFormRow{.preset = P::DialSLeft,
                .name = "lfoPMod",
                .parent = "LFOFrame",
                .geometry = {11, 170, 23, 23},
                .address = LFOEQ_PARAM("kLfoPmodDepth")},
    PageFormRow{.preset = P::ValueText,
                .name = "textPMod",
                .parent = "LFOFrame",
                .geometry = {32, 170, 34, 10},
                .address = LFOEQ_PARAM("kLfoPmodDepth"),
                .format = "%.0f"},
    PageFormRow{.preset = P::DialSLeft,
                .name = "lfoFMod",
                .parent = "LFOFrame",
                .geometry = {73, 170, 23, 23},
                .address = LFOEQ_PARAM("kLfoFmodDepth")},
    PageFormRow{.preset = P::ValueText,
                .name = "textFMod",
                .parent = "LFOFrame",
                .geometry = {94, 170, 34, 10},
                .address = LFOEQ_PARAM("kLfoFmodDepth"),
                .format = "%.0f"},
    PageFormRow{.preset = P::DialSLeft,
                .name = "lfoAMod",
                .parent = "LFOFrame",
                .geometry = {135, 170, 23, 23},
                .address = LFOEQ_PARAM("kLfoAmodDepth")},
    PageFormRow{.preset = P::ValueText,
                .name = "textAMod",
                .parent = "LFOFrame",
                .geometry = {156, 170, 34, 10},
                .address = LFOEQ_PARAM("kLfoAmodDepth"),
                .format = "%.0f"},
    PageFormRow{.preset = P::DialSLeft,
                .name = "lfoDelay",
                .parent = "LFOFrame",
                .geometry = {236, 132, 23, 23},
                .address = LFOEQ_PARAM("kLfoKeyOnDelayTime")},
    PageFormRow{.preset = P::ValueText,
                .name = "textLfoDelay",
                .parent = "LFOFrame",
                .geometry = {257, 132, 34, 10},
                .address = LFOEQ_PARAM("kLfoKeyOnDelayTime"),
                .format = "%.0f"},
    PageFormRow{.preset = P::DialSLeft,
                .name = "lfoFadein",
                .parent = "LFOFrame",
                .geometry = {298, 132, 23, 23},
                .address = LFOEQ_PARAM("kLfoFadeInTime")},
    PageFormRow{.preset = P::ValueText,
                .name = "textFadein",
                .parent = "LFOFrame",
                .geometry = {319, 132, 34, 10},
                .address = LFOEQ_PARAM("kLfoFadeInTime"),
                .format = "%.0f"},
    PageFormRow{.preset = P::DialSLeft,
                .name = "lfoSpeed",
                .parent = "LFOFrame",
                .geometry = {135, 47, 23, 23},
                .address = LFOEQ_PARAM("kLfoSpeed")},
    PageFormRow{.preset = P::ValueText,
                .name = "textLFOSpeed",
                .parent = "LFOFrame",
                .geometry = {156, 47, 34, 10},
                .address = LFOEQ_PARAM("kLfoSpeed"),
                .format = "%.0f"},
    PageFormRow{.preset = P::PopupM5,
                .name = "lfoWave",
                .parent = "LFOFrame",
                .geometry = {8, 43, 94, 17},
                .address = LFOEQ_PARAM("kLfoWave")},
    PageFormRow{.preset = P::PopupM,
                .name = "eqType",
                .geometry = {8, 261, 94, 17},
                .address = LFOEQ_PARAM("kEqType")},
    PageFormRow{.preset = P::TwoBandEq,
                .name = "band2Equalizer",
                .geometry = {267, 256, 242, 103},
                .address = LFOEQ_PARAM("kEqResonance;") LFOEQ_PARAM("kEq1Frequency;") LFOEQ_PARAM("kEq1Gain;")
                    LFOEQ_PARAM("kEq2Frequency;") LFOEQ_PARAM("kEq2Gain")},
    PageFormRow{.preset = P::DialLLeft,
                .name = "lowFreq",
                .geometry = {294, 373, 31, 31},
                .address = LFOEQ_PARAM("kEq1Frequency")},
    PageFormRow{.preset = P::ValueTextK,
                .name = "textLowFreq",
                .geometry = {323, 374, 39, 10},
                .address = LFOEQ_PARAM("kEq1Frequency"),
                .format = "%g",
                .replaceBefore = "Hz$"},
    PageFormRow{.preset = P::DialLCentre,
                .name = "lowGain",
                .geometry = {294, 424, 31, 31},
                .address = LFOEQ_PARAM("kEq1Gain")},
    PageFormRow{.preset = P::ValueText,
                .name = "textLowGain",
                .geometry = {323, 425, 39, 10},
                .address = LFOEQ_PARAM("kEq1Gain"),
                .format = "%.2f",
                .replaceBefore = "dB$"},
    PageFormRow{.preset = P::DialLLeft,
                .name = "resonance",
                .geometry = {294, 475, 31, 31},
                .address = LFOEQ_PARAM("kEqResonance")},
    PageFormRow{.preset = P::ValueText,
                .name = "textResonance",
                .geometry = {323, 476, 39, 10},
                .address = LFOEQ_PARAM("kEqResonance"),
                .format = "%.1f"},
    PageFormRow{.preset = P::DialLLeft,
                .name = "highFreq",
                .geometry = {436, 373, 31, 31},
                .address = LFOEQ_PARAM("kEq2Frequency")},
    PageFormRow{.preset = P::ValueTextK,
                .name = "textHighFreq",
                .geometry = {465, 374, 39, 10},
                .address = LFOEQ_PARAM("kEq2Frequency"),
                .format = "%g",
                .replaceBefore = "Hz$"},
    PageFormRow{.preset = P::DialLCentre,
                .name = "highGain",
                .geometry = {436, 424, 31, 31},
                .address = LFOEQ_PARAM("kEq2Gain")},
    PageFormRow{.preset = P::ValueText,
                .name = "textHighGain",
                .geometry = {465, 425, 39, 10},
                .address = LFOEQ_PARAM("kEq2Gain"),
                .format = "%.2f",
                .replaceBefore = "dB$"},
};

#undef LFOEQ_PARAM

// Wraps a plain literal for the picture lookup, so paths must stay within Latin-1.
QPixmap lfoEqPicture(const char* path)
{
    return PartCommon_vst_kelta_keltb::PagePictures::picture(QLatin1String(path));
}

} // namespace

// The form is made on the first call and lives until the program ends, so a caller may keep the
// reference.
const PageFormSpec& spec()
{
    static const PageFormSpec formSpec{"ElementLFOEQ", ":/img/editor/srdn_bak_lfo_eq.png", lfoEqRows};
    return formSpec;
}

// Needs a page already built from spec(), as both widgets are found by name. Many settings go
// through setProperty with a text name: for a name the widget doesn't declare, Qt just stores a
// dynamic property and returns false, which is not checked here. A misspelt name therefore fails
// silently, with no compile error.
void setUpGraphs(QWidget* page)
{
    auto* graph = PartCommon_vst_kelta_keltb::formControl<CCommonLFO_vst_kelta_keltb>(page, "lfoGraph");
    // The origin and width repeat the lfoGraph row, which stands at (207, 39) in LFOFrame and is
    // 301 wide, but the height is 77 against the row's 80. These numbers don't follow the table,
    // so moving or resizing the graph there means changing them here as well.
    graph->setGraphRect(QRect(207, 39, 301, 77));
    // Two handles match the row's two addresses, delay and fade-in, and the handle numbers 0 and 1
    // that ElementLFOEQ spotlights.
    graph->setHandleCount(CCommonLFO_vst_kelta_keltb::k2Handle);
    graph->setProperty("isShowHideHandle", false);
    graph->setProperty("isAntialiasing", true);
    graph->setUndoEnable(true);
    graph->setProperty("handleColor", LfoEqRed);
    graph->setProperty("lineColor", LfoEqRed);
    graph->setProperty("textColor", LfoEqRed);
    graph->setLfoLineColor(LfoEqRed);
    graph->setProperty("lrCursorPixmap", lfoEqPicture(":/img/editor/srdn_cur_l_r.png"));
    graph->setProperty("lrCursorPixmapCount", 3);
    // The graph takes the keyboard focus on a click but is skipped by the Tab key.
    graph->setFocusPolicy(Qt::ClickFocus);

    auto* curve =
        PartCommon_vst_kelta_keltb::formControl<C2BandEqCurve_vst_kelta_keltb>(page, "band2Equalizer");
    curve->setProperty("handleImage", lfoEqPicture(":/img/editor/srdn_mkr_eq_2.png"));
    curve->setProperty("nHandleImages", 2);
    // Each cursor picture is set together with its own count, 3 for four of the five cursors on
    // the two graphs and 16 for crossCursorPixmap, so a picture and its count belong together when
    // one is replaced.
    curve->setProperty("crossLrCursorPixmap", lfoEqPicture(":/img/editor/srdn_cur_crs_x.png"));
    curve->setProperty("crossLrCursorPixmapCount", 3);
    curve->setProperty("crossUpDownCursorPixmap", lfoEqPicture(":/img/editor/srdn_cur_crs_y.png"));
    curve->setProperty("crossUpDownCursorPixmapCount", 3);
    curve->setProperty("upDownCursorPixmap", lfoEqPicture(":/img/editor/srdn_cur_up_dow.png"));
    curve->setProperty("upDownCursorPixmapCount", 3);
    curve->setProperty("crossCursorPixmap", lfoEqPicture(":/img/editor/srdn_cur_crs_scale.png"));
    curve->setProperty("crossCursorPixmapCount", 16);
    // Two bands agree with the row's addresses, a frequency and a gain for each band beside the
    // one resonance, and with the page's band markers for handles 0 and 1.
    curve->setProperty("bandCount", 2);
    // The two gain ranges are both centred on 0 and stand two to one: the end 64 here pairs with
    // 32 in the real range, and -64 with -32.
    curve->setProperty("gainMin", -64);
    curve->setProperty("gainMax", 64);
    curve->setProperty("realgainMin", -32);
    curve->setProperty("realgainMax", 32);
    // This rectangle lies inside the 242 by 103 widget of the table: 18 + 210 leaves 14 pixels at
    // the right, and 10 + 79 leaves 14 at the bottom. A new widget size in the row doesn't change
    // it.
    curve->setProperty("graphArea", QRect(18, 10, 210, 79));
    curve->setProperty("ratioValue", 0.9);
}

} // namespace ElementPages_vst_kelta_keltb::ElementLFOEQForm
