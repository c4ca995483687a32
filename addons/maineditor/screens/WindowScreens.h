#pragma once

#include "addons/maineditor/screens/CoverScreen.h"
#include "addons/maineditor/screens/EditorWindowBlock.h"
#include "addons/maineditor/screens/SyncScreens.h"

#include "console/bulk/AfterDrain.h"

#include <QLabel>
#include <QObject>
#include <QPointer>

class J7RIMemAPI_vst_kelta_keltb;

namespace MainEditor_vst_kelta_keltb {

class ScreenHost;

// The main window's blocking screens: the lock screen (the instrument's own
// compare or audition), the job screen (the instrument's job), the wait
// screen (bulk transfers), and the sync and initial-error screens. Screens
// over the shell's main widget share one block of the editor windows' key
// input, which stays while any of them is up. GUI thread; the memory API's
// signals reach the slots there.
class WindowScreens : public QObject {
    Q_OBJECT
public:
    // filter: the window's event filter, which swallows key input and the
    // context menus of the labels in the slots.
    WindowScreens(ScreenHost& host, QObject& filter, QPointer<QLabel>& syncLabel,
                  QPointer<QLabel>& initialErrorLabel);
    ~WindowScreens() override;

    // Connects the memory API's bulk, job and, in a host with the
    // host-integration interface (hostIntegration), its sync and port
    // signals; there it also shows the sync screen and a port error.
    void bind(J7RIMemAPI_vst_kelta_keltb& memapi, bool hostIntegration);
    // What hiding the window ends: the lock and job screens with their
    // labels, the wait screen and the sync screen.
    void endAll();

    bool isLockShown() const { return m_lock.isShown(); }
    bool isJobShown() const { return m_job.isShown(); }
    bool isWaitShown() const { return m_wait.isShown(); }
    CoverScreen& lockScreen() { return m_lock; }
    CoverScreen& jobScreen() { return m_job; }
    CoverScreen& waitScreen() { return m_wait; }
    SyncScreens& syncScreens() { return m_sync; }

public slots:
    void selfLock(bool lock);
    void selfJob(bool job);
    // The wait screen; sync also takes and gives back the sync-ready flag.
    // Its end goes once the receive queue is worked off, without the GUI
    // thread waiting for it; a wait told meanwhile follows then.
    void waitBulk(bool on = false, bool sync = true);

private:
    ScreenHost& m_host;
    EditorWindowBlock m_block;
    CoverScreen m_lock;
    CoverScreen m_job;
    CoverScreen m_wait;
    SyncScreens m_sync;
    ConsoleBulk_vst_kelta_keltb::AfterDrain m_afterDrain;
};

} // namespace MainEditor_vst_kelta_keltb
