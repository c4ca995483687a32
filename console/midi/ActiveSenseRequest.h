#pragma once

#include "console_export.h"

#include <QThread>

#include <condition_variable>
#include <mutex>

namespace J7REditorMidi_vst_kelta_keltb {

class IdentityPort;

// Probes the instrument with a parameter request of the active-sense
// address every interval (500 ms), for as long as it lives, under the
// memory API's mutex and only while preferences exist. The thread starts
// at construction at low priority; restart() ends the current wait early
// without a probe; the destructor stops and joins it.
//
// Locks: the wait's lock is given up while the probe holds the memory API's
// lock, so a holder of that lock may restart the probe. The destructor
// joins a thread that takes the memory API's lock: never destroy the probe
// holding it (docs/threads.md).
class CONSOLE_EXPORT ActiveSenseRequest : public QThread {
public:
    static constexpr int kIntervalMs = 500;

    explicit ActiveSenseRequest(IdentityPort& port, int intervalMs = kIntervalMs);
    ~ActiveSenseRequest() override;

    void restart();

protected:
    void run() override;

private:
    IdentityPort& m_port;
    const int m_intervalMs;
    std::condition_variable m_wake;
    std::mutex m_mutex;
    bool m_stop = false;
};

} // namespace J7REditorMidi_vst_kelta_keltb
