/*
 * Lets the user map the plug-in's inputs to host audio ports, with one index shared by everything:
 * a list's value is a position in portInfoList, and 0 means unassigned. initialize() must run
 * first; it reads the ports, fills the lists and restores the saved choices. From then on a change
 * in a list goes through priorityBack(), which reorders priorityList and has
 * updateAudioInputPortList() redraw the marks from owners(). Nothing reaches the host or the
 * preferences before accept(), which settles shared ports by the same ownership rule. terminate()
 * empties the shared lists, which turns later list signals into no-ops.
 */
#include "addons/sync/vsti/SetupVSTi.h"

#include "addons/sync/bar/DialogLooks.h"
#include "addons/sync/bar/SyncPictures.h"
#include "addons/sync/wrapper/EnterPulse.h"

#include "console/memapi/J7RIMemAPI.h"
#include "console/ports/HostAudioPorts.h"
#include "framework/memapi/IPrefsQuery.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/utilities/BitmapFonts.h"
#include "framework/utilities/EditorSettings.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <string>

namespace SyncInit_vst_kelta_keltb {

using DialogLooks::placed;
using VSTiAudioPort_vst_kelta_keltb::AudioPortInfo;

namespace {

const char* const VstiContext = "setupVSTi";
const QString PortShortName = QStringLiteral("KELTA/KELTB");
// The preference item of input 1; inputs 2 to 4 follow.
constexpr int FirstInputItem = Console_vst_kelta_keltb::HostAudioPorts::kFirstInputItem;
constexpr DialogLooks::ListLook PortListLook{"l", "l", -78, 173, 0, QPoint(2, 1)};

// The result becomes one item of a label string joined with ";", so a name must not bring its own
// separator: that would split it in two and shift the index of each port after it. "Bus 1;2" is
// shown as "Bus 1,2"; the identifier is not touched.
QString shortName(const std::string& name)
{
    static const QRegularExpression longName(QStringLiteral("Orvane KELTA/KELTB"));
    return DialogLooks::labelSafe(QString::fromUtf8(name.c_str()).replace(longName, PortShortName));
}

} // namespace

// setupUi() comes first because the pulse and the connections below use the widgets it creates.
SetupVSTi::SetupVSTi(QWidget* parent) : SyncDialogFrame(parent)
{
    setupUi();
    NS_Utilities_vst_kelta_keltb::adjustFont(this);
    installShortcut(QStringLiteral("Escape"), SLOT(close()));
    installShortcut(QStringLiteral("Return"), SLOT(accept()));
    installShortcut(QStringLiteral("Enter"), SLOT(accept()));
    // The dialog is the parent and deletes the pulse with itself.
    new EnterPulse(*frameEnter, this);
    for (CVPopup_vst_kelta_keltb* list :
         {lstAudioInputPort1, lstAudioInputPort2, lstAudioInputPort3, lstAudioInputPort4}) {
        // Both signals are needed: valueChanged reports a new value, also one set by code, while
        // selected lets the user claim a shared port by picking the item that is already shown.
        connect(list, &QAbstractSlider::valueChanged, this, [this, list] { priorityBack(list); });
        connect(list, &CVPopup_vst_kelta_keltb::selected, this, [this, list] { priorityBack(list); });
    }
    connect(btnAuto, &QAbstractButton::clicked, this, &SetupVSTi::autoSetPort);
    connect(btnClear, &QAbstractButton::clicked, this, &SetupVSTi::clearPort);
}

void SetupVSTi::setupUi()
{
    setObjectName(QStringLiteral("setupVSTi"));
    resize(1014, 655);
    setFont(QFont(QStringLiteral("SOREL VJ font 8"), 6, 50));
    setContextMenuPolicy(Qt::NoContextMenu);
    auto* background = placed<CBgFrame_vst_kelta_keltb>(this, "setupBackground", QRect(0, 0, 1014, 655));
    background->setBackgroundPixmap(SyncPictures::picture(":/img/srdn_bak_set_vsti.png"));
    btnClose =
        DialogLooks::pushButton(background, "btnClose", QRect(77, 60, 21, 21), ":/img/srdn_nsw_close.png");
    frameEnter = placed<CExpress>(background, "frameEnter", QRect(449, 533, 45, 21));
    frameEnter->setBackgroundPixmap(SyncPictures::enterPicture());
    btnAuto = DialogLooks::pushButton(background, "btnAuto", QRect(501, 227, 41, 17),
                                      ":/img/srdn_nsw_set_auto.png");
    btnClear = DialogLooks::pushButton(background, "btnClear", QRect(550, 227, 41, 17),
                                       ":/img/srdn_nsw_set_clear.png");
    CVPopup_vst_kelta_keltb** lists[InputCount] = {&lstAudioInputPort1, &lstAudioInputPort2,
                                                   &lstAudioInputPort3, &lstAudioInputPort4};
    // The rows are 42 pixels apart, at y = 259, 301, 343 and 385. The object names count from 1,
    // the array from 0.
    for (int k = 0; k < InputCount; ++k) {
        const QByteArray name = "lstAudioInputPort" + QByteArray::number(k + 1);
        auto* list = DialogLooks::valueList(background, name.constData(), QRect(446, 259 + 42 * k, 124, 17),
                                            PortListLook);
        list->setProperty("trim", true);
        list->setProperty("trimAlignment", QVariant::fromValue(Qt::Alignment(Qt::AlignHCenter)));
        list->setProperty("trimLabel", QStringLiteral("...")); // every font draws it
        // A single item stands in until initialize() brings the host's ports.
        list->setLabels(QCoreApplication::translate(VstiContext, "Not Assigned"));
        *lists[k] = list;
    }
    // Created after frameEnter and so stacked above it; the frame shows as a 2 pixel border around
    // the button.
    btnOK =
        DialogLooks::pushButton(background, "btnOK", QRect(451, 535, 41, 17), ":/img/srdn_nsw_set_ok.png");
    btnCancel = DialogLooks::pushButton(background, "btnCancel", QRect(520, 535, 41, 17),
                                        ":/img/srdn_nsw_set_cancel.png");

    connect(btnClose, &QAbstractButton::clicked, this, &QWidget::close);
    connect(btnCancel, &QAbstractButton::clicked, this, &QWidget::close);
    connect(btnOK, &QAbstractButton::clicked, this, &SetupVSTi::accept);
}

void SetupVSTi::initialize()
{
    // Filled before any value is set, since priorityBack() ignores a list that is not in
    // priorityList. At the start input 4 has the highest priority; each restored choice that
    // changes a value then moves its list to the back. With saved ports for inputs 1 and 3 the
    // order ends as 2, 4, 1, 3.
    portPopupList = {lstAudioInputPort1, lstAudioInputPort2, lstAudioInputPort3, lstAudioInputPort4};
    priorityList = portPopupList;
    J7RIMemAPI_vst_kelta_keltb& api = *memapi();
    portInfoList = api.MAPI_getSortedAudioPortList(api.MAPI_getAudioPortList());
    QStringList names;
    for (const AudioPortInfo& port : portInfoList)
        names.append(shortName(port.name));
    // Labels go in before values, because the number of labels sets the range a value is clamped
    // to.
    for (CVPopup_vst_kelta_keltb* list : portPopupList)
        list->setLabels(names.join(QLatin1Char(';')));
    if (MemAPI_vst_kelta_keltb::IPrefsQuery* prefs = api.MAPI_prefs())
        for (int k = 0; k < InputCount; ++k)
            portPopupList[k]->setValue(
                getPortIndexFromIdentifier(prefs->getProperty(FirstInputItem + k).toString()));
    // Called explicitly because restoring a value equal to the current one emits no signal, and
    // the colours would then stay unset.
    updateAudioInputPortList();
    Console_vst_kelta_keltb::AudioPortSlots proposal;
    // The proposal itself is dropped; the call only finds out whether "Auto" has anything to
    // offer. autoSetPort() asks again.
    if (api.MAPI_getAudioPortAutoSetList(portInfoList, &proposal) != MemAPI_vst_kelta_keltb::MemAPI_Success)
        btnAuto->hide();
}

void SetupVSTi::terminate()
{
    portPopupList.clear();
    priorityList.clear();
    portInfoList.clear();
}

void SetupVSTi::priorityBack(CVPopup_vst_kelta_keltb* list)
{
    // Also stops the signals that arrive after terminate().
    if (!priorityList.contains(list))
        return;
    // Removing before appending keeps each list in the order exactly once.
    priorityList.removeAll(list);
    priorityList.append(list);
    updateAudioInputPortList();
}

QHash<int, CVPopup_vst_kelta_keltb*> SetupVSTi::owners() const
{
    QHash<int, CVPopup_vst_kelta_keltb*> owner;
    // Walks from the highest priority down, so the first list met with a port keeps it. If lists 1
    // and 2 both show 3 and list 2 was touched last, the result is 3 -> list 2. Value 0 is
    // skipped, so any number of inputs can be unassigned together.
    for (auto list = priorityList.crbegin(); list != priorityList.crend(); ++list)
        if ((*list)->value() > 0 && !owner.contains((*list)->value()))
            owner.insert((*list)->value(), *list);
    return owner;
}

void SetupVSTi::updateAudioInputPortList()
{
    const QHash<int, CVPopup_vst_kelta_keltb*> owner = owners();
    for (CVPopup_vst_kelta_keltb* list : portPopupList) {
        // The list itself is the default, so a value without an owner, such as 0, does not count
        // as lost.
        const bool lost = owner.value(list->value(), list) != list;
        list->setProperty("foregroundColor",
                          lost ? DialogLooks::LostPortTextColor : DialogLooks::PortListTextColor);
        QStringList labels;
        for (int index = 0; index < int(portInfoList.size()); ++index) {
            // True for ports owned by another list, whether or not this list has chosen them.
            const bool taken = owner.value(index, list) != list;
            labels.append((taken ? QStringLiteral("! ") : QString()) + shortName(portInfoList[index].name));
        }
        const int value = list->value();
        // With signals blocked, replacing the labels and putting the value back cannot reach
        // priorityBack(), which would change the priorities and call this method again.
        const QSignalBlocker quiet(list);
        list->setLabels(labels.join(QLatin1Char(';')));
        list->setValue(value);
    }
}

int SetupVSTi::getPortIndexFromIdentifier(const QString& identifier) const
{
    const VSTiAudioPort_vst_kelta_keltb::AudioPortList ports(portInfoList.cbegin(), portInfoList.cend());
    // A negative result, meaning no port was found, becomes 0, so a saved port the host no longer
    // has shows as unassigned.
    return std::max(0, Console_vst_kelta_keltb::getAudioInputPortFromIdentifier(&ports, identifier));
}

void SetupVSTi::autoSetPort()
{
    Console_vst_kelta_keltb::AudioPortSlots proposal;
    if (memapi()->MAPI_getAudioPortAutoSetList(portInfoList, &proposal) !=
        MemAPI_vst_kelta_keltb::MemAPI_Success)
        return;
    // The proposal holds ports, not indexes, so each is looked up by identifier and the first
    // match is taken. An input whose proposed port is not in the list keeps its value.
    for (int k = 0; k < InputCount && k < int(portPopupList.size()); ++k)
        for (int index = 0; index < int(portInfoList.size()); ++index)
            if (portInfoList[index].identifier == proposal[std::size_t(k)].identifier) {
                portPopupList[k]->setValue(index);
                break;
            }
}

void SetupVSTi::clearPort()
{
    // Changes the lists only; the host keeps its assignment until accept().
    for (CVPopup_vst_kelta_keltb* list : portPopupList)
        list->setValue(0);
}

void SetupVSTi::accept()
{
    // The number of items in a list. It may not exceed the number of ports, or a value could index
    // past portInfoList: five ports give values 0 to 4 and pass, while an empty port list still
    // leaves one item and fails. The size test fails after terminate(). In both cases the dialog
    // just closes.
    const int items = lstAudioInputPort1->maximum() + 1 - lstAudioInputPort1->minimum();
    if (portPopupList.size() == InputCount && items <= int(portInfoList.size())) {
        // Taken once before the loop, because setValue(0) runs priorityBack() and reorders the
        // priorities meanwhile.
        const QHash<int, CVPopup_vst_kelta_keltb*> owner = owners();
        for (CVPopup_vst_kelta_keltb* list : portPopupList)
            if (owner.value(list->value(), list) != list)
                list->setValue(0);
        // The host takes "" for an input left unassigned.
        std::string identifiers[InputCount];
        const char* texts[InputCount];
        for (int k = 0; k < InputCount; ++k) {
            const int index = portPopupList[k]->value();
            // The identifiers array must live until the host call returns, since texts points into
            // its strings. For index 0 the host gets "", but the preferences get the identifier of
            // entry 0.
            identifiers[k] = portInfoList[index].identifier;
            texts[k] = index == 0 ? "" : identifiers[k].c_str();
        }
        J7RIMemAPI_vst_kelta_keltb& api = *memapi();
        api.MAPI_setAudioPort(texts);
        if (MemAPI_vst_kelta_keltb::IPrefsQuery* prefs = api.MAPI_prefs()) {
            for (int k = 0; k < InputCount; ++k)
                prefs->setProperty(FirstInputItem + k, QString::fromStdString(identifiers[k]));
            // Redraws the marks after the lost lists went to 0.
            updateAudioInputPortList();
            NS_Utilities_vst_kelta_keltb::EditorSettings settings;
            // Carries the choices on into the editor's settings, beyond the preference items set
            // above.
            prefs->setDefaultPreferences(settings);
        }
    }
    close();
}

} // namespace SyncInit_vst_kelta_keltb
