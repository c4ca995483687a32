#pragma once

#include "console/syncmanagers/CSyncManager.h"

#include <atomic>

namespace J7REditorMidi_vst_kelta_keltb {

// The synchronisation after the instrument has been identified: the
// identity handshake, the firmware check, then the fixed start-up steps
// (mode, system parameters, quick setup tables, user names) followed by
// the groups the caller enabled (global, current voice or mix, all
// voices). A complete run leaves the editor online and ready (state 2).
class CONSOLE_EXPORT CAutoSyncManager : public CSyncManager {
    Q_OBJECT
public:
    enum State : int32_t { kHandshake = 0, kSynchronising = 1, kEnded = 2, kIdle = 4 };
    // The newest firmware version the editor serves.
    static constexpr int kNewestFirmware = 4;

    // Connects the identity request's signals when the memory API has one.
    explicit CAutoSyncManager(SyncPort& port, QObject* parent = nullptr);

    // Takes the sync-ready flag and starts the identity handshake.
    bool start() override;
    // Read by the receive thread (a compare notice during a run) while the
    // GUI thread moves the state on.
    int state() const { return m_state.load(); }
    // After a supported firmware version: runs the steps.
    void syncStart();

public slots:
    void recieveMachineVer(int version);
    void receiveIncorrectHardware();

protected:
    void communicateTerminate(int percent) override;

private:
    std::atomic<State> m_state{kIdle};
};

} // namespace J7REditorMidi_vst_kelta_keltb
