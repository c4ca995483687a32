/*
 * Drives one synchronisation run at a time and shows its course. m_state is the centre: methods
 * change it and call updateGUI(), which derives the visible buttons and the guard over the panel
 * from it. startSync() saves the panel, connects the manager, hands over the options and starts;
 * the manager's signals then come back through setNext(), setProgress(), setError() and endSync().
 * initialize() has to run before a start can succeed, as it creates the panel and fetches the
 * manager. terminate() and the destructor together hold off the next opening of the dialog.
 */
#include "addons/sync/syncdialog/SyncDialog.h"

#include "addons/sync/bar/DialogLooks.h"
#include "addons/sync/bar/SyncBar.h"
#include "addons/sync/bar/SyncPictures.h"
#include "addons/sync/panel/SetupUpper.h"
#include "addons/sync/wrapper/EnterPulse.h"

#include "console/addresses/InsideAddresses.h"
#include "console/memapi/J7RIMemAPI.h"
#include "console/qobject/J7RQObject.h"
#include "console/syncmanagers/CAutoSyncManager.h"
#include "framework/memapi/IPrefsQuery.h"
#include "framework/utilities/BitmapFonts.h"
#include "framework/utilities/EditorSettings.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"

#include <QAction>
#include <QCloseEvent>
#include <QTimer>

namespace SyncInit_vst_kelta_keltb {

using namespace J7REditorMidi_vst_kelta_keltb;

namespace {

const QPoint kBarPoint(220, 426);
const QPoint kSetupUpperMovePoint(225, 81);
// Alpha 24 of 255 is about 9 percent, so the panel stays readable under the guard.
const QColor kGuardColor(66, 66, 66, 24);
// QT_TRANSLATE_NOOP only marks the texts for extraction; setNext() translates them when shown, and
// must use the same "syncDialog" context.
const char* const CURRENT_SYSTEM = QT_TRANSLATE_NOOP("syncDialog", "Global");
const char* const CURRENT_VOICE = QT_TRANSLATE_NOOP("syncDialog", "Current Voice");
const char* const CURRENT_MIX = QT_TRANSLATE_NOOP("syncDialog", "Current Mix");
const char* const VOICE = QT_TRANSLATE_NOOP("syncDialog", "Voice");

// The memory API's Qt object opens the dialog again this long after it is gone.
constexpr int ReopenDelayMs = 2000;

} // namespace

SyncDialog_vst_kelta_keltb::SyncDialog_vst_kelta_keltb(QWidget* parent) : SyncDialogFrame(parent)
{
    setupUi();
    NS_Utilities_vst_kelta_keltb::adjustFont(this);
    // Takes its size from the guard, so setupUi() must have run.
    QPixmap guard(m_guard->size());
    guard.fill(kGuardColor);
    m_guard->setBackgroundPixmap(guard);
    m_bar = new SyncBar(this, SyncBar::TypeSync);
    m_bar->move(kBarPoint);
    connect(m_close, &QAbstractButton::clicked, this, &QWidget::close);
    connect(m_start, &QAbstractButton::clicked, this, &SyncDialog_vst_kelta_keltb::startSync);
    connect(m_stop, &QAbstractButton::clicked, this, &SyncDialog_vst_kelta_keltb::abortSync);
    // The slots are found by name at run time, so a renamed slot compiles but leaves its key dead.
    installShortcut(QStringLiteral("Escape"), SLOT(escape()));
    installShortcut(QStringLiteral("Return"), SLOT(startSync()));
    installShortcut(QStringLiteral("Enter"), SLOT(startSync()));
    m_pulse = new EnterPulse(*m_enterFrame, this);
}

// The timer's context is the memory API's object, not the dialog, so the call still comes after
// the dialog is gone and is dropped if that object dies first. The pointer is set in terminate();
// without that nothing is scheduled.
SyncDialog_vst_kelta_keltb::~SyncDialog_vst_kelta_keltb()
{
    if (m_memapiObject != nullptr)
        QTimer::singleShot(ReopenDelayMs, m_memapiObject.data(),
                           &J7RQObject_vst_kelta_keltb::callOffPreventOpenSyncDialog);
}

void SyncDialog_vst_kelta_keltb::setupUi()
{
    setObjectName(QStringLiteral("syncDialog"));
    resize(1014, 655);
    QFont font(QStringLiteral("SOREL VJ font 8"), 6, 50);
    setFont(font);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Created first, so the buttons, later children of the same dialog, are stacked above it.
    m_background = new CBgFrame_vst_kelta_keltb(this);
    m_background->setObjectName(QStringLiteral("syncBackground"));
    m_background->setGeometry(0, 0, 1014, 655);
    m_background->setBackgroundPixmap(SyncPictures::picture(":/img/srdn_bak_sync.png"));
    m_close = DialogLooks::pushButton(this, "btnClose", QRect(77, 60, 21, 21), ":/img/srdn_nsw_close.png");
    // Drawn by the widget it belongs to, so it goes on the background, which covers the dialog.
    m_enterFrame = new CExpress(m_background);
    m_enterFrame->setObjectName(QStringLiteral("frameEnter"));
    m_enterFrame->setGeometry(QRect(449, 533, 45, 21));
    m_enterFrame->setBackgroundPixmap(SyncPictures::enterPicture());
    m_start =
        DialogLooks::pushButton(this, "btnStart", QRect(451, 535, 41, 17), ":/img/srdn_nsw_set_start.png");
    m_stop = DialogLooks::pushButton(this, "btnStop", QRect(520, 535, 41, 17), ":/img/srdn_nsw_set_stop.png");
    m_guard = new CBgFrame_vst_kelta_keltb(this);
    m_guard->setObjectName(QStringLiteral("guiGurad"));
    m_guard->setGeometry(225, 81, 564, 300);
    QMetaObject::connectSlotsByName(this);
}

// Needs memapi() to be set, as it is used from the first line. The manager may be null;
// startSync() then stops before running anything.
void SyncDialog_vst_kelta_keltb::initialize()
{
    m_manager = memapi()->MAPI_getAutoSyncManager();
    m_panel = new SetupUpper(this, memapi());
    m_panel->move(kSetupUpperMovePoint);
    // Connected before the preferences are loaded, so a port change reported during the load
    // already reaches the start button.
    connect(m_panel, &SetupUpper::updatePortEnable, this, &SyncDialog_vst_kelta_keltb::updateGUI);
    // From here the guard's position counts from the panel's corner, so it starts at 0, 0. Qt
    // hides a widget when its parent changes, and raise() puts it over the panel's controls, so
    // once shown it takes their mouse clicks.
    m_guard->setParent(m_panel);
    m_guard->setGeometry(0, 0, m_panel->width(), m_panel->height());
    m_guard->raise();
    m_panel->loadPrefsFromMemAPI();
    m_panel->show();
    updateGUI();
    m_bar->setPercent(0);
    memapi()->MAPI_signalSlot(SIGNAL(syncDialogStart()), this, SLOT(startSync()), true);
    memapi()->MAPI_signalSlot(SIGNAL(syncDialogRestart()), this, SLOT(restartSync()), true);
}

// Holds back painting while the widgets change, then repaints once, so no half-changed state is
// seen.
void SyncDialog_vst_kelta_keltb::updateGUI()
{
    setUpdatesEnabled(false);
    switch (m_state) {
    case StateReady:
    case StateStopped:
    case StateRestarting: {
        // The start button's visibility is more than looks: startSync() refuses to run while it is
        // hidden.
        const bool startable = m_panel != nullptr && m_panel->portReady;
        m_start->setVisible(startable);
        m_enterFrame->setVisible(startable);
        m_stop->hide();
        m_guard->hide();
        m_close->show();
        break;
    }
    case StateRunning:
        m_start->hide();
        m_enterFrame->hide();
        m_stop->show();
        m_guard->show();
        m_close->hide();
        // The error is cleared only when a run begins, so after a failure it stays readable while
        // the dialog is stopped.
        m_bar->setError(0);
        break;
    // No button is left; the dialog goes by the timer set in endSync() or by Escape.
    case StateFinished:
        m_start->hide();
        m_enterFrame->hide();
        m_stop->hide();
        m_guard->hide();
        m_close->hide();
        break;
    default:
        break;
    }
    setUpdatesEnabled(true);
    // In Qt a child that was disabled explicitly is not enabled along with its parent, so the
    // panel is enabled itself.
    if (m_panel != nullptr)
        m_panel->setUpdatesEnabled(true);
    repaint();
}

void SyncDialog_vst_kelta_keltb::escape()
{
    if (m_state == StateRunning)
        abortSync();
    else
        close();
}

void SyncDialog_vst_kelta_keltb::connectManager()
{
    // The flag prevents a second set of connections, with which each signal would call its slot
    // twice.
    if (m_managerConnected || m_manager == nullptr)
        return;
    m_managerConnected = true;
    connect(m_manager, &CSyncManager::syncNext, this, &SyncDialog_vst_kelta_keltb::setNext);
    connect(m_manager, &CSyncManager::syncProgress, this, &SyncDialog_vst_kelta_keltb::setProgress);
    connect(m_manager, &CSyncManager::syncError, this, &SyncDialog_vst_kelta_keltb::setError);
    connect(m_manager, &CSyncManager::syncAbort, this, &SyncDialog_vst_kelta_keltb::endSync);
}

void SyncDialog_vst_kelta_keltb::disconnectManager()
{
    if (!m_managerConnected)
        return;
    m_managerConnected = false;
    // Drops every connection from the manager to this dialog at once, so a new signal in
    // connectManager() needs nothing here.
    disconnect(m_manager, nullptr, this, nullptr);
}

void SyncDialog_vst_kelta_keltb::startSync()
{
    // Keys and the memory API's signals also arrive here, so the conditions are checked again and
    // not left to the button. isHidden() tells whether the button itself was hidden, even if the
    // dialog is not on screen.
    if (m_start->isHidden() || m_panel == nullptr || !m_panel->portReady || m_state == StateRunning)
        return;
    m_state = StateReady;
    setUpdatesEnabled(false);
    m_bar->colorConversionHue = m_background->colorConversionHue();
    updateGUI();
    setUpdatesEnabled(true);
    // If the panel cannot save, the state stays ready and no run begins.
    if (!m_panel->savePrefsToMemAPI())
        return;
    // Without a manager there is nothing to run, stop or report: the dialog stays ready.
    if (m_manager == nullptr)
        return;
    // Must come before start(), which may already report an error.
    connectManager();
    // A checked PC button means the computer receives: with btnMasterPC on, the global group goes
    // from instrument to computer.
    m_manager->setOption(kGroupGlobal, m_panel->btnMaster->isChecked(),
                         m_panel->btnMasterPC->isChecked() ? kInstrumentToComputer : kComputerToInstrument);
    m_manager->setOption(kGroupCurrent, m_panel->btnCurrent->isChecked(),
                         m_panel->btnCurrentPC->isChecked() ? kInstrumentToComputer : kComputerToInstrument);
    m_manager->setOption(kGroupAllVoices, m_panel->btnVoice->isChecked(),
                         m_panel->btnVoicePC->isChecked() ? kInstrumentToComputer : kComputerToInstrument);
    m_manager->setDeviceNumber(m_panel->lstDeviceNumber->value());
    if (!m_manager->start()) {
        // An error reported during the start has stopped the dialog already.
        disconnectManager();
        return;
    }
    m_state = StateRunning;
    updateGUI();
}

// The state is set after abortSync(), which leaves it at stopped. The start goes through the event
// loop, 1 ms later; if two restarts come together and the first start succeeds, the second returns
// because a run is on.
void SyncDialog_vst_kelta_keltb::restartSync()
{
    if (m_state == StateRunning)
        abortSync();
    m_state = StateRestarting;
    updateGUI();
    QTimer::singleShot(1, this, &SyncDialog_vst_kelta_keltb::startSync);
}

// The manager is still connected while it aborts, so signals it sends then arrive before the state
// changes. The bar goes back to 0 only if a run was on.
void SyncDialog_vst_kelta_keltb::abortSync()
{
    if (m_manager != nullptr) {
        m_manager->abort();
        m_manager->endSyncAbort(false);
    }
    if (m_state == StateRunning)
        m_bar->setPercent(0);
    m_state = StateStopped;
    updateGUI();
    disconnectManager();
}

void SyncDialog_vst_kelta_keltb::setNext(SyncFeature feature, SyncDirection)
{
    const char* text = nullptr;
    switch (feature) {
    case kSyncSystemBlock:
    case kSyncGlobalParameters:
        text = CURRENT_SYSTEM;
        break;
    case kSyncCurrentData:
    case kSyncCurrentSelection:
        // Mode 0 is the voice mode; any other value names the mix.
        text = memapi()->MAPI_getIndParam(ConsoleAddresses_vst_kelta_keltb::EditorState::element,
                                          ConsoleAddresses_vst_kelta_keltb::EditorState::kMode, 0, false) == 0
                   ? CURRENT_VOICE
                   : CURRENT_MIX;
        break;
    case kSyncAllVoices:
        text = VOICE;
        break;
    default:
        break;
    }
    // A feature without a text clears the message, so the previous group's name does not linger.
    m_bar->setAdditionalMessage(text != nullptr ? QCoreApplication::translate("syncDialog", text)
                                                : QString());
}

void SyncDialog_vst_kelta_keltb::setProgress(int percent)
{
    // Progress that arrives after a stop or during a restart is ignored, so it cannot move the bar
    // again.
    if (m_state == StateRunning)
        m_bar->setPercent(percent);
}

// Receives syncAbort, which carries the percentage reached. Below 100 nothing happens here: at 60,
// say, the state is left to abortSync() or setError().
void SyncDialog_vst_kelta_keltb::endSync(int percent)
{
    if (percent < 100)
        return;
    m_bar->setPercent(percent);
    disconnectManager();
    // A restart has its next start already scheduled; finishing here would hide the start button,
    // make startSync() refuse and close the dialog.
    if (m_state == StateRestarting)
        return;
    m_state = StateFinished;
    updateGUI();
    QTimer::singleShot(CloseDelayMs, this, &QWidget::close);
}

// The state becomes stopped, which brings the start button back if a port is ready. The bar keeps
// its percentage.
void SyncDialog_vst_kelta_keltb::setError(Bulk_vst_kelta_keltb::Error error)
{
    m_bar->setError(error);
    m_state = StateStopped;
    updateGUI();
    disconnectManager();
}

// An ignored event makes close() return false, so a running dialog has to be stopped first.
void SyncDialog_vst_kelta_keltb::closeEvent(QCloseEvent* event)
{
    if (m_state == StateRunning) {
        event->ignore();
        return;
    }
    SyncDialogFrame::closeEvent(event);
}

void SyncDialog_vst_kelta_keltb::terminate()
{
    if (m_state == StateRunning)
        abortSync();
    J7RIMemAPI_vst_kelta_keltb* api = memapi();
    if (api == nullptr)
        return;
    // Kept for the destructor, which lifts the block set on the next line.
    m_memapiObject = qobject_cast<J7RQObject_vst_kelta_keltb*>(api->MAPI_qself());
    api->MAPI_preventOpenSyncDialog(true);
    // The panel saves first, so its choices are in the store when that is written to the settings.
    if (m_panel != nullptr)
        m_panel->savePrefsToMemAPI();
    if (MemAPI_vst_kelta_keltb::IPrefsQuery* prefs = api->MAPI_prefs()) {
        NS_Utilities_vst_kelta_keltb::EditorSettings settings;
        prefs->setDefaultPreferences(settings);
    }
    api->MAPI_changeLatencyTrigger();
}

} // namespace SyncInit_vst_kelta_keltb
