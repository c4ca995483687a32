#pragma once

#include "qtoptserver_export.h"

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace QtOptServer_vst_kelta_keltb {

// Delivers Qt's posted events inside a host that runs its own loop. Posting
// through CAppServer::post wakes the pump: its descriptor becomes readable,
// and the host's loop, watching it, calls deliver() on the GUI thread. No
// timer runs, so an idle editor costs no processor time. Where Qt's own loop
// runs, it watches the descriptor itself.
class QTOPTSERVER_EXPORT CPostedEventPump : public QObject {
    Q_OBJECT
public:
    CPostedEventPump();
    ~CPostedEventPump() override;

    // Readable while posted work waits; for the host's run loop.
    int descriptor() const { return m_descriptor; }
    // From any thread, after posting.
    void wake();
    // On the GUI thread: clears the wake-up and delivers every posted event.
    void deliver();

private:
    int m_descriptor;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace QtOptServer_vst_kelta_keltb
