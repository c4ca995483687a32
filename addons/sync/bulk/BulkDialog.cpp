/*
 * Runs the bulk dialog, in which the user picks a direction and the blocks to move and then
 * watches the transfer. The constructor lays the controls over a painted background; initialize
 * then fetches the sync manager and the two notifiers, and without it nothing can be started.
 * startTransmit turns the check boxes into the manager's option groups, and the manager's signals
 * come back to setBulkType, setProgress, setError and endSync. m_state is what these share: a
 * method sets it and calls updateGUI, which alone decides from it which of the stop, close and
 * guard widgets are shown. A finished transfer closes the dialog by itself after the received data
 * has been processed.
 */
#include "addons/sync/bulk/BulkDialog.h"

#include "addons/sync/bar/DialogLooks.h"
#include "addons/sync/bar/SyncBar.h"
#include "addons/sync/bar/SyncPictures.h"
#include "addons/sync/wrapper/EnterPulse.h"

#include "console/addresses/InsideAddresses.h"
#include "console/memapi/J7RIMemAPI.h"
#include "console/syncmanagers/CDataSyncManager.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/IPrefsQuery.h"
#include "framework/utilities/BitmapFonts.h"
#include "framework/utilities/GuiThread.h"
#include "framework/utilities/J7R_Utils.h"
#include "widgets/buttonrows/CPluralButtons.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>

namespace SyncInit_vst_kelta_keltb {

using namespace J7REditorMidi_vst_kelta_keltb;
using DialogLooks::placed;
using MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;

namespace {

// In the dialog's coordinates. The bar is a child of the dialog itself, created after the
// background, so it lies above the guard, which is a child of the background and covers this place
// too.
const QPoint kBarPoint(220, 366);
// An alpha of 128 lets the controls show through dimmed while a transfer runs.
const QColor kGuardColor(66, 66, 66, 128);
constexpr int NormalUserBanks = 3;

// The bar's text for the block being moved; the current data is named by the editor's mode.
struct BlockText {
    // The block as the manager names it in its syncNext signal.
    SyncFeature feature;
    const char* text;
};

// QT_TRANSLATE_NOOP just marks the texts for translation and leaves them as they are; setBulkType
// translates them later and has to use the same context, "bulkDialog". The system block and the
// global parameters share one name because a single check box covers both.
const BlockText blockTexts[] = {
    {kSyncSystemBlock, QT_TRANSLATE_NOOP("bulkDialog", "Global")},
    {kSyncGlobalParameters, QT_TRANSLATE_NOOP("bulkDialog", "Global")},
    {kSyncUserVoiceBank1, QT_TRANSLATE_NOOP("bulkDialog", "Normal User 1")},
    {kSyncUserVoiceBank2, QT_TRANSLATE_NOOP("bulkDialog", "Normal User 2")},
    {kSyncUserVoiceBank3, QT_TRANSLATE_NOOP("bulkDialog", "Normal User 3")},
    {kSyncUserDrumVoices, QT_TRANSLATE_NOOP("bulkDialog", "Drum User")},
    {kSyncFavoriteFlags, QT_TRANSLATE_NOOP("bulkDialog", "Preset(Favorites)")},
};
const char* const CURRENT_VOICE = QT_TRANSLATE_NOOP("bulkDialog", "Current Voice");
const char* const CURRENT_MIX = QT_TRANSLATE_NOOP("bulkDialog", "Current Mix");

// Modes whose current data can be moved: voice, pattern, song.
bool currentMovable(int mode)
{
    return mode == 0 || mode == 2 || mode == 3;
}

} // namespace

BulkDialog::BulkDialog(QWidget* parent)
    : SyncDialogFrame(parent), m_afterDrain(
                                   *this,
                                   [this] {
                                       // Both callbacks ask for the editor at the time they run
                                       // and not now, since it may be absent at either moment.
                                       if (J7RIMemAPI_vst_kelta_keltb* editor = memapi())
                                           editor->MAPI_beginAllReceivedProcess();
                                   },
                                   [this] {
                                       J7RIMemAPI_vst_kelta_keltb* editor = memapi();
                                       // With no editor there is nothing left to wait for, so the
                                       // answer is yes and closing is not held up.
                                       return editor == nullptr || editor->MAPI_isAllReceivedProcessed();
                                   })
{
    // Has to come first, as the rest of the constructor works on the widgets it creates.
    setupUi();
    NS_Utilities_vst_kelta_keltb::adjustFont(this);
    lblMessage1->hide();
    lblMessage2->hide();
    // The strips must be loaded before the click on btnTransmit below, because setDirection cuts
    // its arrows out of them.
    m_transmitArrow = SyncPictures::picture(":/img/srdn_arw_r_set.png");
    m_receiveArrow = SyncPictures::picture(":/img/srdn_arw_l_set.png");
    QPixmap guard(guiGurad->size());
    guard.fill(kGuardColor);
    guiGurad->setBackgroundPixmap(guard);
    // Several of the controls it has to cover are created after it in setupUi and would otherwise
    // lie on top of it.
    guiGurad->raise();
    m_bar = new SyncBar(this, SyncBar::TypeBulk);
    m_bar->move(kBarPoint);
    connect(btnClose, &QAbstractButton::clicked, this, &QWidget::close);
    // The signal carries the button's new state, so this one connection serves both directions:
    // choosing Receive arrives as Transmit going off.
    connect(btnTransmit, &QAbstractButton::toggled, this, &BulkDialog::setDirection);
    connect(btnStart, &QAbstractButton::clicked, this, &BulkDialog::startTransmit);
    connect(btnStop, &QAbstractButton::clicked, this, &BulkDialog::cancelTransmit);
    connect(btnClear, &QAbstractButton::clicked, this, [this] { allOnOff(false); });
    connect(btnAll, &QAbstractButton::clicked, this, [this] { allOnOff(true); });
    for (COnOffButton_vst_kelta_keltb* box : {btnCurrentMix, btnMaster, btnDrumUserBank, btnPresetFavorites})
        connect(box, &QAbstractButton::toggled, this, &BulkDialog::buttonChanged);
    connect(btnsNormalUserBank, &CPluralButtons_vst_kelta_keltb::onOffChanged, this,
            &BulkDialog::buttonChanged);
    installShortcut(QStringLiteral("Escape"), SLOT(escape()));
    // Return is the key of the main block, Enter that of the number pad. Both reach startTransmit
    // even while Start is hidden, which is why that method checks the button itself.
    installShortcut(QStringLiteral("Return"), SLOT(startTransmit()));
    installShortcut(QStringLiteral("Enter"), SLOT(startTransmit()));
    new EnterPulse(*frameEnter, this);
    btnTransmit->click();
    // click() reports a change only if the button was not checked yet; the direct call makes sure
    // that arrows and bar are set in either case. It needs m_bar, so it cannot move above the
    // bar's creation.
    setDirection(true);
    btnCurrentMix->setChecked(true);
}

// The captions are part of the background picture and not widgets, so a control moved here also
// needs its label moved in the BulkLabels table of SyncPictures.cpp.
void BulkDialog::setupUi()
{
    setObjectName(QStringLiteral("bulkDialog"));
    resize(1014, 655);
    setFont(QFont(QStringLiteral("SOREL VJ font 8"), 6, 50));
    setContextMenuPolicy(Qt::NoContextMenu);
    bulkBackground = placed<CBgFrame_vst_kelta_keltb>(this, "bulkBackground", QRect(0, 0, 1014, 655));
    bulkBackground->setBackgroundPixmap(SyncPictures::picture(":/img/srdn_bak_bulk.png"));
    lblMessage1 = placed<CExpress>(bulkBackground, "lblMessage1", QRect(303, 101, 406, 16));
    lblMessage1->setBackgroundPixmap(SyncPictures::picture(":/img/srdn_txt_alert_bulk.png"));
    // Lies exactly on lblMessage1. updateGUI shows one of them at most, since the first needs the
    // dialog offline and the second needs it online.
    lblMessage2 = placed<CExpress>(bulkBackground, "lblMessage2", QRect(303, 101, 406, 16));
    lblMessage2->setBackgroundPixmap(SyncPictures::picture(":/img/srdn_txt_alert_2_bulk.png"));
    btnClose = DialogLooks::pushButton(bulkBackground, "btnClose", QRect(77, 60, 21, 21),
                                       ":/img/srdn_nsw_close.png");
    // Stands out by 2 pixels on every side of btnStart (449 against 451, and 45 = 41 + 4) and is
    // created before it, so it shows as a rim behind the button.
    frameEnter = placed<CExpress>(bulkBackground, "frameEnter", QRect(449, 447, 45, 21));
    frameEnter->setBackgroundPixmap(SyncPictures::enterPicture());
    btnStart = DialogLooks::pushButton(bulkBackground, "btnStart", QRect(451, 449, 41, 17),
                                       ":/img/srdn_nsw_set_start.png");
    btnStop = DialogLooks::pushButton(bulkBackground, "btnStop", QRect(520, 449, 41, 17),
                                      ":/img/srdn_nsw_set_stop.png");
    guiGurad = placed<CBgFrame_vst_kelta_keltb>(bulkBackground, "guiGurad", QRect(180, 140, 691, 281));
    labelTransmit = placed<CExpress>(bulkBackground, "labelTransmit", QRect(340, 183, 23, 7));
    labelReceive = placed<CExpress>(bulkBackground, "labelReceive", QRect(340, 227, 23, 7));
    // Common parent of the two radio buttons, whose positions count from its corner: btnReceive at
    // 42 lies at 178 + 42 = 220 in the dialog, next to its caption at 222.
    auto* direction = placed<QFrame>(bulkBackground, "directionBackground", QRect(220, 178, 170, 61));
    direction->setFrameShape(QFrame::NoFrame);
    direction->setFrameShadow(QFrame::Raised);
    btnReceive = placed<CRadioButton_vst_kelta_keltb>(direction, "btnReceive", QRect(0, 42, 170, 19));
    DialogLooks::radioLook(btnReceive);
    btnTransmit = placed<CRadioButton_vst_kelta_keltb>(direction, "btnTransmit", QRect(0, 0, 170, 19));
    DialogLooks::radioLook(btnTransmit);
    btnAll = DialogLooks::pushButton(bulkBackground, "btnAll", QRect(484, 179, 41, 17),
                                     ":/img/srdn_nsw_set_all.png");
    btnClear = DialogLooks::pushButton(bulkBackground, "btnClear", QRect(533, 179, 41, 17),
                                       ":/img/srdn_nsw_set_clear.png");
    // Centred under its painted heading: 485 + 15 / 2 = 492.5 against 452 + 82 / 2 = 493. The
    // other single boxes follow their headings in the same way.
    btnCurrentMix = DialogLooks::checkBox(bulkBackground, "btnCurrentMix", QRect(485, 244, 15, 15));
    btnMaster = DialogLooks::checkBox(bulkBackground, "btnMaster", QRect(587, 244, 15, 15));
    btnDrumUserBank = DialogLooks::checkBox(bulkBackground, "btnDrumUserBank", QRect(689, 305, 15, 15));
    btnPresetFavorites = DialogLooks::checkBox(bulkBackground, "btnPresetFavorites", QRect(485, 305, 15, 15));
    // The step of 23 matches the painted numbers 1, 2 and 3 at 584, 607 and 630.
    btnsNormalUserBank = DialogLooks::checkRow(bulkBackground, "btnsNormalUserBank", QRect(584, 302, 66, 22),
                                               NormalUserBanks, 23);
}

// Needs a memory API to be present, as it is used without a test. Call it once: a second call
// would connect the manager's signals again, and each slot would then run twice for one signal.
void BulkDialog::initialize()
{
    J7RIMemAPI_vst_kelta_keltb* api = memapi();
    m_manager = api->MAPI_getDataSyncManager();
    // Both notifiers report to updateState, which reads the two values afresh, so it does not
    // matter which of them has changed.
    m_onlineNotifier = CSimpleNotifier_vst_kelta_keltb::Create(
        *api, this, QStringLiteral("00kEditorState/kOnline"), 0, SLOT(updateState()));
    m_hardwareModeNotifier = CSimpleNotifier_vst_kelta_keltb::Create(
        *api, this, QStringLiteral("00kEditorState/kModeOnHardwareSide"), 0, SLOT(updateState()));
    if (m_manager != nullptr) {
        connect(m_manager, &CSyncManager::syncNext, this, &BulkDialog::setBulkType);
        connect(m_manager, &CSyncManager::syncProgress, this, &BulkDialog::setProgress);
        connect(m_manager, &CSyncManager::syncError, this, &BulkDialog::setError);
        // The same signal reports an aborted run and a completed one; endSync tells them apart by
        // the percentage.
        connect(m_manager, &CSyncManager::syncAbort, this, &BulkDialog::endSync);
    }
    m_state = StateReady;
    updateState();
}

void BulkDialog::updateState()
{
    // The slot can be called while initialize has created just one of the notifiers. Connection
    // and mode are judged together, so it waits until both exist.
    if (m_onlineNotifier == nullptr || m_hardwareModeNotifier == nullptr)
        return;
    m_online = m_onlineNotifier->getValue();
    m_hardwareMode = m_hardwareModeNotifier->getValue();
    updateGUI();
}

bool BulkDialog::countsAsOnline(int value)
{
    // A notifier not read yet says nothing about the connection.
    return value != 0 && value != CSimpleNotifier_vst_kelta_keltb::NoValue;
}

// Without an editor the answer is 0, which setBulkType takes for the voice mode.
int BulkDialog::editorMode() const
{
    J7RIMemAPI_vst_kelta_keltb* api = memapi();
    return api == nullptr
               ? 0
               : api->MAPI_getIndParam(ConsoleAddresses_vst_kelta_keltb::EditorState::element,
                                       ConsoleAddresses_vst_kelta_keltb::EditorState::kMode, 0, false);
}

// Each strip has two bands, off and on. Exactly one arrow is lit: for transmitting, band 1 of the
// first strip and band 0 of the second.
void BulkDialog::setDirection(bool isTransmit)
{
    labelTransmit->setBackgroundPixmap(J7R_Utils::extractPixmap(m_transmitArrow, isTransmit ? 1 : 0, 2));
    labelReceive->setBackgroundPixmap(J7R_Utils::extractPixmap(m_receiveArrow, isTransmit ? 0 : 1, 2));
    m_bar->setDirection(isTransmit);
}

// The current data and the global block count only if their box is checked, not hidden by
// updateGUI, and the instrument is in a movable mode. The user banks, drum voices and favourites
// need just the connection. isHidden is asked instead of isVisible because it stays false for a
// box of a dialog that is not on the screen yet.
bool BulkDialog::startable() const
{
    if (!online())
        return false;
    const bool modeMovable = currentMovable(m_hardwareMode);
    if (btnCurrentMix->isChecked() && !btnCurrentMix->isHidden() && modeMovable)
        return true;
    if (btnMaster->isChecked() && !btnMaster->isHidden() && modeMovable)
        return true;
    if (btnDrumUserBank->isChecked() || btnPresetFavorites->isChecked())
        return true;
    for (int bank = 0; bank < NormalUserBanks; ++bank)
        if (btnsNormalUserBank->isOn(bank))
            return true;
    return false;
}

void BulkDialog::buttonChanged()
{
    const bool start = startable();
    // More than looks: startTransmit refuses to run while this button is hidden, so its visibility
    // is also the permission to start.
    btnStart->setVisible(start);
    frameEnter->setVisible(start);
}

void BulkDialog::saveState(KeepState& state) const
{
    // 0 means transmit and 1 receive; loadState relies on the same two numbers.
    state.direction = btnTransmit->isChecked() ? 0 : 1;
    state.currentMix = btnCurrentMix->isChecked();
    state.master = btnMaster->isChecked();
    for (int bank = 0; bank < NormalUserBanks; ++bank)
        state.normalUser[std::size_t(bank)] = btnsNormalUserBank->isOn(bank);
    state.drumUser = btnDrumUserBank->isChecked();
    state.presetFavorites = btnPresetFavorites->isChecked();
}

// A direction other than 0 or 1 leaves the present choice alone. The state must hold
// NormalUserBanks bank entries, in the order in which saveState wrote them.
void BulkDialog::loadState(const KeepState& state)
{
    if (state.direction == 1)
        btnReceive->click();
    else if (state.direction == 0)
        btnTransmit->click();
    btnCurrentMix->setChecked(state.currentMix);
    btnMaster->setChecked(state.master);
    btnDrumUserBank->setChecked(state.drumUser);
    btnPresetFavorites->setChecked(state.presetFavorites);
    for (int bank = 0; bank < NormalUserBanks; ++bank)
        btnsNormalUserBank->setOn(state.normalUser[std::size_t(bank)], bank);
    // Settles Start once more after all boxes are in place, including the case where no box
    // changed and so no signal came.
    buttonChanged();
}

// Hidden boxes are switched as well. That starts nothing by itself, since startable skips hidden
// boxes and startTransmit compares the modes again.
void BulkDialog::allOnOff(bool on)
{
    for (COnOffButton_vst_kelta_keltb* box : {btnCurrentMix, btnMaster, btnDrumUserBank, btnPresetFavorites})
        box->setChecked(on);
    btnsNormalUserBank->setAllButtonOn(on);
    buttonChanged();
}

void BulkDialog::updateGUI()
{
    // Holds back painting while the widgets change one by one, so that the repaint at the end
    // shows them together.
    setUpdatesEnabled(false);
    const bool sameMode = editorMode() == m_hardwareMode;
    lblMessage1->setVisible(!online());
    lblMessage2->setVisible(online() && !sameMode);
    // Offline there is no instrument mode to compare with, so both boxes stay available for
    // choosing. Online they vanish when the modes differ, because their data cannot be moved then.
    btnCurrentMix->setVisible(!online() || sameMode);
    btnMaster->setVisible(!online() || sameMode);
    switch (m_state) {
    case StateReady:
    case StateCancelled:
    case StateFailed:
        // Cancelled and Failed share the buttons of Ready but keep what the bar shows; clearing
        // the error here for them would wipe the error picture before anyone has read it.
        if (m_state == StateReady)
            m_bar->setError(Bulk_vst_kelta_keltb::Error(0));
        // Has to follow the setVisible calls above, because startable asks whether those two boxes
        // are hidden.
        buttonChanged();
        btnStop->hide();
        guiGurad->hide();
        btnClose->show();
        break;
    case StateRunning:
        m_bar->setError(Bulk_vst_kelta_keltb::Error(0));
        btnStart->hide();
        frameEnter->hide();
        btnStop->show();
        // The guard covers the choices while they are in use. It ends at 140 + 281 = 421, so the
        // Stop button at 449 stays clear of it.
        guiGurad->show();
        btnClose->hide();
        break;
    // Even Close is hidden, since endSync has already arranged for the dialog to close itself.
    case StateDone:
        btnStart->hide();
        frameEnter->hide();
        btnStop->hide();
        guiGurad->hide();
        btnClose->hide();
        break;
    default:
        break;
    }
    setUpdatesEnabled(true);
    // repaint paints at once, whereas update would wait for an event loop that a running transfer
    // may keep busy.
    repaint();
}

// During a transfer the key stops it and leaves the dialog open; a second press then closes it.
void BulkDialog::escape()
{
    if (m_state == StateRunning)
        cancelTransmit();
    else
        close();
}

void BulkDialog::startTransmit()
{
    // Both the button and the two key shortcuts come here, and the shortcuts work without regard
    // to the button being hidden.
    if (btnStart->isHidden() || m_manager == nullptr)
        return;
    J7RIMemAPI_vst_kelta_keltb* api = memapi();
    api->MAPI_flushUndoBuffers();
    // Going back to Ready clears the error of an earlier run through updateGUI and gives the check
    // after start() a known value to compare with.
    m_state = StateReady;
    m_bar->colorConversionHue = bulkBackground->colorConversionHue();
    updateGUI();
    const int mode = editorMode();
    const SyncDirection direction = btnTransmit->isChecked() ? kComputerToInstrument : kInstrumentToComputer;
    const bool sameMode = mode == m_hardwareMode;
    // Every group is set on each start, the unchecked ones to false, so that no choice of an
    // earlier run remains in the manager.
    m_manager->setOption(kGroupGlobal, btnMaster->isChecked() && sameMode, direction);
    m_manager->setOption(kGroupCurrent,
                         btnCurrentMix->isChecked() && sameMode && currentMovable(m_hardwareMode), direction);
    // Stays off because the banks and the drum voices are chosen one by one below.
    m_manager->setOption(kGroupAllVoices, false, direction);
    const SyncOptionGroup banks[NormalUserBanks] = {kGroupBank1, kGroupBank2, kGroupBank3};
    for (int bank = 0; bank < NormalUserBanks; ++bank)
        m_manager->setOption(banks[bank], btnsNormalUserBank->isOn(bank), direction);
    m_manager->setOption(kGroupDrumVoices, btnDrumUserBank->isChecked(), direction);
    m_manager->setOption(kGroupFavorites, btnPresetFavorites->isChecked(), direction);
    if (MemAPI_vst_kelta_keltb::IPrefsQuery* prefs = api->MAPI_prefs())
        m_manager->setDeviceNumber(prefs->getProperty(0).toInt());
    // If the manager refuses, the state stays as it is: Ready, or Failed when an error was
    // reported from within start().
    if (!m_manager->start())
        return;
    // The manager's signals may arrive before start() returns. If setError or endSync has already
    // moved the state on, setting Running here would bury that result and leave a dialog that
    // cannot be closed without Stop.
    if (m_state == StateReady) {
        m_state = StateRunning;
        updateGUI();
    }
}

void BulkDialog::cancelTransmit()
{
    if (m_manager != nullptr) {
        m_manager->abort();
        m_manager->endSyncAbort(false);
    }
    // Asks for the state before it is changed below: a bar that was not running keeps its picture.
    if (m_state == StateRunning && NS_Utilities_vst_kelta_keltb::mainThreadRunning())
        m_bar->setPercent(0);
    // Set after the calls to the manager, so that Cancelled wins over any state their signals may
    // have set on the way.
    m_state = StateCancelled;
    updateGUI();
}

// Leaves a finished, failed or idle dialog as it is.
void BulkDialog::terminate()
{
    if (m_state == StateRunning)
        cancelTransmit();
}

void BulkDialog::setBulkType(SyncFeature feature, SyncDirection)
{
    // Stays empty for a block that is not in the table, which removes the previous block's name
    // from the bar instead of leaving it there.
    QString text;
    if (feature == kSyncCurrentData || feature == kSyncCurrentSelection) {
        // Mode 0 gives "Current Voice"; the other movable modes, 2 and 3, give "Current Mix".
        text = QCoreApplication::translate("bulkDialog", editorMode() == 0 ? CURRENT_VOICE : CURRENT_MIX);
    } else {
        for (const BlockText& row : blockTexts)
            if (row.feature == feature)
                text = QCoreApplication::translate("bulkDialog", row.text);
    }
    m_bar->setAdditionalMessage(text);
}

void BulkDialog::setProgress(int percent)
{
    // Progress that arrives after a cancel or an error is dropped, so it cannot move a bar that
    // already shows the outcome.
    if (m_state == StateRunning && NS_Utilities_vst_kelta_keltb::mainThreadRunning())
        m_bar->setPercent(percent);
}

void BulkDialog::setError(Bulk_vst_kelta_keltb::Error error)
{
    // The first error stays shown.
    if (m_state == StateFailed && int(error) != 0)
        return;
    m_bar->setError(error);
    // Must be set before updateGUI: its Failed case leaves the bar alone, while Ready and Running
    // would clear the error just shown.
    m_state = StateFailed;
    updateGUI();
}

void BulkDialog::endSync(int percent)
{
    // An abort below 100 % changes nothing here, since cancelTransmit or setError sets the state
    // for such a run.
    if (percent < 100)
        return;
    m_bar->setPercent(percent);
    m_state = StateDone;
    updateGUI();
    // Waits until the received data has been processed and then leaves the full bar in view for
    // CloseDelayMs. The timer is tied to the dialog, so nothing is called if the dialog is
    // destroyed first.
    m_afterDrain.then([this] { QTimer::singleShot(CloseDelayMs, this, &QWidget::close); });
}

// Hiding btnClose is not enough, as a close request can also come from the window system or from
// code. While a transfer runs the request is refused, and the user has to stop the transfer first;
// in the Done state it passes, which the delayed close relies on.
void BulkDialog::closeEvent(QCloseEvent* event)
{
    if (m_state == StateRunning) {
        event->ignore();
        return;
    }
    SyncDialogFrame::closeEvent(event);
}

} // namespace SyncInit_vst_kelta_keltb
