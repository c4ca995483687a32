#pragma once

#include "qtoptserver_export.h"

#include <QObject>

#include <atomic>

namespace QtOptServer_vst_kelta_keltb {

// Runs the TMarshallEvents posted to it, on the GUI thread. Events of other
// types are answered as handled and otherwise ignored.
class QTOPTSERVER_EXPORT CMarshallDispatcher : public QObject {
    Q_OBJECT
public:
    // The posting thread, just before it posts an event here: what it did so
    // far, the event's making included, is handed to the GUI thread through a
    // release that event() acquires before it reads the event, its type
    // first (Qt's posted-event queue orders them under a lock of its own,
    // which the thread checker does not see). Any thread.
    void handOver() { m_posts.fetch_add(1, std::memory_order_release); }
    bool event(QEvent* e) override;

private:
    std::atomic<unsigned> m_posts{0};
};

} // namespace QtOptServer_vst_kelta_keltb
