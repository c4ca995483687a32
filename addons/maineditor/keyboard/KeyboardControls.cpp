// The keyboard panel's controls that depend on more than one parameter:
// knob functions, controller sets, quick setup, audio connection, tempo,
// MIDI thru and the colour hue.
#include "addons/maineditor/keyboard/Keyboard.h"

#include "addons/maineditor/constants/HeaderConstants.h"
#include "addons/maineditor/keyboard/ControllerSetSources.h"
#include "addons/maineditor/keyboard/KeyboardAddresses.h"
#include "addons/maineditor/keyboard/KeyboardHost.h"
#include "addons/maineditor/keyboard/KeyboardPictures.h"
#include "addons/maineditor/keyboard/KeyboardTexts.h"

#include "console/host/VstIVstConnect.h"
#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/IPrefsQuery.h"
#include "framework/utilities/EditorSettings.h"
#include "framework/utilities/TextTrim.h"
#include "genericeditor/prefs/EditorIPrefsQuery.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"

#include <QPainter>

namespace MainEditor_vst_kelta_keltb {

using namespace KeyboardTexts;
namespace Addresses = KeyboardAddresses;

namespace {

// Each slider move starts this wait afresh; the colour is applied and stored only after half a
// second without a move.
constexpr int HueDelayMs = 500;
// A quick-setup picture: two categories side by side, two states stacked.
constexpr int QuickSetupCellWidth = 48;
// Two columns of 48 and two rows of 11 give text positions for a picture 96 wide and 22 high.
constexpr int QuickSetupCellHeight = 11;
constexpr int QuickSetupTextLeft = 7;
// 48 - 7 leaves 41 pixels for the name, used both to trim it and to place it, so a trimmed name
// fits its cell.
constexpr int QuickSetupNameWidth = QuickSetupCellWidth - QuickSetupTextLeft;

// The rows of one knob-function selector, by function 0 to 2.
void showFunctionRow(const std::array<QWidget*, 3>& rows, int function)
{
    // A function that matches no row, such as -1, hides all three.
    for (int row = 0; row < 3; ++row)
        rows[static_cast<std::size_t>(row)]->setVisible(row == function);
}

} // namespace

// --- Knob functions ---------------------------------------------------------

void Keyboard::selectFunction(const std::array<QWidget*, 3>& rows, int function, ParamAddress other,
                              CSimpleNotifier* otherNotifier)
{
    // Values outside 0 to 3 leave the rows as they are. Suppose both selectors stand on 3 and the
    // first changes to 1: its second row shows, the other selector is still 3 and is set to 0.
    // When that change arrives, the other shows its first row, finds 1 here instead of 3, and the
    // exchange ends.
    if (function >= 0 && function < Addresses::VolumePanFunction) {
        showFunctionRow(rows, function);
        // Leaving volume/pan on one selector takes the other to its first row.
        if (m_memapi != nullptr && value(other.element, other.param, 0) == Addresses::VolumePanFunction)
            m_memapi->MAPI_setIndParam(other.element, other.param, 0, 0, m_memapi->MAPI_dirtyAllFlags(),
                                       MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    } else if (function == Addresses::VolumePanFunction) {
        // Volume/pan has no row of its own among the three, so all are hidden and the other
        // selector is taken along through its notifier.
        showFunctionRow(rows, -1);
        if (otherNotifier != nullptr)
            otherNotifier->setValue(Addresses::VolumePanFunction);
    }
    // Runs for every value, because leaving volume/pan must also hide the rows that belong to both
    // selectors.
    changeVolumePanMode();
}

void Keyboard::selectFunction1(int function)
{
    // The order of the rows is the function number: 0 shows tone1Background, 2 shows
    // tone3Background. The other selector's address and notifier go along so that volume/pan can
    // be kept common to both.
    selectFunction({tone1Background, tone2Background, tone3Background}, function, Addresses::KnobFunction2,
                   m_function2);
}

void Keyboard::selectFunction2(int function)
{
    selectFunction({eqBackground, effectBackground, arpBackground}, function, Addresses::KnobFunction1, m_function1);
}

void Keyboard::changeVolumePanMode()
{
    if (m_memapi == nullptr)
        return;
    // All three conditions are needed: voice mode, and 3 on both selectors. While one selector has
    // followed and the other has not, the rows stay hidden.
    const bool volumePan =
        m_voiceMode &&
        value(Addresses::KnobFunction1.element, Addresses::KnobFunction1.param, 0) == Addresses::VolumePanFunction &&
        value(Addresses::KnobFunction2.element, Addresses::KnobFunction2.param, 0) == Addresses::VolumePanFunction;
    // The level rows belong to normal voices and the volume rows to drum voices, so at most one
    // pair shows. With both selectors on 3 in voice mode, a drum voice shows the two volume rows.
    functionSel1ElementLevelBackground->setVisible(volumePan && !m_drumVoice);
    functionSel2ElementLevelBackground->setVisible(volumePan && !m_drumVoice);
    functionSel1ElementVolumeBackground->setVisible(volumePan && m_drumVoice);
    functionSel2ElementVolumeBackground->setVisible(volumePan && m_drumVoice);
}

// --- Controller sets --------------------------------------------------------

void Keyboard::ctrlSetSourceChanged(int ctrlSetNum, int source)
{
    if (ctrlSetNum < 0 || ctrlSetNum >= ControllerSetCount)
        return;
    const auto at = static_cast<std::size_t>(ctrlSetNum);
    // Spares the label a rewrite when rebinding to another part reports the same source again.
    if (m_ctrlSetSources[at] == source)
        return;
    m_ctrlSetSources[at] = source;
    labelCtrlSet[at]->setText(controllerSetSourceName(source));
}

void Keyboard::ctrlSetDestinationChanged(int ctrlSetNum, int destination)
{
    if (ctrlSetNum < 0 || ctrlSetNum >= ControllerSetCount)
        return;
    const auto at = static_cast<std::size_t>(ctrlSetNum);
    // A lit LED needs no new picture when one destination replaces another, say 5 by 12. A 0 is
    // never skipped, so the first call draws the dark LED although the flag already says off.
    if (destination > 0 && m_ctrlSetLeds[at])
        return;
    // The picture holds two states of equal height: the upper half is dark, the lower half lit.
    const int half = m_ledImage.height() / 2;
    m_ctrlSetLeds[at] = destination != 0;
    ledCtrlSet[at]->setBackgroundPixmap(
        m_ledImage.copy(0, m_ctrlSetLeds[at] ? half : 0, m_ledImage.width(), half));
}

// --- Quick setup ------------------------------------------------------------

void Keyboard::quickSetup(int setupType)
{
    if (m_memapi != nullptr)
        m_memapi->MAPI_sendQuickSetup(setupType);
}

void Keyboard::setQuickSetupCategories(int selected)
{
    // selected counts from 1 and the buttons from 0; a 0 matches no button and so clears them all.
    for (int n = 1; n <= QuickSetupCount; ++n)
        btnQuickSetup[static_cast<std::size_t>(n - 1)]->setCurrentImage(n == selected ? 1 : 0);
}

void Keyboard::updateSelectQuickSetup(int selected)
{
    setQuickSetupCategories(selected);
}

void Keyboard::onlineChanged(int state)
{
    // Only Ready counts as online; every other state is handled as offline.
    const bool online = state == Catalogue::Online::Ready;
    setQuickSetupCategories(online ? value(Addresses::SelectQuickSetup.element, Addresses::SelectQuickSetup.param, 0)
                                   : 0);
    // Stored before the calls below, which read m_online to choose between names and numbers,
    // tempo sources and audio controls.
    m_online = online;
    updateQuickSetupSetting();
    // The call from initialize comes before these notifiers exist, and the tempo is left to
    // initialize in that case.
    if (m_tempoSource != nullptr && m_midiSync != nullptr) {
        evaluateTempo();
        widgetShowHide();
    }
    updateAudio();
    // A voice change that goes offline never ends: paint again.
    if (!m_online && !m_partChanging && !updatesEnabled()) {
        setUpdatesEnabled(true);
        update();
    }
}

void Keyboard::createQuickSetupNameNotifiers()
{
    // Each name tells its first value as it is bound: the buttons already
    // show it, so the redraw follows only the changes after.
    for (int block = 0; block < QuickSetupCount; ++block) {
        // One address text serves all six names. It is created without a server index, and the
        // block assigned below picks the quick setup: block 0 is quick setup 1.
        CSimpleNotifier* name = notifier(QStringLiteral("FDkSystemQuickSetup/kName"), -1);
        name->setAlwaysUpdate(true);
        m_memapi->MAPI_assignServerBlock(name, block);
        connect(name, &CSimpleNotifier::valueChanged, this, &Keyboard::updateQuickSetupSetting);
    }
}

QPixmap Keyboard::quickSetupPicture(int number, const QString& name) const
{
    // Without a name the finished picture with the number is used; otherwise the name is drawn on
    // the plain one.
    if (name.isEmpty())
        return KeyboardPictures::picture(QStringLiteral(":/img/lower/srdn_nsw_quickset_%1.png").arg(number));
    QPixmap picture = KeyboardPictures::picture(QStringLiteral(":/img/lower/srdn_nsw_quickset_plain.png"));
    const QString shown = NS_Utilities_vst_kelta_keltb::trimText(
        const_cast<Keyboard*>(this), font(), name, QuickSetupNameWidth, QString(TrimLabel), Qt::AlignRight);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font());
    // The upper row is the button's up state and the lower row its down state, each with its own
    // text colour. The name is repeated in both columns because setCurrentImage picks between them
    // for the selected and the unselected look.
    for (int row = 0; row < 2; ++row) {
        painter.setPen(row == 0 ? QuickSetupButtonUpTextColor : QuickSetupButtonDownTextColor);
        for (int column = 0; column < 2; ++column) {
            // The extra pixel at the top keeps the text off the cell's edge: row 1, column 1 gives
            // left 55, top 12, width 41, height 10.
            const QRect text(column * QuickSetupCellWidth + QuickSetupTextLeft, row * QuickSetupCellHeight + 1,
                             QuickSetupNameWidth, QuickSetupCellHeight - 1);
            painter.drawText(text, Qt::AlignCenter, shown);
        }
    }
    return picture;
}

void Keyboard::updateQuickSetupSetting()
{
    std::array<QString, QuickSetupCount> infos;
    std::array<QPixmap, QuickSetupCount> pictures;
    for (int n = 1; n <= QuickSetupCount; ++n) {
        QString name;
        // Offline, nothing is read and the name stays empty, so the button falls back to its
        // number.
        if (m_online && m_memapi != nullptr) {
            const ParamAddress address = Addresses::quickSetupName(n);
            QString read;
            // 0 means the read succeeded; a failed read counts as no name. Trimming makes a name
            // of blanks empty too, so it shows the number instead of a bare button.
            if (m_memapi->MAPI_getStringParam(address.element, address.param, 0, read) == 0)
                name = read.trimmed();
        }
        const auto at = static_cast<std::size_t>(n - 1);
        infos[at] = QuickSetup + TwoHalfSpace + (name.isEmpty() ? QString::number(n) : name);
        pictures[at] = quickSetupPicture(n, name);
    }
    // The buttons change only after all six names have been read and all pictures drawn.
    for (std::size_t at = 0; at < infos.size(); ++at)
        btnQuickSetup[at]->setCombinedImage(pictures[at]);
    for (std::size_t at = 0; at < infos.size(); ++at)
        m_host->appendInfoMessageList(btnQuickSetup[at], infos[at]);
}

// --- Audio connection -------------------------------------------------------

void Keyboard::updateAudioConnectionMode()
{
    // The request is tied to a change of the mode. Other callers use updateAudio directly and
    // refresh the widgets without sending it.
    if (m_memapi != nullptr)
        m_memapi->MAPI_sendAudioConnectionModeRequest();
    updateAudio();
}

void Keyboard::updateAudio()
{
    // The sends are hidden in one case only: online, outside voice mode, audio connection 1 and an
    // output select other than 1. If either notifier does not exist yet, they stay visible.
    bool sends = true;
    if (!m_voiceMode && m_online && m_outputSelect != nullptr && m_audioConnection != nullptr &&
        m_audioConnection->getValue() == 1)
        sends = m_outputSelect->getValue() == 1;
    for (QWidget* widget : std::initializer_list<QWidget*>{dialChorusSend, textChorusSend, dialReverbSend,
                                                           textReverbSend})
        widget->setVisible(sends);
    usbIOMode->setVisible(m_online);
    labelAudioConnection->setVisible(m_online);

    if (!m_online || m_audioConnection == nullptr) {
        for (CExpress* label : {labelDirectMonitor1, labelDirectMonitor2, labelLocal})
            label->hide();
        for (QWidget* button : std::initializer_list<QWidget*>{btnDirectMonitor1, btnDirectMonitor2, btnLocal})
            button->hide();
        return;
    }
    const int mode = m_audioConnection->getValue();
    // Mode 0 shows AD and Part, mode 1 shows AD/Part and Part, mode 2 shows AD/Part alone. Another
    // value leaves the monitor controls as they were. They are shown explicitly because going
    // offline hid them.
    if (mode >= 0 && mode <= 2) {
        labelDirectMonitor1->setText(mode == 0 ? QStringLiteral("AD") : QStringLiteral("AD/Part"));
        labelDirectMonitor1->show();
        btnDirectMonitor1->show();
        labelDirectMonitor2->setText(QStringLiteral("Part"));
        labelDirectMonitor2->setVisible(mode != 2);
        btnDirectMonitor2->setVisible(mode != 2);
    }
    btnLocal->show();
    labelLocal->show();
}

// --- Tempo ------------------------------------------------------------------

void Keyboard::evaluateTempo()
{
    // Cleared first, so going offline always returns the panel to its own tempo controls.
    m_externalTempo = false;
    if (m_online && m_midiSync != nullptr && m_tempoSource != nullptr) {
        // MIDI sync decides unless it is automatic. Sync 2 with tempo source 1 is external, sync 2
        // with source 0 is internal, and sync 1 is external whatever the source says.
        int source = m_midiSync->getValue();
        if (source == Addresses::AutoMidiSync)
            source = m_tempoSource->getValue();
        m_externalTempo = source == Addresses::ExternalTempo;
    }
}

void Keyboard::updateTempo()
{
    if (m_tempoSource == nullptr || m_midiSync == nullptr)
        return;
    evaluateTempo();
    widgetShowHide();
}

// --- Preferences: MIDI thru and colour hue ---------------------------------

MemAPI_vst_kelta_keltb::IPrefsQuery* Keyboard::preferences() const
{
    return m_memapi != nullptr ? m_memapi->MAPI_prefs() : nullptr;
}

void Keyboard::storePreference(int item, int value)
{
    MemAPI_vst_kelta_keltb::IPrefsQuery* prefs = preferences();
    // An unchanged value is not written. A property that was never set reads as 0 through toInt,
    // so storing 0 over it writes nothing either.
    if (prefs == nullptr || prefs->getProperty(item).toInt() == value)
        return;
    prefs->setProperty(item, value);
    // Only this item: another editor in the same host keeps its own changes.
    NS_Utilities_vst_kelta_keltb::EditorSettings settings;
    settings.setValue(GenericEditor_vst_kelta_keltb::EditorIPrefsQuery::settingsKey(item), value);
}

void Keyboard::setMidiThruUp()
{
    // MIDI thru is offered only in the standalone program. In a plug-in host the switch is hidden
    // and left unbound and unconnected.
    if (m_memapi->MAPI_getVSTHostType() != VstIVstConnect_vst_kelta_keltb::kStandaloneHost) {
        labelMidiThru->hide();
        midiThruSw->hide();
        return;
    }
    m_memapi->MAPI_assignServer(midiThruSw, -1, -1, -1);
    // Connected before the stored state is set. If setChecked changes the switch, the slot runs
    // once from the signal and again from the call below; that call is needed when the state did
    // not change, to set the info text. The stored value is equal by then, so it is not written
    // again.
    connect(midiThruSw, &QAbstractButton::toggled, this, &Keyboard::changeMidiThruSwitch);
    if (const MemAPI_vst_kelta_keltb::IPrefsQuery* prefs = preferences()) {
        midiThruSw->setChecked(prefs->getProperty(Addresses::MidiThruPreference).toInt() != 0);
        changeMidiThruSwitch(midiThruSw->isChecked());
    }
}

void Keyboard::changeMidiThruSwitch(bool on)
{
    if (m_memapi == nullptr || m_memapi->MAPI_getVSTHostType() != VstIVstConnect_vst_kelta_keltb::kStandaloneHost)
        return;
    m_host->appendInfoMessageList(midiThruSw, MIDIThru + TwoHalfSpace + onOff(on));
    storePreference(Addresses::MidiThruPreference, on ? 1 : 0);
}

void Keyboard::updateHue()
{
    // Starting a running timer restarts it: moves at 0, 200 and 400 ms lead to one change at 900
    // ms.
    m_hueTimer.start(HueDelayMs);
}

void Keyboard::changeHue()
{
    if (m_memapi == nullptr)
        return;
    // The hue comes from the handle's parameter at the time the timer fires, so it is the latest
    // position and not the one that started the wait.
    const int hue = value(Addresses::ColorHueHandle.element, Addresses::ColorHueHandle.param, 0);
    m_memapi->MAPI_setIndParam(Addresses::ColorHue.element, Addresses::ColorHue.param, 0, hue,
                               m_memapi->MAPI_dirtyAllFlags(), MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    storePreference(Addresses::ColorHuePreference, hue);
}

} // namespace MainEditor_vst_kelta_keltb
