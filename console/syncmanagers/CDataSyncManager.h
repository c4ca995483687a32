#pragma once

#include "console/syncmanagers/CSyncManager.h"

namespace J7REditorMidi_vst_kelta_keltb {

// The data synchronisation the user asks for: only the groups the caller
// enabled (global, current voice or mix, single user voice banks).
class CONSOLE_EXPORT CDataSyncManager : public CSyncManager {
    Q_OBJECT
public:
    using CSyncManager::CSyncManager;

    // False when another transfer runs, without an editor port, or when no
    // group is enabled (then nothing stays taken).
    bool start() override;

protected:
    void communicateTerminate(int) override {}
};

} // namespace J7REditorMidi_vst_kelta_keltb
