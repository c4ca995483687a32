/*
 * Turns the instrument's lock, job and bulk signals into cover screens over the window. The lock
 * and job screens follow their flag at once, while the end of a wait screen passes through
 * m_afterDrain, which starts the receive processing and asks whether it is finished. bind() makes
 * the connections, and endAll() takes the screens down.
 */
#include "addons/maineditor/screens/WindowScreens.h"

#include "addons/maineditor/screens/AbortEdit.h"
#include "addons/maineditor/screens/ScreenConstants.h"
#include "addons/maineditor/screens/ScreenHost.h"

#include "console/memapi/J7RIMemAPI.h"

namespace MainEditor_vst_kelta_keltb {

WindowScreens::WindowScreens(ScreenHost& host, QObject& filter, QPointer<QLabel>& syncLabel,
                             QPointer<QLabel>& initialErrorLabel)
    : m_host(host), m_block(filter), m_lock(host, m_block, Screens::ScreenLockColor, Screens::LockPicture),
      m_job(host, m_block, Screens::ScreenLockColor, Screens::JobPicture),
      m_wait(host, m_block, Screens::PleaseWaitColor, Screens::PleaseWaitPicture),
      m_sync(host, filter, syncLabel, initialErrorLabel),
      m_afterDrain(
          *this,
          [this] {
              if (J7RIMemAPI_vst_kelta_keltb* memapi = m_host.memapi())
                  memapi->MAPI_beginAllReceivedProcess();
          },
          [this] {
              J7RIMemAPI_vst_kelta_keltb* memapi = m_host.memapi();
              // Without a memory API the queue counts as worked off, so a pending end cannot hang
              // on it.
              return memapi == nullptr || memapi->MAPI_isAllReceivedProcessed();
          })
{
}

WindowScreens::~WindowScreens() = default;

void WindowScreens::bind(J7RIMemAPI_vst_kelta_keltb& memapi, bool hostIntegration)
{
    memapi.MAPI_signalSlot(SIGNAL(selfJob(bool)), this, SLOT(selfJob(bool)), true);
    // The signal's bool is dropped: the slot runs as waitBulk(false, true), so a bulk end takes
    // the wait screen down whatever the signal carries.
    memapi.MAPI_signalSlot(SIGNAL(bulkEnd(bool)), this, SLOT(waitBulk()), true);
    memapi.MAPI_signalSlot(SIGNAL(waitBulk(bool)), this, SLOT(waitBulk(bool)), true);
    if (!hostIntegration)
        return;
    memapi.MAPI_signalSlot(SIGNAL(translucentScreenSync()), &m_sync, SLOT(translucentScreenSync()), true);
    memapi.MAPI_signalSlot(SIGNAL(portReconfigured()), &m_sync, SLOT(initialErrorAbort()), true);
    // Called directly as well, for a synchronisation that began before the connection above
    // existed.
    m_sync.translucentScreenSync();
    // The audio port is asked first, so with both ports missing the audio text is shown.
    if (!memapi.MAPI_isAudioPortConnection())
        m_sync.initialError(Screens::PortErrorShownMs, Screens::AudioPortError);
    else if (!memapi.MAPI_isEditorPortConnection())
        m_sync.initialError(Screens::PortErrorShownMs, Screens::EditorPortError);
}

void WindowScreens::selfLock(bool lock)
{
    m_lock.set(lock);
}

void WindowScreens::selfJob(bool job)
{
    m_job.set(job);
}

void WindowScreens::waitBulk(bool on, bool sync)
{
    // While an earlier end is still draining, the call is kept with its arguments and repeated
    // afterwards, so an end and a new start keep their order.
    if (m_afterDrain.held([this, on, sync] { waitBulk(on, sync); }))
        return;
    if (!m_wait.take(on))
        return;
    J7RIMemAPI_vst_kelta_keltb* memapi = m_host.memapi();
    if (m_host.shellMainWidget() == nullptr || memapi == nullptr) {
        m_wait.apply(on);
        return;
    }
    if (on) {
        memapi->MAPI_stopRecieveNoteOn(true);
        abortEdit(m_host.screenWindow());
        if (sync)
            memapi->MAPI_trySetSyncReadyFlag();
        m_wait.apply(true);
        return;
    }
    // The memory API is fetched again, since this may run long after the call.
    m_afterDrain.then([this, sync] {
        J7RIMemAPI_vst_kelta_keltb* memapi = m_host.memapi();
        if (memapi != nullptr && sync)
            memapi->MAPI_resetSyncReadyFlag();
        m_wait.apply(false);
        if (memapi != nullptr)
            memapi->MAPI_stopRecieveNoteOn(false);
    });
}

void WindowScreens::endAll()
{
    selfLock(false);
    m_lock.deleteLabel();
    m_job.deleteLabel();
    selfJob(false);
    waitBulk(false, false);
    m_wait.deleteLabel();
    m_sync.waitSync(false);
    m_sync.deleteSyncLabel();
}

} // namespace MainEditor_vst_kelta_keltb
