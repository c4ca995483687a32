/*
 * Builds the row table from which the control set page is made: an outer frame with 18 receive
 * switches, and an inner frame with six control rows above six graph blocks. The rows hold bare
 * character pointers, so the object that makes them also owns the composed names and addresses.
 * The table is made at the first call of spec() and stays until the program ends. Each row comes
 * after the row it names as its parent.
 */
#include "addons/maineditor/partcommon/PartCommonControlSetForm.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

namespace PartCommon_vst_kelta_keltb::PartCommonControlSetForm {

namespace {

// The elements of a normal voice.
constexpr int ElementsPerVoice = 8;

using P = Preset;

// The name is the key by which the page finds the button, so its spelling has to stay the same in
// the page's own lists. The parameter is the part of the address after "FEkMultiPartParam8/".
struct ReceiveSwitch {
    const char* name;
    QPoint position;
    const char* parameter;
};

constexpr std::array receiveSwitches{
    ReceiveSwitch{"programChangebtn", {28, 60}, "kReceiveProgramChange"},
    ReceiveSwitch{"bankSelectBtn", {28, 86}, "kReceiveBankSelect"},
    ReceiveSwitch{"pitchBandBtn", {110, 60}, "kReceivePb"},
    ReceiveSwitch{"chAfterTouchBtn", {110, 86}, "kReceiveAt"},
    ReceiveSwitch{"ctrlChangeBtn", {185, 60}, "kReceiveControlChange"},
    ReceiveSwitch{"voluceBtn", {244, 60}, "kReceiveVolumeExpression"},
    ReceiveSwitch{"panBtn", {244, 86}, "kReceivePan"},
    ReceiveSwitch{"mWBtn", {283, 60}, "kReceiveMw"},
    ReceiveSwitch{"sustainBtn", {283, 86}, "kReceiveSustainSostenute"},
    ReceiveSwitch{"fc1Btn", {322, 60}, "kReceiveFc1"},
    ReceiveSwitch{"fc2Btn", {322, 86}, "kReceiveFc2"},
    ReceiveSwitch{"fsBtn", {361, 60}, "kReceiveFs"},
    ReceiveSwitch{"rBBtn", {361, 86}, "kReceiveRb"},
    ReceiveSwitch{"akn1Btn", {400, 60}, "kReceiveAssignableKnob1"},
    ReceiveSwitch{"akn2Btn", {400, 86}, "kReceiveAssignableKnob2"},
    ReceiveSwitch{"asw1Btn", {439, 60}, "kReceiveAssignableSwitch1"},
    ReceiveSwitch{"asw2Btn", {439, 86}, "kReceiveAssignableSwitch2"},
    ReceiveSwitch{"bcBtn", {478, 60}, "kReceiveBc"},
};

// Where the graph block of each set lies in the controller set frame.
constexpr std::array<QPoint, SetCount> graphBlocks{QPoint(18, 201), QPoint(181, 201), QPoint(344, 201),
                                                   QPoint(18, 304), QPoint(181, 304), QPoint(344, 304)};

// The rows with the texts they point into, made once.
class ControlSetRows {
public:
    // Adds 86 rows: two frames, 18 switches, five rows for each set and six for each graph block.
    ControlSetRows()
    {
        add({.preset = P::SectionFrame, .name = "partCommonRCVControlSet", .geometry = {0, 0, 515, 540}});
        for (const ReceiveSwitch& receive : receiveSwitches)
            add({.preset = P::SwitchS, .name = receive.name, .parent = "partCommonRCVControlSet",
                 .geometry = {receive.position, QSize(21, 9)},
                 .address = text(std::string("FEkMultiPartParam8/") + receive.parameter), .options = UndoNoFocus});
        add({.preset = P::SectionFrame, .name = "controlSetFrame", .parent = "partCommonRCVControlSet",
             .geometry = {25, 130, 490, 410}});
        for (int set = 1; set <= SetCount; ++set)
            addSetRow(set);
        for (int set = 1; set <= SetCount; ++set)
            addGraphBlock(set);
    }

    std::vector<PageFormRow> rows;

private:
    // The pointer stays valid as long as this object, because a stored string is never changed or
    // removed.
    const char* text(std::string value) { return m_texts.emplace_back(std::move(value)).c_str(); }
    const char* named(const char* stem, int set) { return text(stem + std::to_string(set)); }
    void add(const PageFormRow& row) { rows.push_back(row); }

    void addSetRow(int set)
    {
        // Rows are 31 pixels apart within controlSetFrame: set 1 starts at 0 and set 6 at 155,
        // above the first graph blocks at 201.
        const int y = 31 * (set - 1);
        const std::string common = "FEkVoiceCommonParam8/kControllerSet" + std::to_string(set);
        // The dial and the value text share this address, and the fader in addGraphBlock composes
        // the same one, so three controls edit one parameter.
        const char* depth = text(common + "Depth");
        // One address for each element, joined by semicolons without one at the end. For set 2 it
        // runs from "FE00kVoiceElementParam8/kControlBox2Sw" to
        // "FE07kVoiceElementParam8/kControlBox2Sw".
        std::string switches;
        for (int element = 0; element < ElementsPerVoice; ++element)
            switches += (element > 0 ? ";FE0" : "FE0") + std::to_string(element) + "kVoiceElementParam8/kControlBox" +
                        std::to_string(set) + "Sw";
        add({.preset = P::DialSCentre, .name = named("controllerSetDepth", set), .parent = "controlSetFrame",
             .geometry = {194, y + 4, 23, 23}, .address = depth});
        add({.preset = P::PopupM, .name = named("controlSource", set), .parent = "controlSetFrame",
             .geometry = {0, y, 94, 17}, .address = text(common + "Source")});
        add({.preset = P::PopupM, .name = named("controllerSetDestination", set), .parent = "controlSetFrame",
             .geometry = {96, y, 94, 17}, .address = text(common + "Destination")});
        add({.preset = P::ValueText, .name = named("textControllerSetDepth", set), .parent = "controlSetFrame",
             .geometry = {215, y + 4, 34, 10}, .address = depth, .format = "%.0f"});
        add({.preset = P::ElementSwitchRow, .name = named("elementSW", set), .parent = "controlSetFrame",
             .geometry = {268, y + 1, 208, 15}, .address = text(switches)});
    }

    void addGraphBlock(int set)
    {
        const QPoint graph = graphBlocks[set - 1];
        const char* frame = named("depthLabelFrame", set);
        add({.preset = P::DepthGraph, .name = named("depthGraph", set), .parent = "controlSetFrame",
             .geometry = {graph, QSize(113, 76)}});
        // The scale begins 9 pixels left of the graph and 4 below its lower edge. For set 1 the
        // graph is at (18, 201) and 76 high, so the scale lies at (9, 281) and the fader at (133,
        // 192).
        const PageFormRow scale{.preset = P::SectionFrame, .name = frame, .parent = "controlSetFrame",
                                .geometry = {graph + QPoint(-9, 80), QSize(124, 8)}};
        const PageFormRow fader{.preset = P::FaderCentreStop, .name = named("controllerSetDepthSlider", set),
                                .parent = "controlSetFrame", .geometry = {graph + QPoint(115, -9), QSize(17, 95)},
                                .address = text("FEkVoiceCommonParam8/kControllerSet" + std::to_string(set) + "Depth")};
        // Set 1 makes its scale before its fader, the others after.
        add(set == 1 ? scale : fader);
        add(set == 1 ? fader : scale);
        // The labels are placed inside the scale frame, so their row must follow the scale's. The
        // centre label's middle, 65, falls under the middle of the graph, which spans 9 to 122 in
        // this frame.
        add({.preset = P::LabelLeft, .name = named("depthLabelLeft", set), .parent = frame, .geometry = {0, 0, 24, 8}});
        add({.preset = P::LabelCentre, .name = named("depthLabelCenter", set), .parent = frame,
             .geometry = {53, 0, 24, 8}});
        add({.preset = P::LabelRight, .name = named("depthLabelRight", set), .parent = frame,
             .geometry = {100, 0, 24, 8}});
    }

    // A deque does not move its elements when it grows at the end. In a vector, growth could move
    // short strings and leave earlier rows with dangling pointers.
    std::deque<std::string> m_texts;
};

} // namespace

// Joins the same way as named() above, which is what lets the page find the widgets: "depthGraph"
// and 3 give "depthGraph3" in both.
QByteArray setWidget(const char* stem, int set) { return QByteArray(stem) + QByteArray::number(set); }

const PageFormSpec& spec()
{
    // Static because the rows point into its strings, and declared before formSpec, which is made
    // from its rows.
    static const ControlSetRows rows;
    static const PageFormSpec formSpec{"PartCommonControlSet", ":/img/editor/srdn_bak_controlset.png", rows.rows};
    return formSpec;
}

} // namespace PartCommon_vst_kelta_keltb::PartCommonControlSetForm
