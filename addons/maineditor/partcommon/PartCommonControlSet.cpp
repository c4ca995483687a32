/*
 * Runs a page of receive switches and six controller sets on top of the widgets that a form table
 * builds. The constructor makes the form, then wires the source popups to changedControlSource,
 * the destination popups and the control change switch to widgetShowHide, and the depth sliders to
 * their graphs. Parameter notifiers made in initialize call the slots that read popup texts again.
 * The page keeps no widget pointers: it looks each one up by object name, so the names used here
 * must match the form's.
 */
#include "addons/maineditor/partcommon/PartCommonControlSet.h"

#include "addons/maineditor/partcommon/PagePictures.h"
#include "addons/maineditor/partcommon/PartCommonControlSetForm.h"
#include "addons/maineditor/partcommon/PartPageWindow.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/lines/CDepth.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"

#include <array>

namespace PartCommon_vst_kelta_keltb {

namespace {

using MemAPI_vst_kelta_keltb::CSimpleNotifier;
using PartCommonControlSetForm::SetCount;
using PartCommonControlSetForm::setWidget;

// Graph type of sources 0 to 11: pitch bend, ribbon and the two assignable
// knobs swing both ways.
constexpr std::array<int, 12> sourceGraphTypes{0, 1, 1, 1, 1, 0, 1, 0, 0, 1, 1, 1};
// Passed to the graph as its type for a source outside the table. The scale texts treat it like
// type 1, since drawScale tests for 0 alone.
constexpr int UnknownSourceGraphType = 2;

// Both ends count: destinations 73 and 100 show a set's element switches, 72 and 101 hide them.
// The numbers are compared with the value of the destination popup.
constexpr int FirstElementDestination = 73;
constexpr int LastElementDestination = 100;

// Shown in mixing mode whatever the state of control change. ctrlChangeBtn belongs here because it
// governs the next group: hidden together with its followers, it could not be used to bring them
// back.
constexpr std::array alwaysReceived{"programChangebtn", "pitchBandBtn", "chAfterTouchBtn", "ctrlChangeBtn"};
// Shown in mixing mode while ctrlChangeBtn is checked. sustainBtn is not listed, because a drum
// voice hides it as well and widgetShowHide treats it by itself.
constexpr std::array controlChangeReceived{"bankSelectBtn", "voluceBtn", "panBtn", "mWBtn",   "fc1Btn",
                                           "fc2Btn",        "fsBtn",     "rBBtn",  "akn1Btn", "akn2Btn",
                                           "asw1Btn",       "asw2Btn",   "bcBtn"};

constexpr std::array controllerNumberAddresses{
    "00kSystemParam8/kRbControlNumber",      "00kSystemParam8/kFc1ControlNumber",
    "00kSystemParam8/kFc2ControlNumber",     "00kSystemParam8/kFsAssign",
    "00kSystemParam8/kAssign1ControlNumber", "00kSystemParam8/kAssign2ControlNumber",
    "00kSystemParam8/kAssignableSwitch1Assign", "00kSystemParam8/kAssignableSwitch2Assign",
    "00kSystemParam8/kBcControlNumber"};
constexpr std::array insertionTypeAddresses{"FEkVoiceInsertionParam16/kTypeIndex",
                                            "FE00kVoiceInsertionBlockParam16/kTypeIndex",
                                            "FE01kVoiceInsertionBlockParam16/kTypeIndex"};

template <class T> T* setControl(const QObject* page, const char* stem, int set)
{
    // The name is a temporary that lives until the end of this expression, long enough for the
    // lookup.
    return formControl<T>(page, setWidget(stem, set));
}

} // namespace

PartCommonControlSet::PartCommonControlSet(PartPageWindow* window) : CPartEditor_vst_kelta_keltb(window)
{
    m_keepWhenReplaced = true;
    // Has to run before the connects below, which look up the widgets it makes.
    buildPageForm(this, PartCommonControlSetForm::spec());
    connect(formControl<COnOffButton_vst_kelta_keltb>(this, "ctrlChangeBtn"), &QAbstractButton::toggled, this,
            &PartCommonControlSet::widgetShowHide);
    for (int set = 1; set <= SetCount; ++set)
        connect(setControl<CFader_vst_kelta_keltb>(this, "controllerSetDepthSlider", set),
                &CSlider_vst_kelta_keltb::valueChanged, setControl<CDepth_vst_kelta_keltb>(this, "depthGraph", set),
                &CDepth_vst_kelta_keltb::setDepthParam);
    // The lambda holds its own copy of the set number, so each popup redraws its own set after the
    // loop has ended.
    for (int set = 1; set <= SetCount; ++set)
        connect(setControl<CVPopup_vst_kelta_keltb>(this, "controlSource", set), &QAbstractSlider::valueChanged, this,
                [this, set](int source) { changedControlSource(set, source); });
    for (int set = 1; set <= SetCount; ++set)
        connect(setControl<CVPopup_vst_kelta_keltb>(this, "controllerSetDestination", set),
                &QAbstractSlider::valueChanged, this, &PartCommonControlSet::widgetShowHide);
}

void PartCommonControlSet::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    CPartEditor_vst_kelta_keltb::initialize(memapi);
    // SLOT passes the slot's name as text, so a renamed slot has to be renamed here too; the
    // compiler does not notice a mismatch.
    for (const char* address : controllerNumberAddresses)
        CSimpleNotifier::Create(*memapi, this, QLatin1String(address), 0, SLOT(updateControlNumber()));
    for (const char* address : insertionTypeAddresses)
        CSimpleNotifier::Create(*memapi, this, QLatin1String(address), 0, SLOT(updateInsertionParam()));
}

void PartCommonControlSet::setPart(int part)
{
    // Binding comes first, so that the popup values read below are those of the new part.
    CPartEditor_vst_kelta_keltb::setPart(part);
    // A source that held its value through the binding sent no change: draw
    // every set once so that no scale stays empty.
    for (int set = 1; set <= SetCount; ++set)
        changedControlSource(set, setControl<CVPopup_vst_kelta_keltb>(this, "controlSource", set)->value());
    widgetShowHide();
}

QStringList PartCommonControlSet::excludeDiffModeCopyParameterList() const
{
    QStringList addresses;
    // The 18 names are those of the two groups above plus sustainBtn. The addresses are read from
    // the buttons, so the list follows the form when a parameter there changes.
    for (const char* name : {"programChangebtn", "pitchBandBtn", "chAfterTouchBtn", "ctrlChangeBtn", "bankSelectBtn",
                             "voluceBtn", "panBtn", "mWBtn", "fc1Btn", "fc2Btn", "fsBtn", "rBBtn", "akn1Btn",
                             "akn2Btn", "asw1Btn", "asw2Btn", "bcBtn", "sustainBtn"})
        addresses << formControl<COnOffButton_vst_kelta_keltb>(this, name)->namedAddress();
    return addresses;
}

int PartCommonControlSet::searchGraphType(int source)
{
    // The cast turns a negative source into a very large number, so one comparison rejects both
    // ends: -1 and 12 give type 2, 11 still reads the table.
    if (static_cast<unsigned>(source) >= sourceGraphTypes.size())
        return UnknownSourceGraphType;
    return sourceGraphTypes[static_cast<unsigned>(source)];
}

void PartCommonControlSet::widgetShowHide()
{
    CEditor::widgetShowHide();
    for (int set = 1; set <= SetCount; ++set) {
        const int destination = setControl<CVPopup_vst_kelta_keltb>(this, "controllerSetDestination", set)->value();
        // Takes the drum state and the set's destination together, so it must run again when
        // either changes; the destination popups and updateVoiceType both lead here.
        setControl<QWidget>(this, "elementSW", set)
            ->setVisible(!m_drumVoice && destination >= FirstElementDestination &&
                         destination <= LastElementDestination);
    }
    for (const char* name : alwaysReceived)
        formControl<QWidget>(this, name)->setVisible(!m_voiceMode);
    const bool controlChange = formControl<COnOffButton_vst_kelta_keltb>(this, "ctrlChangeBtn")->isChecked();
    for (const char* name : controlChangeReceived)
        formControl<QWidget>(this, name)->setVisible(!m_voiceMode && controlChange);
    formControl<QWidget>(this, "sustainBtn")->setVisible(!m_drumVoice && !m_voiceMode && controlChange);
}

void PartCommonControlSet::updateMode()
{
    CEditor::updateMode();
    setBackgroundPixmap(PagePictures::picture(m_voiceMode ? QStringLiteral(":/img/editor/srdn_bak_voi_controlset.png")
                                                          : QStringLiteral(":/img/editor/srdn_bak_controlset.png")));
    widgetShowHide();
}

void PartCommonControlSet::updateVoiceType()
{
    CPartEditor_vst_kelta_keltb::updateVoiceType();
    refreshPopups("controllerSetDestination");
    widgetShowHide();
}

void PartCommonControlSet::updateControlNumber() { refreshPopups("controlSource"); }

void PartCommonControlSet::updateInsertionParam()
{
    refreshPopups("controllerSetDestination");
    widgetShowHide();
}

void PartCommonControlSet::refreshPopups(const char* stem)
{
    for (int set = 1; set <= SetCount; ++set)
        setControl<CVPopup_vst_kelta_keltb>(this, stem, set)->process(nullptr, 0, 0);
}

void PartCommonControlSet::changedControlSource(int set, int source)
{
    drawScale(setControl<CDepth_vst_kelta_keltb>(this, "depthGraph", set),
              setControl<CLabelDisplay_vst_kelta_keltb>(this, "depthLabelLeft", set),
              setControl<CLabelDisplay_vst_kelta_keltb>(this, "depthLabelCenter", set),
              setControl<CLabelDisplay_vst_kelta_keltb>(this, "depthLabelRight", set), source);
}

void PartCommonControlSet::drawScale(CDepth_vst_kelta_keltb* graph, CLabelDisplay_vst_kelta_keltb* left,
                                     CLabelDisplay_vst_kelta_keltb* centre, CLabelDisplay_vst_kelta_keltb* right,
                                     int source)
{
    const int type = searchGraphType(source);
    graph->setGraphType(type);
    // Source 0 has type 0 and gets the scale -64, 0, +63; source 1 has type 1 and gets 0, 64, 127.
    const bool bipolar = type == 0;
    // 0x81 is left plus vertically centred; 0x85 adds the horizontal centre bit.
    left->setAlignment(Qt::Alignment(bipolar ? 0x81 : 0x85));
    left->setText(bipolar ? QStringLiteral("-64") : QStringLiteral("0"));
    centre->setText(bipolar ? QStringLiteral("0") : QStringLiteral("64"));
    right->setText(bipolar ? QStringLiteral("+63") : QStringLiteral("127"));
}

} // namespace PartCommon_vst_kelta_keltb
