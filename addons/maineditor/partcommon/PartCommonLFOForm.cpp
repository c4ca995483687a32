/*
 * Builds the table of rows from which the page's form is made, and sets on two finished controls
 * what the rows don't carry. The first call of spec() constructs one LFORows, whose constructor
 * lists the widgets with parent, geometry and parameter address; later calls return the same spec.
 * Rows hold plain C string pointers, so generated names and addresses are kept in a store that
 * lives as long as the rows. setUpGraphAndSteps finds its two controls by the names given in the
 * rows, so it must run after the form has created them.
 */
#include "addons/maineditor/partcommon/PartCommonLFOForm.h"

#include "addons/maineditor/partcommon/PagePictures.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/graphs/CCommonLFO.h"
#include "widgets/pluralsliders/CPluralSliders.h"
#include "widgets/popups/CVPopup.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

namespace PartCommon_vst_kelta_keltb::PartCommonLFOForm {

namespace {

// The elements of a normal voice.
constexpr int ElementsPerVoice = 8;

using P = Preset;

const QColor LfoRed(255, 102, 102, 255);

// Geometry is relative to radioGroup, not to the page: the rightmost button ends at 132 + 41 =
// 173, inside the group's width of 176.
struct WaveButton {
    const char* name;
    QRect geometry;
};
// The order is part of the data: a button's index is the value it stands for in kLfoWave, so
// triRadio is 0 and userRadio is 12. Inserting or moving an entry shifts the values and the
// picture numbers of those after it.
constexpr std::array waveButtons{
    WaveButton{"triRadio", {0, 0, 19, 19}},     WaveButton{"triPlusRadio", {22, 0, 19, 19}},
    WaveButton{"sawupRadio", {44, 0, 19, 19}},  WaveButton{"sawdownRadio", {66, 0, 19, 19}},
    WaveButton{"squ14Radio", {88, 0, 19, 19}},  WaveButton{"squ132Radio", {110, 0, 19, 19}},
    WaveButton{"squRadio", {132, 0, 19, 19}},   WaveButton{"squ23Radio", {154, 0, 19, 19}},
    WaveButton{"squ34Radio", {0, 22, 19, 19}},  WaveButton{"trpzdRadio", {22, 22, 19, 19}},
    WaveButton{"sh1Radio", {44, 22, 19, 19}},   WaveButton{"sh2Radio", {66, 22, 19, 19}},
    WaveButton{"userRadio", {132, 22, 41, 19}},
};

// The image number is stored rather than taken from the index, since the order on screen differs
// from the order here: templateEvenstep stands at 398, left of templateOddstep at 433.
struct TemplateButton {
    const char* name;
    int x;
    int image;
};
constexpr std::array templateButtons{
    TemplateButton{"templateAll0", 223, 1},     TemplateButton{"templateAllMinus64", 258, 2},
    TemplateButton{"templateAll63", 293, 3},    TemplateButton{"templateSawup", 328, 4},
    TemplateButton{"templateSawdown", 363, 5},  TemplateButton{"templateOddstep", 433, 6},
    TemplateButton{"templateEvenstep", 398, 7}, TemplateButton{"templateRandom", 468, 8},
};

// One entry yields a dial, a value text 21 to its right and one address of the graph, all three on
// the same parameter.
struct TimeControl {
    const char* dial;
    const char* text;
    int x;
    const char* parameter;
};
// The order also fixes the order of the addresses in the graph's list: delay, fade-in, hold,
// fade-out.
constexpr std::array timeControls{
    TimeControl{"lfoDelay", "textDelay", 236, "kLfoDelayTime"},
    TimeControl{"lfoFadein", "textFadein", 298, "kLfoFadeInTime"},
    TimeControl{"lfoHold", "textHold", 360, "kLfoHoldTime"},
    TimeControl{"lfoFadeout", "textFadeout", 422, "kLfoFadeOutTime"},
};

// Prefix of the addresses of parameters the whole voice shares; kLfoSpeed becomes
// "FEkVoiceCommonParam8/kLfoSpeed".
constexpr const char* Common = "FEkVoiceCommonParam8/";

// Collects the rows together with the strings they point to. A row is valid only while its LFORows
// exists, which is why spec() keeps the object in a static.
class LFORows {
public:
    // Parents are listed before their children: the page frame first, radioGroup before the wave
    // buttons, and the box frames before addBoxElements fills them.
    LFORows()
    {
        add({.preset = P::SectionFrame, .name = "partCommonLFODrum", .geometry = {0, 0, 515, 540}});
        knob("lfoSpeed", "textLFOSpeed", {135, 47}, "kLfoSpeed");
        knob("randomSpeed", "textRandomSpeed", {11, 161}, "kLfoRandomSpeedDepth");
        child({.preset = P::PopupM, .name = "tempoSpeed", .geometry = {99, 128, 94, 17}, .address = common("kLfoTempoSpeed")});
        child({.preset = P::PopupM5, .name = "keyReset", .geometry = {99, 157, 94, 17}, .address = common("kLfoKeyOnReset")});
        child({.preset = P::PopupM5, .name = "playMode", .geometry = {99, 186, 94, 17}, .address = common("kLfoPlayMode")});
        // The popup and the thirteen wave buttons further down share the address of kLfoWave, so
        // they are two controls of one parameter.
        child({.preset = P::PopupM, .name = "lfoWave", .geometry = {8, 43, 94, 17}, .address = common("kLfoWave")});
        child({.preset = P::SectionFrame, .name = "radioGroup", .geometry = {17, 73, 176, 41}});
        child({.preset = P::SwitchL, .name = "lfoSync", .geometry = {10, 131, 28, 11}, .address = common("kLfoTempoSync"),
               .options = UndoNoFocus});
        // The graph is bound to four parameters through one string, with ";" between the addresses
        // and none at either end.
        std::string graphList;
        for (const TimeControl& time : timeControls)
            graphList += (graphList.empty() ? "" : ";") + std::string(Common) + time.parameter;
        child({.preset = P::LfoGraph, .name = "lfoGraph", .geometry = {207, 39, 301, 77}, .address = text(graphList)});
        for (const TimeControl& time : timeControls) {
            child({.preset = P::DialSLeft, .name = time.dial, .geometry = {time.x, 132, 23, 23},
                   .address = common(time.parameter)});
            // The hold time is shown as the memory API gives it and is not edited.
            const bool hold = std::string(time.text) == "textHold";
            child({.preset = hold ? P::HoldText : P::ValueText, .name = time.text, .geometry = {time.x + 21, 132, 34, 10},
                   .address = common(time.parameter), .format = hold ? nullptr : "%.0f"});
        }
        knob("lfoPhase", "textPhase", {206, 170}, "kLfoPhase");
        // Widget names count elements from 1 and addresses from 0, so textPhaseOffset1 is bound to
        // element 0. The pitch of 26 is that of the depth ratios in the box frames, which also
        // start at 293, so the columns line up.
        for (int element = 0; element < ElementsPerVoice; ++element)
            child({.preset = P::ValueText, .name = numbered("textPhaseOffset", element + 1),
                   .geometry = {293 + 26 * element, 170, 27, 10},
                   .address = elementAddress(element, "kCommonLfoPhaseOffset"), .format = "%.0f"});
        for (int box = 1; box <= BoxCount; ++box) {
            // Boxes are 31 apart: y is 222, 253 and 284. The popup sits 4 higher and the element
            // frame 10 higher, which the separate loop for the frames repeats as 212 + 31 * (box -
            // 1).
            const int y = 222 + 31 * (box - 1);
            const std::string stem = "kLfoBox" + std::to_string(box);
            child({.preset = P::DialSLeft, .name = numbered("lfoBox", box, "Depth"), .geometry = {206, y, 23, 23},
                   .address = common(stem + "Depth")});
            child({.preset = P::ValueText, .name = numbered("textBox", box, "Depth"), .geometry = {227, y, 34, 10},
                   .address = common(stem + "Depth"), .format = "%.0f"});
            child({.preset = P::PopupM, .name = numbered("lfoBox", box, "Destination"), .geometry = {99, y - 4, 94, 17},
                   .address = common(stem + "Destination")});
        }
        for (int box = 1; box <= BoxCount; ++box)
            child({.preset = P::SectionFrame, .name = numbered("frameLFO", box, "ElementSwMod"),
                   .geometry = {293, 212 + 31 * (box - 1), 208, 25}});
        for (const TemplateButton& button : templateButtons)
            child({.preset = P::TemplateButton, .name = button.name, .geometry = {button.x, 343, 32, 17},
                   .picture = text(":/img/editor/srdn_psw_lfo_tmp_" + std::to_string(button.image) + ".png")});
        child({.preset = P::PopupSM, .name = "lfoTotalStep", .geometry = {17, 343, 72, 17},
               .address = common("kUserWaveTotalStep")});
        child({.preset = P::PopupM, .name = "lfoSlope", .geometry = {99, 343, 94, 17}, .address = common("kUserWaveSlope")});
        // Sixteen addresses in step order, one for each slider of the step editor; the count must
        // stay that of setSliderCount below.
        std::string steps;
        for (int step = 1; step <= StepCount; ++step)
            steps += (step > 1 ? ";" : "") + std::string(Common) + "kUserWaveStepValue" + std::to_string(step);
        child({.preset = P::StepEditor, .name = "userLfo", .geometry = {34, 368, 465, 133}, .address = text(steps)});
        for (int step = 1; step <= StepCount; ++step)
            child({.preset = P::ValueText, .name = numbered("textUserLFO", step), .geometry = {35 + 29 * (step - 1), 510, 27, 10},
                   .address = common("kUserWaveStepValue" + std::to_string(step)), .format = "%.0f"});
        // The index serves as the button's value and, plus one, as its picture number: index 0
        // uses picture 1. Index 12, the user wave, has a picture with a word in place of the
        // number.
        for (std::size_t wave = 0; wave < waveButtons.size(); ++wave)
            add({.preset = P::WaveButton, .name = waveButtons[wave].name, .parent = "radioGroup",
                 .geometry = waveButtons[wave].geometry, .address = common("kLfoWave"), .onValue = int(wave),
                 .picture = text(":/img/editor/srdn_nsw_lfo_wav_" +
                                 (wave == 12 ? std::string("user") : std::to_string(wave + 1)) + ".png")});
        for (int box = 1; box <= BoxCount; ++box)
            addBoxElements(box);
    }

    std::vector<PageFormRow> rows;

private:
    // Stores the string and returns a pointer to its characters. The pointer stays good while more
    // strings are added, because appending to a deque doesn't move its elements; in a vector,
    // growth would move short strings and leave earlier rows dangling.
    const char* text(std::string value) { return m_texts.emplace_back(std::move(value)).c_str(); }
    const char* common(const std::string& parameter) { return text(Common + parameter); }
    // Element counts from 0. The fixed "0" before it makes a two-digit number for one digit only,
    // which the indices 0 to 7 keep to: element 2 gives "FE02kVoiceElementParam8/".
    const char* elementAddress(int element, const std::string& parameter)
    {
        return text("FE0" + std::to_string(element) + "kVoiceElementParam8/" + parameter);
    }
    // Puts the number between stem and tail: "lfoBox", 2 and "Depth" give "lfoBox2Depth".
    const char* numbered(const char* stem, int number, const char* tail = "")
    {
        return text(stem + std::to_string(number) + tail);
    }
    void add(const PageFormRow& row) { rows.push_back(row); }
    // Takes the row by value so that it can set the parent; a parent given by the caller is
    // overwritten. Rows inside another frame go through add instead.
    void child(PageFormRow row)
    {
        row.parent = "partCommonLFODrum";
        rows.push_back(row);
    }
    // The dial and its text share one address. The text starts 21 to the right of a dial 23 wide,
    // so the two boxes overlap by 2.
    void knob(const char* dial, const char* valueText, QPoint at, const char* parameter)
    {
        child({.preset = P::DialSLeft, .name = dial, .geometry = {at, QSize(23, 23)}, .address = common(parameter)});
        child({.preset = P::ValueText, .name = valueText, .geometry = {at + QPoint(21, 0), QSize(34, 10)},
               .address = common(parameter), .format = "%.0f"});
    }
    // Coordinates here are relative to the box's frame. Its name is built again and must spell
    // exactly what the constructor gave the frame row.
    void addBoxElements(int box)
    {
        const char* frame = numbered("frameLFO", box, "ElementSwMod");
        const std::string boxSwitch = "kLfoBox" + std::to_string(box) + "Sw";
        // One control takes the switches of all eight elements, so their addresses are joined in
        // element order, from "FE00kVoiceElementParam8/kLfoBox1Sw" on for box 1.
        std::string switches;
        for (int element = 0; element < ElementsPerVoice; ++element)
            switches += (element > 0 ? ";" : "") + std::string(elementAddress(element, boxSwitch));
        add({.preset = P::ElementSwitchRow, .name = numbered("lfoBox", box, "SwGroupButtons"), .parent = frame,
             .geometry = {0, 0, 208, 15}, .address = text(switches)});
        const std::string ratio = "kCommonLfoBox" + std::to_string(box) + "DepthRatio";
        for (int element = 0; element < ElementsPerVoice; ++element)
            add({.preset = P::ValueText,
                 .name = text("textLfoBox" + std::to_string(box) + "DepthRatio" + std::to_string(element + 1)),
                 .parent = frame, .geometry = {26 * element, 16, 27, 10}, .address = elementAddress(element, ratio),
                 .format = "%.0f"});
    }

    // Owns the characters behind the generated pointers in rows; removing or changing an entry
    // would break the row that uses it.
    std::deque<std::string> m_texts;
};

QPixmap lfoPicture(const char* path)
{
    return PagePictures::picture(QLatin1String(path));
}

} // namespace

const PageFormSpec& spec()
{
    // The strings are constructed before the spec and, as statics end in reverse order, outlive
    // it.
    static const LFORows rows;
    static const PageFormSpec formSpec{"PartCommonLFO", ":/img/editor/srdn_bak_lfo.png", rows.rows};
    return formSpec;
}

// Expects the finished page, with lfoGraph and userLfo in it.
void setUpGraphAndSteps(QWidget* page)
{
    auto* graph = pageControl<CCommonLFO_vst_kelta_keltb>(page, "lfoGraph");
    // Four handles, one for each of the four time parameters in the graph's address list.
    graph->setHandleCount(CCommonLFO_vst_kelta_keltb::k4Handle);
    // Properties are set by name at run time: Qt accepts an unknown name as a new dynamic
    // property, so a misspelling compiles and has no visible effect.
    graph->setProperty("isShowHideHandle", false);
    graph->setUndoEnable(true);
    graph->setProperty("isAntialiasing", true);
    graph->setFocusPolicy(Qt::ClickFocus);
    graph->setProperty("handleColor", LfoRed);
    graph->setProperty("lineColor", LfoRed);
    graph->setProperty("textColor", LfoRed);
    graph->setLfoLineColor(LfoRed);
    graph->setProperty("lrCursorPixmap", lfoPicture(":/img/editor/srdn_cur_l_r.png"));
    graph->setProperty("lrCursorPixmapCount", 3);

    auto* steps = pageControl<CPluralSliders_vst_kelta_keltb>(page, "userLfo");
    steps->setSliderCount(StepCount);
    // Read as a gap, 18 plus the slider width of 11 gives 29, the pitch of the value texts below.
    // The first slider's centre, 34 + 9 + 5.5 = 48.5, is also that of the first text, 35 + 13.5;
    // change these numbers together.
    steps->setSliderInterval(18);
    steps->setStartSliderPoint(QPoint(9, 0));
    steps->setSliderRect(QRect(0, 0, 11, 133));
    steps->setSliderRange(QRect(0, 4, 11, 127));
    steps->setKnobSlider(QRect(0, 0, 11, 7));
    steps->setMinValue(0);
    steps->setMaxValue(127);
    steps->setFlipValues(true);
    steps->setUndoEnable(true);
    steps->setFocusPolicy(Qt::ClickFocus);
    steps->setSliderImage(lfoPicture(":/img/common/srdn_fkb_s.png"));
    steps->setSliderBackImage(lfoPicture(":/img/editor/srdn_bak_lfo_graph.png"));
    steps->setLineColor(LfoRed);
    steps->setFirstAuxLineColor(QColor(153, 102, 102, 255));

    // lfoSlope keeps the popup-M arrows: the ones its form names are none of
    // the page images.
}

} // namespace PartCommon_vst_kelta_keltb::PartCommonLFOForm
