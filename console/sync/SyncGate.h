#pragma once

#include "console/sync/SyncHost.h"
#include "console_export.h"

#include <atomic>

namespace ConsoleSync_vst_kelta_keltb {

// The gate of synchronisations and bulk transfers, and the opening of the
// synchronisation dialog. One runs at a time: the starter takes the
// sync-ready flag (trySetSyncReadyFlag), the owner gives it back at the end
// (resetSyncReadyFlag). An opening of the dialog asked for meanwhile waits
// for that reset; openings the main editor has not yet allowed are refused
// unless forced past the prevention, except the one asked for when the
// instrument is first heard, which is kept until the main editor allows
// openings.
//
// After construction: ready, openings prevented, none pending. Flag
// operations take the memory API's lock; any thread.
class CONSOLE_EXPORT SyncGate {
public:
    static constexpr int kDone = 0;
    static constexpr int kRefused = 1;

    explicit SyncGate(SyncHost& host);

    bool isSyncReady() const { return m_syncReady; }
    // True when the flag was free and is now taken.
    bool trySetSyncReadyFlag();
    // Gives the flag back and carries out a pending opening.
    void resetSyncReadyFlag();
    // Allowing openings carries out (on the GUI thread) the one kept from
    // the instrument's first hearing.
    void preventOpenSyncDialog(bool prevent);
    bool isOpenPrevented() const { return m_openPrevented; }

    // Opens the dialog, or (automatic) starts the automatic synchronisation
    // when the instrument is online or something was edited in a document.
    // 0, 1 when refused, 0x80000008 without preferences. From another
    // thread it is posted to the GUI thread (answer 0).
    int openSyncDialog(bool automatic, bool force, bool ignorePrevention);
    // The posted opening: with the automatic flag of the last request.
    void openPendingSyncDialog();
    // The opening asked for when the instrument is first heard: that of
    // openSyncDialog(automatic, false, false), but while openings are
    // prevented (the instrument answered before the main editor showed) it
    // is kept, and carried out once they are allowed; 1 while kept.
    int openSyncDialogOnceAllowed(bool automatic);

private:
    class Lock;

    int automaticStart();
    int plainOpening();
    void openKeptSyncDialog();

    SyncHost& m_host;
    std::atomic<bool> m_syncReady{true};
    std::atomic<bool> m_openPrevented{true};
    std::atomic<bool> m_openPending{false};
    std::atomic<bool> m_pendingAutomatic{false};
    // The first hearing's opening, kept while openings are prevented.
    std::atomic<bool> m_openKept{false};
    std::atomic<bool> m_keptAutomatic{false};
};

} // namespace ConsoleSync_vst_kelta_keltb
