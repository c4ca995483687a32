#pragma once

#include "console_export.h"

#include <QThread>

namespace J7REditorMidi_vst_kelta_keltb {

class CSyncManager;

// Ends a synchronisation run off the caller's thread: endSyncAbort(ok),
// then abort(), which the manager carries out on its own thread.
class CONSOLE_EXPORT CCallAbortThread : public QThread {
    Q_OBJECT
public:
    explicit CCallAbortThread(CSyncManager& manager);
    // Waits for the thread: it is never destroyed running.
    ~CCallAbortThread() override;

    void setResult(bool ok) { m_ok = ok; }

protected:
    void run() override;

private:
    CSyncManager& m_manager;
    bool m_ok = false;
};

} // namespace J7REditorMidi_vst_kelta_keltb
