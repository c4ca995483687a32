/*
 * Fills the panel's widgets from the stored preference items, writes them back, and keeps arrows,
 * alerts and port state in step in between. Port changes end in dataPortChanged(), which judges
 * the labels shown, so a lost port is known by the "! " mark that loading put before its name. The
 * three sync items share one set of helpers, which get their widgets from item() and keep the
 * chosen arrow strip in m_arrows. Loading and saving pick one of two item tables by standalone(),
 * and a save writes its items before the ports are set from them.
 */
#include "addons/sync/panel/SetupUpper.h"

#include "addons/sync/bar/DialogLooks.h"
#include "addons/sync/bar/SyncPictures.h"

#include "console/addresses/InsideAddresses.h"
#include "console/host/VstIVstConnect.h"
#include "console/memapi/J7RIMemAPI.h"
#include "console/ports/IMidiPortNameManager.h"
#include "console/ports/OfflineAdvice.h"
#include "console/qobject/J7RQObject.h"
#include "framework/memapi/IClientServices.h"
#include "framework/transport/MidiServiceChoice.h"
#include "framework/memapi/IPrefsQuery.h"
#include "framework/utilities/BitmapFonts.h"
#include "framework/utilities/J7R_Utils.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/popups/CVPopup.h"

#include <QLabel>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QUuid>

namespace SyncInit_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::IPrefsQuery;

namespace {

// Matches a label that begins with MissingPrefix. The two must change together, or a lost port in
// the merged popup would pass as present.
const QRegularExpression kIncompletePortRE(QStringLiteral("^! .*"));
const QString MissingPrefix = QStringLiteral("! ");

// Preference items of the panel.
namespace Item {
// These numbers are the keys the values are stored under, so a changed number makes the panel read
// and write another item.
constexpr int DeviceNumber = 0;
constexpr int MasterOn = 560;
constexpr int MasterToComputer = 561;
constexpr int CurrentOn = 562;
constexpr int CurrentToComputer = 563;
constexpr int VoiceOn = 564;
constexpr int VoiceToComputer = 565;
constexpr int AutoStart = 566;
} // namespace Item

// The port items of one kind of host; -1: not kept there.
struct PortItems {
    // detail is 1 for the four separate ports and 0 for the merged popup. merged keeps that
    // popup's label as text; the other fields come in pairs, an identifier and a name for one
    // port.
    int detail;
    int merged;
    int in1Id, in1Name;
    int out1Id, out1Name;
    int in4Id, in4Name;
    int out4Id, out4Name;
};

// The values fill the fields by position, and the numbers do not run in field order: 569 and 571
// are identifier and name of input 1, 570 and 572 those of output 1. A swapped pair would still
// compile.
constexpr PortItems StandalonePortItems{573, 578, 569, 571, 570, 572, 574, 576, 575, 577};
constexpr PortItems HostPortItems{521, 526, -1, -1, 558, 12, 522, 524, 523, 525};

const char* const ToInstrumentText = QT_TRANSLATE_NOOP("setupUpper", "PC > KELTA/KELTB");
const char* const ToComputerText = QT_TRANSLATE_NOOP("setupUpper", "KELTA/KELTB > PC");

// Anchors the pattern at both ends, so the whole text has to match: "! Port A" does, "Port! A"
// does not.
bool containsWhole(const QRegularExpression& pattern, const QString& text)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern.pattern())).match(text).hasMatch();
}

// The index of missing in list; else 0, or, when the saved port has a
// name, missing appended and its index.
int missingIndex(QStringList& list, const QString& missing, bool withName)
{
    // With "! Synth" missing from a list of three labels, withName gives a fourth label and index
    // 3. Without a name the list stays as it is and the answer is 0, the entry that counts as no
    // port chosen.
    const int index = list.indexOf(missing);
    if (index >= 0)
        return index;
    if (!withName)
        return 0;
    list.append(missing);
    return int(list.size()) - 1;
}

// The label of the popup's current value.
QString popupText(const CVPopup_vst_kelta_keltb* popup)
{
    // The popup's value counts from its minimum, the list from 0. An index outside the list gives
    // an empty text, which holds no "!" and so does not count as lost.
    return popup->labelList().value(popup->value() - popup->minimum());
}

} // namespace

// Bundles the widgets of one sync item so that the same helpers serve all three. The pointers are
// borrowed from the form's members; index is the item's place in m_arrows.
struct SetupUpper::SyncItem {
    int index;
    COnOffButton_vst_kelta_keltb* onOff;
    CExpress* arrow;
    CRadioButton_vst_kelta_keltb* pc;
    COnOffButton_vst_kelta_keltb* toggle;
    CRadioButton_vst_kelta_keltb* vj;
    CLabelDisplay_vst_kelta_keltb* text;
};

// The order matters: widgets first, then the port names, then the connections, and after them the
// clicks that rely on the connected slots. m_arrows points at a strip from the start, so
// setOnOff() has one to cut from before a direction is set.
SetupUpper::SetupUpper(QWidget* parent, J7RIMemAPI_vst_kelta_keltb* memapi)
    : QFrame(parent), m_memapi(memapi),
      m_names(memapi != nullptr ? memapi->MAPI_getMidiPortNameManager() : nullptr),
      m_rightArrow(SyncPictures::arrowStrip(true)),
      m_leftArrow(SyncPictures::arrowStrip(false)), m_arrows{&m_rightArrow, &m_rightArrow, &m_rightArrow}
{
    setupUi(this);
    NS_Utilities_vst_kelta_keltb::adjustFont(this);
    if (m_memapi != nullptr && m_memapi->MAPI_cs() != nullptr) {
        m_memapi->MAPI_cs()->CS_updatePortInformation();
        if (m_names != nullptr)
            m_names->renew();
        m_memapi->MAPI_setPortsFromPreferences();
    }
    connect(btnUsbDetail, &QAbstractButton::toggled, this, &SetupUpper::updatePortType);
    connect(btnMaster, &QAbstractButton::toggled, this, &SetupUpper::setMasterOnOff);
    connect(btnCurrent, &QAbstractButton::toggled, this, &SetupUpper::setCurrentOnOff);
    connect(btnVoice, &QAbstractButton::toggled, this, &SetupUpper::setVoiceOnOff);
    connect(btnMasterPC, &QAbstractButton::toggled, this, &SetupUpper::setMasterDirection);
    connect(btnCurrentPC, &QAbstractButton::toggled, this, &SetupUpper::setCurrentDirection);
    connect(btnVoicePC, &QAbstractButton::toggled, this, &SetupUpper::setVoiceDirection);
    connect(btnMasterToggle, &QAbstractButton::pressed, this, &SetupUpper::toggleMasterDirection);
    connect(btnCurrentToggle, &QAbstractButton::pressed, this, &SetupUpper::toggleCurrentDirection);
    connect(btnVoiceToggle, &QAbstractButton::pressed, this, &SetupUpper::toggleVoiceDirection);
    // Input 1 can be chosen in the standalone host; elsewhere its popup is hidden and unconnected,
    // and its preference items are -1.
    if (standalone())
        connect(lstInpPort1, &QAbstractSlider::valueChanged, this, &SetupUpper::dataPortChanged);
    else
        lstInpPort1->hide();
    const bool integration = m_memapi != nullptr && m_memapi->MAPI_getVSTHostType() == 0;
    // The form puts this popup at y 34; for host type 0 it moves to 76, the height of the port 4
    // popups on the detail page, and the backgrounds are exchanged below.
    if (integration)
        lstUSBPort->move(lstUSBPort->x(), 76);
    // lstInpPort1 is left out because it was dealt with above; connecting it twice would run the
    // slot twice for one change.
    for (CVPopup_vst_kelta_keltb* popup : {lstUSBPort, lstInpPort4, lstOutPort1, lstOutPort4})
        connect(popup, &QAbstractSlider::valueChanged, this, &SetupUpper::dataPortChanged);
    if (integration) {
        usbDetailBackground->setBackgroundPixmap(SyncPictures::picture(":/img/srdn_vst_bak_usb_detail.png"));
        setupUpperBackground->setBackgroundPixmap(
            SyncPictures::picture(":/img/srdn_vst_bak_set_and_sync.png"));
        usbBackground->setBackgroundPixmap(SyncPictures::picture(":/img/srdn_vst_bak_usb.png"));
    }
    btnUsbDetail->setChecked(false);
    // The clicks set the first direction through the toggled signals, so that setDirection() gives
    // each item its arrow and text. Before the connections they would change the radios alone.
    btnMasterPC->click();
    btnCurrentPC->click();
    btnVoicePC->click();
    lblMessage1->hide();
    lblMessage2->hide();
    if (m_memapi != nullptr)
        connect(m_memapi->qObject(), &J7RQObject_vst_kelta_keltb::midiServiceChanged, this,
                &SetupUpper::updateServiceAdvice);
    // Covers the state at the start, which no signal reports. It also makes the first check of the
    // ports, so updatePortEnable() may go out before a caller has connected to it: read portReady
    // once after construction.
    updateServiceAdvice();
}

void SetupUpper::updateServiceAdvice()
{
    QString advice = Console_vst_kelta_keltb::offlineAdvice(m_memapi);
    // The note is added to an advice but not shown by itself: with an empty advice the text stays
    // empty and the line hidden.
    if (const QString choice = Console_vst_kelta_keltb::serviceChoiceNote(m_memapi);
        !advice.isEmpty() && !choice.isEmpty())
        advice += QLatin1Char('\n') + choice;
    // A service that is back lists its ports anew: the lists shown were
    // taken while it was gone, when every chosen port was missing.
    const bool back = advice.isEmpty() && !lblServiceProblem->text().isEmpty();
    // back has to be worked out before this, since the label's old text is the record that the
    // service was gone.
    lblServiceProblem->setText(advice);
    lblServiceProblem->setVisible(!advice.isEmpty());
    if (back && m_names != nullptr) {
        // The reload starts from the saved preferences, so a port chosen in a popup but not yet
        // saved is replaced.
        m_names->renew();
        loadPortPrefsFromMemAPI();
    }
    // Comes after the label is set, because dataPortChanged() looks at the label to decide on the
    // other alerts.
    updatePortType();
}

bool SetupUpper::standalone() const
{
    // Without a memory API the answer is false, so the host's item table applies.
    return m_memapi != nullptr &&
           m_memapi->MAPI_getVSTHostType() == VstIVstConnect_vst_kelta_keltb::kStandaloneHost;
}

void SetupUpper::updatePortType()
{
    // The page numbers follow the order in which the form adds the pages: 0 the merged popup, 1
    // the separate ports.
    stackPortTypeBackground->setCurrentIndex(btnUsbDetail->isChecked() ? 1 : 0);
    // Painting is held back while colours and alerts change, so that they appear together.
    setUpdatesEnabled(false);
    dataPortChanged();
    setUpdatesEnabled(true);
}

void SetupUpper::portChanged(CVPopup_vst_kelta_keltb* pVPopup)
{
    pVPopup->setProperty("foregroundColor", popupText(pVPopup).contains(QLatin1Char('!'))
                                                ? DialogLooks::LostPortTextColor
                                                : DialogLooks::PortListTextColor);
    pVPopup->update();
}

// Judges the ports of the page in use and shows one alert at most: lblMessage1 for a lost port,
// lblMessage2 for one not chosen. The other page has no say, so switching the view can change
// portReady.
void SetupUpper::dataPortChanged()
{
    bool ready = false;
    if (btnUsbDetail->isChecked()) {
        if (standalone())
            portChanged(lstInpPort1);
        for (CVPopup_vst_kelta_keltb* popup : {lstInpPort4, lstOutPort1, lstOutPort4})
            portChanged(popup);
        if (popupText(lstInpPort4).contains(QLatin1Char('!')) ||
            popupText(lstOutPort4).contains(QLatin1Char('!'))) {
            lblMessage1->show();
            lblMessage2->hide();
        } else {
            // Both port 4 popups must stand above index 0; the ports 1 are coloured but do not
            // count here. Input 4 at 2 and output 4 at 0 is not ready and shows lblMessage2.
            ready = lstInpPort4->value() > 0 && lstOutPort4->value() > 0;
            lblMessage1->hide();
            lblMessage2->setVisible(!ready);
        }
    } else {
        portChanged(lstUSBPort);
        if (containsWhole(kIncompletePortRE, popupText(lstUSBPort))) {
            lblMessage1->show();
            lblMessage2->hide();
        } else {
            ready = lstUSBPort->value() > 0;
            lblMessage1->hide();
            lblMessage2->setVisible(!ready);
        }
    }
    // The service's line says more than an alert of the ports could.
    if (lblServiceProblem->isVisibleTo(this)) {
        // isVisibleTo() tells whether the label would show along with the panel, so the test also
        // works before the panel is on screen. ready is not affected.
        lblMessage1->hide();
        lblMessage2->hide();
    }
    // The new state is stored before the signal, so that a slot reading portReady finds it; an
    // unchanged state sends nothing.
    if (ready != portReady) {
        portReady = ready;
        emit updatePortEnable();
    }
}

SetupUpper::SyncItem SetupUpper::item(int which)
{
    // Any number but 0 and 1 gives the voice item. The numbers are also the places in m_arrows,
    // which holds three.
    switch (which) {
    case 0:
        return {0,           btnMaster,          labelMasterDirection, btnMasterPC, btnMasterToggle,
                btnMasterVJ, textMasterDirection};
    case 1:
        return {1,
                btnCurrent,
                labelCurrentDirection,
                btnCurrentPC,
                btnCurrentToggle,
                btnCurrentVJ,
                textCurrentDirection};
    default:
        return {2, btnVoice, labelVoiceDirection, btnVoicePC, btnVoiceToggle, btnVoiceVJ, textVoiceDirection};
    }
}

void SetupUpper::setOnOff(const SyncItem& syncItem, bool on)
{
    // Of the strip's two pictures, 1 is taken for on and 0 for off. The arrow lies partly beneath
    // the three buttons, so they are repainted after it changes.
    syncItem.arrow->setBackgroundPixmap(J7R_Utils::extractPixmap(*m_arrows[syncItem.index], on ? 1 : 0, 2));
    syncItem.pc->repaint();
    syncItem.toggle->repaint();
    syncItem.vj->repaint();
}

void SetupUpper::setDirection(const SyncItem& syncItem, bool toComputer)
{
    // The strip is chosen before setOnOff() cuts the picture from it; the other way round the
    // arrow would keep the former direction.
    m_arrows[syncItem.index] = toComputer ? &m_leftArrow : &m_rightArrow;
    syncItem.text->setText(tr(toComputer ? ToComputerText : ToInstrumentText));
    setOnOff(syncItem, syncItem.onOff->isChecked());
}

void SetupUpper::toggleDirection(const SyncItem& syncItem)
{
    // Clicks the other radio instead of drawing the arrow here, so that radios, arrow and text
    // change together through the connected direction slot.
    if (syncItem.pc->isChecked())
        syncItem.vj->click();
    else
        syncItem.pc->click();
}

void SetupUpper::setMasterOnOff(bool on)
{
    setOnOff(item(0), on);
}

void SetupUpper::setCurrentOnOff(bool on)
{
    setOnOff(item(1), on);
}

void SetupUpper::setVoiceOnOff(bool on)
{
    setOnOff(item(2), on);
}

void SetupUpper::setMasterDirection(bool toComputer)
{
    setDirection(item(0), toComputer);
}

void SetupUpper::setCurrentDirection(bool toComputer)
{
    setDirection(item(1), toComputer);
}

void SetupUpper::setVoiceDirection(bool toComputer)
{
    setDirection(item(2), toComputer);
}

void SetupUpper::toggleMasterDirection()
{
    toggleDirection(item(0));
}

void SetupUpper::toggleCurrentDirection()
{
    toggleDirection(item(1));
}

void SetupUpper::toggleVoiceDirection()
{
    toggleDirection(item(2));
}

void SetupUpper::loadPrefsFromMemAPI()
{
    // The service is stored apart from the preference items, so its list is filled even without a
    // memory API.
    lstMidiService->setValue(int(Transport_vst_kelta_keltb::storedMidiService()));
    IPrefsQuery* prefs = m_memapi != nullptr ? m_memapi->MAPI_prefs() : nullptr;
    if (prefs != nullptr) {
        const PortItems& items = standalone() ? StandalonePortItems : HostPortItems;
        // A value that is no number reads as 0 and gives the merged view. A number other than 0
        // and 1 ends the load here, and the remaining widgets keep their state.
        const int detail = prefs->getProperty(items.detail).toInt();
        if (detail != 0 && detail != 1)
            return;
        btnUsbDetail->setChecked(detail == 1);
        lstDeviceNumber->setValue(prefs->getProperty(Item::DeviceNumber).toInt());
        // With MasterOn 1 and MasterToComputer 0, btnMaster is checked and btnMasterVJ clicked;
        // the slots then show picture 1 of the right arrow and ToInstrumentText.
        const auto choose = [&](int onItem, int directionItem, int which) {
            const SyncItem syncItem = item(which);
            syncItem.onOff->setChecked(prefs->getProperty(onItem).toInt() != 0);
            if (prefs->getProperty(directionItem).toInt() != 0)
                syncItem.pc->click();
            else
                syncItem.vj->click();
        };
        choose(Item::MasterOn, Item::MasterToComputer, 0);
        choose(Item::CurrentOn, Item::CurrentToComputer, 1);
        choose(Item::VoiceOn, Item::VoiceToComputer, 2);
        btnAutoStart->setChecked(prefs->getProperty(Item::AutoStart).toInt() != 0);
        loadPortPrefsFromMemAPI();
    }
    // Needed although the popups signal their changes: if a new list leaves the value at the same
    // number, valueChanged need not arrive, while the label under that number may be another.
    dataPortChanged();
}

void SetupUpper::loadPortPrefsFromMemAPI()
{
    IPrefsQuery* prefs = m_memapi != nullptr ? m_memapi->MAPI_prefs() : nullptr;
    if (prefs == nullptr || m_names == nullptr)
        return;
    // Both views are loaded whichever is shown, so that switching with btnUsbDetail finds its
    // popups filled.
    loadUSBMergedPrefs(prefs);
    loadUSBDetailPrefs(prefs);
}

void SetupUpper::loadUSBMergedPrefs(IPrefsQuery* prefs)
{
    QStringList list = DialogLooks::labelSafe(m_names->getMergedPortNameList());
    const QString saved = DialogLooks::labelSafe(
        prefs->getProperty(standalone() ? StandalonePortItems.merged : HostPortItems.merged).toString());
    // The plain name is tried first. If "Synth" is gone from a list of two, "! Synth" is appended
    // and chosen at index 2; with nothing saved the popup stands at 0.
    int index = list.indexOf(saved);
    if (index < 0)
        index = missingIndex(list, MissingPrefix + saved, !saved.isEmpty());
    lstUSBPort->setLabels(list.join(QLatin1Char(';')));
    lstUSBPort->setValue(index);
}

void SetupUpper::loadUSBDetailPrefs(IPrefsQuery* prefs)
{
    const bool alone = standalone();
    const PortItems& items = alone ? StandalonePortItems : HostPortItems;
    // lookup answers the index of a valid saved port, -1 for none.
    const auto fill = [&](CVPopup_vst_kelta_keltb* popup, const QStringList& names, int idItem, int nameItem,
                          bool guid, const auto& lookup) {
        QStringList list = DialogLooks::labelSafe(names);
        const QString id = prefs->getProperty(idItem).toString();
        const QString name = prefs->getProperty(nameItem).toString();
        int index = 0;
        // Without a usable identifier the popup goes to 0 and the saved name is not looked at.
        // With one, a failed lookup shows the port's short name with the mark in front.
        if (guid ? !QUuid::fromString(id).isNull() : !id.isEmpty()) {
            index = lookup(id, name);
            if (index < 0)
                index = missingIndex(list,
                                     MissingPrefix + DialogLooks::labelSafe(m_names->getPortShortName(name)),
                                     !name.isEmpty());
        }
        popup->setLabels(list.join(QLatin1Char(';')));
        popup->setValue(index);
    };
    const auto portLookup = [this](bool output) {
        return [this, output](const QString& id, const QString& name) {
            // A null GUID means that no present port fits the saved identifier and name; -1 then
            // makes fill add the marked entry.
            const QUuid valid = m_names->getValidPortGUID(QUuid::fromString(id), name, output);
            return valid.isNull() ? -1 : m_names->getPortIndexFromUSBSortedList(valid, output);
        };
    };
    if (alone) {
        fill(lstInpPort1, m_names->getUSBSortedPortNameList(false), items.in1Id, items.in1Name, true,
             portLookup(false));
        fill(lstOutPort1, m_names->getUSBSortedPortNameList(true), items.out1Id, items.out1Name, true,
             portLookup(true));
    } else {
        // In a host, output 1 is known by a text identifier and not by a GUID, so it has its own
        // list and lookup, and fill just asks for a non-empty text.
        fill(lstOutPort1, m_names->getUSBSortedVSTOutPortNameList(), items.out1Id, items.out1Name, false,
             [this](const QString& id, const QString& name) {
                 const QString valid = m_names->getValidVSTOutPortIdentifier(id, name);
                 return valid.isEmpty() ? -1 : m_names->getVSTOutPortIndexFromUSBSortedList(valid);
             });
    }
    fill(lstInpPort4, m_names->getUSBSortedPortNameList(false), items.in4Id, items.in4Name, true,
         portLookup(false));
    fill(lstOutPort4, m_names->getUSBSortedPortNameList(true), items.out4Id, items.out4Name, true,
         portLookup(true));
}

void SetupUpper::savePortPrefsToMemAPI()
{
    IPrefsQuery* prefs = m_memapi != nullptr ? m_memapi->MAPI_prefs() : nullptr;
    if (prefs == nullptr || m_names == nullptr)
        return;
    // The merged save also writes the single ports behind the choice; the detail save leaves the
    // merged item as it was.
    if (btnUsbDetail->isChecked())
        saveUSBDetailPrefs(prefs);
    else
        saveUSBMergedPrefs(prefs);
}

namespace {

// Writes a port's identifier and name when index lies within names.
void writePort(IPrefsQuery* prefs, int idItem, int nameItem, int index, const QStringList& names,
               const QString& identifier)
{
    // The range check keeps the stored entry of a lost port: with three names its marked label
    // stands at index 3, which is past the end, so nothing is written.
    if (idItem < 0 || index < 0 || index >= names.size())
        return;
    prefs->setProperty(idItem, identifier);
    prefs->setProperty(nameItem, names.at(index));
}

} // namespace

void SetupUpper::saveUSBMergedPrefs(IPrefsQuery* prefs)
{
    const QStringList inputs = m_names->getRealPortNameList(false);
    const QStringList outputs = m_names->getRealPortNameList(true);
    const QStringList hostOutputs = m_names->getVSTOutRealPortNameList();
    // Leaves the items of a lost port as they are stored, so that it can be found again when it
    // returns.
    if (containsWhole(kIncompletePortRE, popupText(lstUSBPort)))
        return;
    const bool alone = standalone();
    const PortItems& items = alone ? StandalonePortItems : HostPortItems;
    prefs->setProperty(items.merged, popupText(lstUSBPort));
    // The merged value is turned into one index for each single port, and these go with the
    // unsorted name lists and GUID calls. The detail save uses the USB-sorted ones; the two kinds
    // of index must not be mixed.
    const int v = lstUSBPort->value();
    if (alone) {
        const int in1 = m_names->getInputPort1FromMergedPort(v);
        writePort(prefs, items.in1Id, items.in1Name, in1, inputs,
                  m_names->getPortGUID(in1, false).toString());
    }
    const int in4 = m_names->getInputPort4FromMergedPort(v);
    writePort(prefs, items.in4Id, items.in4Name, in4, inputs, m_names->getPortGUID(in4, false).toString());
    const int out1 = m_names->getOutputPort1FromMergedPort(v);
    if (alone)
        writePort(prefs, items.out1Id, items.out1Name, out1, outputs,
                  m_names->getPortGUID(out1, true).toString());
    else
        writePort(prefs, items.out1Id, items.out1Name, out1, hostOutputs,
                  m_names->getVSTOutPortIdentifier(out1));
    const int out4 = m_names->getOutputPort4FromMergedPort(v);
    writePort(prefs, items.out4Id, items.out4Name, out4, outputs,
              m_names->getPortGUID(out4, true).toString());
}

void SetupUpper::saveUSBDetailPrefs(IPrefsQuery* prefs)
{
    const QStringList inputs = m_names->getUSBSortedRealPortNameList(false);
    const QStringList outputs = m_names->getUSBSortedRealPortNameList(true);
    const QStringList hostOutputs = m_names->getUSBSortedVSTOutRealPortNameList();
    const bool alone = standalone();
    const PortItems& items = alone ? StandalonePortItems : HostPortItems;
    if (alone) {
        const int in1 = lstInpPort1->value();
        writePort(prefs, items.in1Id, items.in1Name, in1, inputs,
                  m_names->getPortGUIDFromUSBSortedList(in1, false).toString());
    }
    const int in4 = lstInpPort4->value();
    writePort(prefs, items.in4Id, items.in4Name, in4, inputs,
              m_names->getPortGUIDFromUSBSortedList(in4, false).toString());
    const int out1 = lstOutPort1->value();
    if (alone)
        writePort(prefs, items.out1Id, items.out1Name, out1, outputs,
                  m_names->getPortGUIDFromUSBSortedList(out1, true).toString());
    else
        writePort(prefs, items.out1Id, items.out1Name, out1, hostOutputs,
                  m_names->getVSTOutPortIdentifierFromUSBSortedList(out1));
    const int out4 = lstOutPort4->value();
    writePort(prefs, items.out4Id, items.out4Name, out4, outputs,
              m_names->getPortGUIDFromUSBSortedList(out4, true).toString());
}

bool SetupUpper::savePrefsToMemAPI()
{
    const int service = lstMidiService->value();
    // Drops a value outside the enum before the cast and skips an unchanged choice. It runs before
    // the null check, so a new service is stored even if the method then returns false.
    if (service >= int(Transport_vst_kelta_keltb::MidiService::Automatic) &&
        service <= int(Transport_vst_kelta_keltb::MidiService::Alsa) &&
        service != int(Transport_vst_kelta_keltb::storedMidiService()))
        Transport_vst_kelta_keltb::storeMidiService(Transport_vst_kelta_keltb::MidiService(service));
    if (m_memapi == nullptr)
        return false;
    IPrefsQuery* prefs = m_memapi->MAPI_prefs();
    if (prefs != nullptr) {
        const PortItems& items = standalone() ? StandalonePortItems : HostPortItems;
        // Read before anything is written, since the test further down asks whether this save
        // changed either identifier of port 4.
        const QVariant in4Before = prefs->getProperty(items.in4Id);
        const QVariant out4Before = prefs->getProperty(items.out4Id);
        prefs->setProperty(items.detail, btnUsbDetail->isChecked() ? 1 : 0);
        prefs->setProperty(Item::DeviceNumber, lstDeviceNumber->value());
        // Checked states go in as bool and are loaded with toInt(), where true gives 1 and false
        // 0.
        prefs->setProperty(Item::CurrentOn, btnCurrent->isChecked());
        prefs->setProperty(Item::CurrentToComputer, btnCurrentPC->isChecked());
        prefs->setProperty(Item::VoiceOn, btnVoice->isChecked());
        prefs->setProperty(Item::VoiceToComputer, btnVoicePC->isChecked());
        prefs->setProperty(Item::AutoStart, btnAutoStart->isChecked());
        prefs->setProperty(Item::MasterOn, btnMaster->isChecked());
        prefs->setProperty(Item::MasterToComputer, btnMasterPC->isChecked());
        savePortPrefsToMemAPI();
        // A new identifier for input 4 or output 4 sets kOnline to Offline before the ports are
        // set anew. A change of the ports 1 alone does not.
        if (prefs->getProperty(items.in4Id) != in4Before || prefs->getProperty(items.out4Id) != out4Before)
            m_memapi->MAPI_setIndParam(ConsoleAddresses_vst_kelta_keltb::EditorState::element,
                                       ConsoleAddresses_vst_kelta_keltb::EditorState::kOnline, 0,
                                       ConsoleAddresses_vst_kelta_keltb::Online::Offline,
                                       m_memapi->MAPI_dirtyAllFlags(nullptr),
                                       MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    }
    // Comes after the items are written, because the ports are set from them; a negative answer
    // counts as failure.
    return m_memapi->MAPI_setPortsFromPreferences() >= 0;
}

} // namespace SyncInit_vst_kelta_keltb
