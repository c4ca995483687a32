#pragma once

#include "console/midi/Address.h"
#include "console/midi/ReceivedChange.h"
#include "console_export.h"

#include <QObject>

#include <deque>
#include <mutex>

namespace J7REditorMidi_vst_kelta_keltb {

class SyncPort;

// Works through a queue of single parameters for one parameter step of a
// synchronisation. An entry towards the instrument is either answered by
// the model itself (its current value goes out as a parameter change) or,
// for the mode and the voice number, sent as a parameter change request
// whose echo is awaited; an entry from the instrument sends a parameter
// request and awaits the instrument's parameter change. Progress is the
// share of entries done, in whole percent; at 100 the queue is closed and
// later answers are ignored.
//
// Threads: setAddressQueue, start and the first sendNext on the GUI thread;
// parameterChangesReceived and the sends it causes on the main receive
// thread. The queue, the current address and the total are guarded by the
// sender's mutex, which is never held while writing or emitting.
class CONSOLE_EXPORT CSyncParamSender : public QObject {
    Q_OBJECT
public:
    explicit CSyncParamSender(SyncPort& port, QObject* parent = nullptr);

    void setAddressQueue(const std::deque<SSendAdrs>& queue);
    void setDeviceNumber(int deviceNumber);
    // Listens to the dispatcher's parameter changes and sends the first entry.
    bool start();
    // False when the queue is empty or a write failed.
    bool sendNext();
    // 0 when no queue is active.
    int total() const;
    // Drops the queue and stops listening: later answers are ignored.
    void stop();

signals:
    void progress(int percent);

public slots:
    // The dispatcher's run of received changes, each in turn as it came:
    // those after the last awaited answer are ignored.
    void parameterChangesReceived(J7REditorMidi_vst_kelta_keltb::ReceivedChanges changes);
    void parameterChangeError(int error);

private:
    void parameterChangeReceived(const ReceivedChange& change);
    // Writes a parameter change request for the address with one data byte
    // and re-arms the bulk watchdog; whether the write succeeded.
    bool sendChangeRequest(const Address& address, int data);
    // Computes the progress; at 100 closes the queue. Then emits it.
    void emitProgress();
    int editorMode() const;

    SyncPort& m_port;
    mutable std::mutex m_mutex;
    std::deque<SSendAdrs> m_queue;
    Address m_currentAddress;
    int m_total = 0;
    int m_deviceNumber = 0;
};

} // namespace J7REditorMidi_vst_kelta_keltb
