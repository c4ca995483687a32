/*
 * Runs two labels over the main window, one for synchronisation and one for initial errors.
 * translucentScreenSync connects the sync manager's signals to the handlers and brings the first
 * up through waitSync; an error or completion then leaves its last picture standing until a
 * delayed waitSync(false). The second is shown, renewed and removed by initialError alone, which
 * keeps its own timer. Both labels are made on demand in pointers passed in by reference, which
 * are cleared when a label goes, so a null pointer means that no label is up.
 */
#include "addons/maineditor/screens/SyncScreens.h"

#include "addons/maineditor/screens/AbortEdit.h"
#include "addons/maineditor/screens/BackdropLabel.h"
#include "addons/maineditor/screens/ScreenConstants.h"
#include "addons/maineditor/screens/ScreenHost.h"
#include "addons/maineditor/screens/ScreenPictures.h"

#include "console/memapi/J7RIMemAPI.h"
#include "console/syncmanagers/CAutoSyncManager.h"
#include "framework/utilities/HueConversion.h"

#include <QLabel>
#include <QTimer>
#include <QTimerEvent>

namespace MainEditor_vst_kelta_keltb {

namespace {

constexpr int CompleteShownMs = 1000;
constexpr int ErrorShownMs = 5000;
// The automatic synchronisation has not gone past starting.
constexpr int LastStartingState = 1;

} // namespace

SyncScreens::SyncScreens(ScreenHost& host, QObject& labelFilter, QPointer<QLabel>& syncLabel,
                         QPointer<QLabel>& initialErrorLabel)
    : m_host(host), m_labelFilter(labelFilter), m_syncLabel(syncLabel), m_errorLabel(initialErrorLabel)
{
}

SyncScreens::~SyncScreens()
{
    disconnectManager();
}

BackdropLabel& SyncScreens::screenLabel(QPointer<QLabel>& slot)
{
    if (slot == nullptr) {
        slot = new BackdropLabel(&m_host.screenWindow());
        slot->installEventFilter(&m_labelFilter);
    }
    // The slots hold only the labels made here.
    return static_cast<BackdropLabel&>(*slot);
}

void SyncScreens::showOn(QLabel& label, const QPixmap& screen)
{
    label.setPixmap(NS_Utilities_vst_kelta_keltb::createConversionPixmap(screen, m_host.colorHue()));
    label.raise();
    label.update();
}

void SyncScreens::translucentScreenSync()
{
    J7RIMemAPI_vst_kelta_keltb* memapi = m_host.memapi();
    if (memapi == nullptr || !memapi->isBulkTransmitting() || m_syncShown)
        return;
    J7REditorMidi_vst_kelta_keltb::CAutoSyncManager* manager = memapi->MAPI_getAutoSyncManager();
    // The screen comes only while the manager's state is 1 or below; from 2 on this call does
    // nothing.
    if (manager == nullptr || manager->state() > LastStartingState)
        return;
    // Earlier connections go first, or a second synchronisation would run each handler twice per
    // signal.
    disconnectManager();
    using Manager = J7REditorMidi_vst_kelta_keltb::CSyncManager;
    m_managerConnections = {
        connect(manager, &Manager::syncProgress, this, &SyncScreens::progressSync),
        connect(manager, &Manager::syncError, this, &SyncScreens::errorSync),
        connect(manager, &Manager::syncAbort, this, &SyncScreens::completeSync),
    };
    waitSync(true);
}

void SyncScreens::waitSync(bool on)
{
    if (m_syncShown == on)
        return;
    m_syncShown = on;
    QWidget& window = m_host.screenWindow();
    J7RIMemAPI_vst_kelta_keltb* memapi = m_host.memapi();
    window.setUpdatesEnabled(false);
    BackdropLabel* screen = nullptr;
    if (!on) {
        if (m_syncLabel != nullptr) {
            m_syncLabel->hide();
            m_syncLabel->deleteLater();
            // With the slot cleared, the next screen gets a new label that carries no old
            // backdrop.
            m_syncLabel = nullptr;
        }
        if (memapi != nullptr)
            memapi->MAPI_stopRecieveNoteOn(false);
    } else {
        if (memapi != nullptr)
            memapi->MAPI_stopRecieveNoteOn(true);
        // Ends any typing before the grab below, which would otherwise keep the half-typed text in
        // the backdrop.
        abortEdit(window);
        BackdropLabel& label = screenLabel(m_syncLabel);
        // The size is set before the backdrop, since a later resize to another size would drop it.
        label.setGeometry(0, 0, window.width(), window.height());
        label.setPixmap(NS_Utilities_vst_kelta_keltb::createConversionPixmap(
            ScreenPictures::covered(window.size(), Screens::PleaseWaitColor,
                                    ScreenPictures::message(Screens::PleaseWaitPicture)),
            m_host.colorHue()));
        m_host.forcePanelUpdates();
        screen = &label;
    }
    window.setUpdatesEnabled(true);
    if (screen != nullptr) {
        // The part's data that arrives while the screen is up changes the
        // page beneath it: drawn over the window as it is now (a window
        // with its updates off draws no children), the screen keeps those
        // changes from painting until it goes.
        screen->setBackdrop(window.grab());
        // Shown only after the grab, so that the backdrop does not contain the screen itself.
        screen->show();
        screen->raise();
    }
    if (memapi != nullptr)
        memapi->MAPI_lockMenuBar(on);
}

void SyncScreens::progressSync(int percent)
{
    if (!m_syncShown || m_syncLabel == nullptr)
        return;
    showOn(*m_syncLabel, ScreenPictures::syncProgress(m_host.screenWindow().size(), percent));
}

void SyncScreens::completeSync(int value)
{
    // The abort signal carries a value, and one below 100 changes nothing here: the screen stays
    // up and the manager stays connected.
    if (!m_syncShown || m_syncLabel == nullptr || value < 100)
        return;
    showOn(*m_syncLabel, ScreenPictures::syncComplete(m_host.screenWindow().size()));
    endSyncLater(CompleteShownMs);
}

void SyncScreens::errorSync(int error)
{
    if (!m_syncShown || m_syncLabel == nullptr)
        return;
    showOn(*m_syncLabel,
           ScreenPictures::syncError(m_host.screenWindow().size(), ScreenPictures::syncErrorText(error)));
    endSyncLater(ErrorShownMs);
}

void SyncScreens::endSyncLater(int milliseconds)
{
    // With this object as its context, the call is dropped if the object is destroyed before the
    // time is up.
    QTimer::singleShot(milliseconds, this, [this] { waitSync(false); });
    // Disconnected at once, so that a late progress signal cannot paint over the final picture
    // during the delay.
    disconnectManager();
}

void SyncScreens::disconnectManager()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_managerConnections))
        disconnect(connection);
    m_managerConnections.clear();
}

// Only the label goes: the shown state, the menu bar lock and the stopped note reception last
// until waitSync(false), and the signal handlers do nothing without a label.
void SyncScreens::deleteSyncLabel()
{
    // Freed once the events run, as a covering screen's picture is.
    if (QLabel* label = m_syncLabel)
        label->deleteLater();
    m_syncLabel = nullptr;
}

void SyncScreens::initialError(int milliseconds, const QString& text)
{
    J7RIMemAPI_vst_kelta_keltb* memapi = m_host.memapi();
    QWidget& window = m_host.screenWindow();
    if (milliseconds < 1 || text.isEmpty()) {
        // With no label up there is nothing to undo, and the menu bar is not unlocked on behalf of
        // a screen that was not there.
        if (m_errorLabel == nullptr)
            return;
        window.setUpdatesEnabled(false);
        m_errorLabel->hide();
        window.setUpdatesEnabled(true);
        m_errorLabel->deleteLater();
        m_errorLabel = nullptr;
        m_errorTimer.stop();
        if (memapi != nullptr)
            memapi->MAPI_lockMenuBar(false);
        return;
    }
    // Read before screenLabel, which fills the slot and would make this true every time.
    const bool shown = m_errorLabel != nullptr;
    BackdropLabel& label = screenLabel(m_errorLabel);
    label.setGeometry(0, 0, window.width(), window.height());
    label.raise();
    label.setPixmap(NS_Utilities_vst_kelta_keltb::createConversionPixmap(
        ScreenPictures::initialError(window.size(), text), m_host.colorHue()));
    m_host.forcePanelUpdates();
    label.show();
    label.update();
    // Locked once per screen, however often its text is renewed.
    if (memapi != nullptr && !shown)
        memapi->MAPI_lockMenuBar(true);
    // Starting a running basic timer replaces its earlier run, so a renewed text gets its full
    // time: 5000 ms renewed after 3000 ms ends 8000 ms after the first start.
    m_errorTimer.start(milliseconds, this);
}

void SyncScreens::initialErrorAbort()
{
    J7RIMemAPI_vst_kelta_keltb* memapi = m_host.memapi();
    // Acts only on an error screen that is already up; it does not bring one up by itself.
    if (m_errorLabel == nullptr || memapi == nullptr)
        return;
    const bool audio = memapi->MAPI_isAudioPortConnection();
    if (audio && memapi->MAPI_isEditorPortConnection()) {
        initialError(0, QString());
        return;
    }
    // The audio port takes precedence: with both ports missing the audio error is shown, and the
    // editor port's error appears only when audio is connected.
    initialError(Screens::PortErrorShownMs, audio ? Screens::EditorPortError : Screens::AudioPortError);
}

void SyncScreens::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_errorTimer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    // A basic timer fires again until it is stopped, and initialError returns before its own stop
    // when the label is already gone.
    m_errorTimer.stop();
    initialError(0, QString());
}

} // namespace MainEditor_vst_kelta_keltb
