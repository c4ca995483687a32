#pragma once

#include <functional>

class QWidget;

namespace ConsoleSync_vst_kelta_keltb {

class SyncProtocolPort;

// What the synchronisation flag and dialog need of the memory API, its Qt
// object and the editor shell's client services.
class SyncHost {
public:
    // The memory API's recursive lock.
    virtual void lock(bool on) = 0;
    virtual bool onGuiThread() const = 0;
    // Runs `call` later on the GUI thread (dropped when the memory API's Qt
    // object is gone).
    virtual void postToGuiThread(std::function<void()> call) = 0;
    virtual bool hasPreferences() const = 0;
    // A preference item as a number (0 without preferences).
    virtual int preference(int item) const = 0;
    // The editor state: 0 offline, 1 online, 2 online and ready.
    virtual int onlineState() const = 0;
    // Something was edited (the edit flag of everything).
    virtual bool isEdited() const = 0;
    // No document was saved or loaded since a new one was begun.
    virtual bool isDocumentNew() const = 0;
    // The synchronisation dialog through the client services: 0 or more
    // with the widget set when it is open / was opened; negative without
    // client services.
    virtual int isSyncDialogOpen(QWidget** widget) = 0;
    virtual int openSyncDialogEditor(QWidget** widget) = 0;
    // The Qt object: its reset-at-bulk-end request cleared, its signals.
    virtual void clearResetAtBulkEnd() = 0;
    virtual void signalSyncDialogStart() = 0;
    virtual void signalSyncDialogRestart() = 0;
    // The synchronisation objects; null before they exist.
    virtual SyncProtocolPort* syncProtocol() = 0;

protected:
    ~SyncHost() = default;
};

} // namespace ConsoleSync_vst_kelta_keltb
