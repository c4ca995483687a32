#pragma once

#include <optional>

class CJ7RBulkAssistant_vst_kelta_keltb;

namespace ConsoleBulk_vst_kelta_keltb {

class BulkProtocolPort;

// What the memory API's bulk operations need of the memory API object.
class BulkTransferHost {
public:
    // The memory API's recursive lock.
    virtual void lock(bool on) = 0;
    // The bulk assistant of the instrument assistant; null without one.
    virtual CJ7RBulkAssistant_vst_kelta_keltb* bulkAssistant() = 0;
    // The receive side and the synchronous bulk sender; null before they exist.
    virtual BulkProtocolPort* bulkProtocol() = 0;
    // Preference item 0; none without the preferences.
    virtual std::optional<int> deviceNumber() const = 0;
    virtual bool isVoiceMode() const = 0;
    // No synchronisation or bulk transfer runs (the sync-ready flag).
    virtual bool isSyncReady() const = 0;
    // The Qt object's progress report and bulk watchdog.
    virtual void emitBulkProgress(int percent) = 0;
    virtual void startBulkTimer() = 0;
    virtual void stopBulkTimer() = 0;

protected:
    ~BulkTransferHost() = default;
};

} // namespace ConsoleBulk_vst_kelta_keltb
