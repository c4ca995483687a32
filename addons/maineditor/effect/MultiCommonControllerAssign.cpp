/*
 * Lays out nine controller rows from one table and gives their lists readable value names. The
 * constructor turns the table into a form spec, from which the child widgets are built. On
 * initialize the base class runs first, then each list is found again by its object name and
 * labelled through setControlTargetList, which asks controlTarget for one name per value. The
 * stems link the two stages: a stem in namingOrder has to match one in controllerRows, or the
 * lookup finds no list to label.
 */
#include "addons/maineditor/effect/MultiCommonControllerAssign.h"

#include "addons/maineditor/effect/EffectForm.h"

#include "widgets/popups/CVPopup.h"

#include <algorithm>

namespace MainEditor_vst_kelta_keltb {

namespace {

// The table is sparse: row is the value's index in the list, not the entry's position in the
// array.
struct ControlTargetRow {
    int row;
    const char* name;
};

// The named rows; every other row reads "---".
constexpr ControlTargetRow controlTargetRows[] = {
    {0, "off"},
    {1, "Modulation Wheel"},
    {2, "Breath Controller"},
    {4, "Foot Controller"},
    {5, "Portamento Time"},
    {6, "Data Entry MSB"},
    {7, "Channel Volume"},
    {10, "Pan"},
    {11, "Expression Controller"},
    {16, "General Controller 1"},
    {17, "General Controller 2"},
    {18, "General Controller 3"},
    {19, "General Controller 4"},
    {32, "off"},
    {38, "Data Entry LSB"},
    {64, "Sustain Pedal"},
    {65, "Portamento Switch"},
    {66, "Sostenuto"},
    {67, "Soft Pedal"},
    {71, "Harmonic Content"},
    {72, "Release Time"},
    {73, "Attack Time"},
    {74, "Brightness"},
    {75, "Decay Time"},
    {80, "General Controller 5"},
    {81, "General Controller 6"},
    {82, "General Controller 7"},
    {83, "General Controller 8"},
    {84, "Portamento Control"},
    {91, "Effects 1 Depth"},
    {92, "Effects 2 Depth"},
    {93, "Effects 3 Depth"},
    {94, "Effects 4 Depth"},
    {95, "Effects 5 Depth"},
    {96, "ARP Switch"},
    {97, "Play/Stop"},
    {98, "Program Change Inc"},
    {99, "Program Change Dec"},
    {100, "Octave Reset"},
};

// The stem is the common ending of the row's three object names, such as dialFC1, textFC1 and
// selectFC1.
struct ControllerRow {
    const char* stem;
    const char* address;
};

// The order here is the order on the page from top to bottom, because the form builder counts rows
// while walking this array.
constexpr ControllerRow controllerRows[] = {
    {"RB", "00kSystemParam8/kRbControlNumber"},
    {"FC1", "00kSystemParam8/kFc1ControlNumber"},
    {"FC2", "00kSystemParam8/kFc2ControlNumber"},
    {"FS", "00kSystemParam8/kFsAssign"},
    {"AssignKnob1", "00kSystemParam8/kAssign1ControlNumber"},
    {"AssignKnob2", "00kSystemParam8/kAssign2ControlNumber"},
    {"AssignSw1", "00kSystemParam8/kAssignableSwitch1Assign"},
    {"AssignSw2", "00kSystemParam8/kAssignableSwitch2Assign"},
    {"BC", "00kSystemParam8/kBcControlNumber"},
};

// The order in which initialize names the lists.
constexpr const char* namingOrder[] = {"AssignKnob1", "AssignKnob2", "AssignSw1", "AssignSw2", "RB",
                                       "FC1",         "FC2",         "FS",        "BC"};

EffectFormSpec controllerAssignFormSpec()
{
    EffectFormSpec spec{"MultiCommonControllerAssign", {515, 540}, ":/img/editor/srdn_bak_cntrl_asin.png", true, {}};
    int row = 0;
    // Each value stands between its knob's ring and its list, clear of both:
    // the foot switch's shorter names ("arp sw") fit whole, the longest
    // ("octave reset") is cut.
    for (const ControllerRow& controller : controllerRows) {
        const QString stem = QString::fromLatin1(controller.stem);
        const QString address = QString::fromLatin1(controller.address);
        // Rows are 48 pixels apart. FC2 is row 2, so its dial starts at y 142, its text at 143 and
        // its list at 139.
        spec.rows.push_back({EffectStyle::LargeDial, QStringLiteral("dial") + stem, {}, {109, 46 + 48 * row, 31, 31},
                             {}, address});
        spec.rows.push_back({stem == QLatin1String("FS") ? EffectStyle::TrimmedValueText : EffectStyle::ValueText,
                             QStringLiteral("text") + stem, {}, {144, 47 + 48 * row, 40, 10}, {}, address});
        spec.rows.push_back({EffectStyle::PresetList, QStringLiteral("select") + stem, {}, {186, 43 + 48 * row, 124, 17},
                             {}, address});
        ++row;
    }
    return spec;
}

} // namespace

QString MultiCommonControllerAssign::controlTarget(int row)
{
    // Matches on the row number, so gaps and numbers outside the table fall through to the
    // placeholder: row 4 gives "Foot Controller", row 3 gives "---".
    const auto* named = std::find_if(std::begin(controlTargetRows), std::end(controlTargetRows),
                                     [row](const ControlTargetRow& entry) { return entry.row == row; });
    return named != std::end(controlTargetRows) ? QString::fromLatin1(named->name) : QStringLiteral("---");
}

MultiCommonControllerAssign::MultiCommonControllerAssign(PageWindow* window) : CEditor(window)
{
    m_keepWhenReplaced = true;
    buildEffectForm(this, controllerAssignFormSpec());
}

void MultiCommonControllerAssign::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    // The base class goes first because the naming below reads each list's range, and any range
    // set during binding has to be in place by then.
    CEditor::initialize(memapi);
    for (const char* stem : namingOrder)
        setControlTargetList(findChild<CVPopup_vst_kelta_keltb*>(QStringLiteral("select") + QLatin1String(stem)));
}

void MultiCommonControllerAssign::setControlTargetList(CVPopup_vst_kelta_keltb* list)
{
    // The range sets how many names are made, not where they start: a range of 0 to 127 has 128
    // values and is cut to 101 names, while 1 to 5 gets the names of rows 0 to 4. An inverted
    // range yields no names.
    const int count = std::min(list->maximum() + 1 - list->minimum(), ControlTargetCount);
    QStringList names;
    for (int row = 0; row < count; ++row)
        names << controlTarget(row);
    // The semicolon separates the labels, so a name in the table must not contain one.
    list->setLabels(names.join(QLatin1Char(';')));
}

} // namespace MainEditor_vst_kelta_keltb
