#include "console/sync/SyncGate.h"

#include "console/sync/SyncPreferences.h"

#include <QWidget>

namespace ConsoleSync_vst_kelta_keltb {

namespace {
constexpr int kFailure = static_cast<int>(0x80000008);
constexpr int kOffline = 0;
} // namespace

class SyncGate::Lock {
public:
    explicit Lock(SyncHost& host) : m_host(host) { m_host.lock(true); }
    ~Lock() { m_host.lock(false); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    SyncHost& m_host;
};

SyncGate::SyncGate(SyncHost& host) : m_host(host) {}

bool SyncGate::trySetSyncReadyFlag()
{
    Lock const lock(m_host);
    if (!m_syncReady)
        return false;
    m_syncReady = false;
    m_host.clearResetAtBulkEnd();
    return true;
}

void SyncGate::resetSyncReadyFlag()
{
    {
        Lock const lock(m_host);
        m_syncReady = true;
    }
    if (m_openPending.exchange(false))
        openSyncDialog(m_pendingAutomatic, false, false);
    m_host.clearResetAtBulkEnd();
}

void SyncGate::preventOpenSyncDialog(bool prevent)
{
    m_openPrevented = prevent;
    if (!prevent && m_openKept)
        m_host.postToGuiThread([this] { openKeptSyncDialog(); });
}

int SyncGate::openSyncDialogOnceAllowed(bool automatic)
{
    // Kept first, then the prevention read: whichever of this and the
    // allowing (which clears the prevention, then reads what is kept) comes
    // second sees the other, and only one of them takes the kept opening.
    m_keptAutomatic = automatic;
    m_openKept = true;
    if (m_openPrevented)
        return kRefused;
    if (!m_openKept.exchange(false))
        return kDone;
    return openSyncDialog(automatic, false, false);
}

void SyncGate::openKeptSyncDialog()
{
    if (!m_openPrevented && m_openKept.exchange(false))
        openSyncDialog(m_keptAutomatic, false, false);
}

int SyncGate::openSyncDialog(bool automatic, bool force, bool ignorePrevention)
{
    if (!ignorePrevention && m_openPrevented)
        return kRefused;
    if (!m_host.onGuiThread()) {
        // The client services, which know whether the dialog is open, are
        // the GUI thread's: the opening is asked for there.
        m_openKept = false;
        m_pendingAutomatic = automatic;
        m_host.postToGuiThread([this] { openPendingSyncDialog(); });
        return kDone;
    }
    QWidget* widget = nullptr;
    if (m_host.isSyncDialogOpen(&widget) >= 0 && widget != nullptr && !m_syncReady)
        return kRefused;
    // An opening that goes ahead stands for one kept from the first hearing.
    m_openKept = false;
    {
        Lock const lock(m_host);
        if (!m_syncReady) {
            m_pendingAutomatic = automatic;
            m_openPending = true;
            return kDone;
        }
    }
    if (!m_host.hasPreferences())
        return kFailure;
    if (!automatic)
        return plainOpening();
    if (!force) {
        // Offline, or a new document nobody edited: nothing to synchronise.
        if (m_host.onlineState() == kOffline || (m_host.isDocumentNew() && !m_host.isEdited()))
            return plainOpening();
    }
    return automaticStart();
}

void SyncGate::openPendingSyncDialog()
{
    openSyncDialog(m_pendingAutomatic, false, false);
}

int SyncGate::automaticStart()
{
    QWidget* widget = nullptr;
    if (m_host.isSyncDialogOpen(&widget) >= 0 && widget != nullptr) {
        m_host.signalSyncDialogRestart();
        return kDone;
    }
    auto const preference = [this](int item) { return m_host.preference(item); };
    AutoSyncOptions const options = autoSyncOptions(preference);
    bool const withDialog = options.on[0] || options.on[1] || options.on[2];
    if (withDialog) {
        int const opened = m_host.openSyncDialogEditor(&widget);
        m_host.signalSyncDialogStart();
        if (opened >= 0 && widget != nullptr)
            widget->repaint();
        return kDone;
    }
    // Only the fixed features run, without the dialog.
    SyncProtocolPort* protocol = m_host.syncProtocol();
    if (protocol != nullptr && protocol->hasAutoSyncManager())
        protocol->startAutoSync(options);
    return kDone;
}

int SyncGate::plainOpening()
{
    QWidget* widget = nullptr;
    if (m_host.openSyncDialogEditor(&widget) >= 0 && widget != nullptr)
        widget->repaint();
    return kDone;
}

} // namespace ConsoleSync_vst_kelta_keltb
