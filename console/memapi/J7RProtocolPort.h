#pragma once

#include "console/protocol/ProtocolPort.h"
#include "console/startup/ProtocolObjects.h"
#include "console_export.h"

#include <memory>
#include <optional>

class J7RIMemAPI_vst_kelta_keltb;
namespace J7REditorMidi_vst_kelta_keltb {
class CAutoSyncManager;
class CIdentityRequest;
} // namespace J7REditorMidi_vst_kelta_keltb

// The protocol port over the memory API object: the receive dispatcher
// and the identity request reach the memory API, its Qt object and its
// other protocol objects through it.
class CONSOLE_EXPORT J7RProtocolPort_vst_kelta_keltb : public ConsoleProtocol_vst_kelta_keltb::ProtocolPort {
public:
    explicit J7RProtocolPort_vst_kelta_keltb(J7RIMemAPI_vst_kelta_keltb& memapi) : m_memapi(memapi) {}

    MemAPI_vst_kelta_keltb::IMemAPI& memoryApi() override;
    Console_vst_kelta_keltb::EditorPortsHost* portsHost() override;

    // --- Shared by both ports ---
    void lockMemAPI() override;
    void unlockMemAPI() override;
    bool hasPrefs() const override;
    int writeMIDI(const unsigned char* bytes, int length) override;

    // --- Identity port ---
    int deviceNumber() const override { return prefInt(0); }
    bool hasQtObject() const override;

    // --- Receive port: preferences and model ---
    int prefInt(int item) const override;
    // The memory API's copy of the device number, read without its lock.
    std::optional<int> deviceNumberPreference() const override;
    int getIndParam(short element, short param, short channel) const override;
    // The memory API's online flag, which follows the editor state's online
    // value under its lock: read for every received message without a look-up.
    bool isReady() const override;
    void setIndParam(short element, short param, short channel, int value) override;
    int receiveMIDI(int length, const unsigned char* bytes) override;
    int receiveBulk(int length, const unsigned char* bytes) override;
    bool isUpdatesEnabled() const override;
    void setUpdatesEnabled(bool enabled) override;
    void setUserArpContentName(int number, const char* name) override;
    void setUserWaveContentName(int number, const char* name) override;
    void initialMultiParam() override;
    void initialVoiceParam(int part) override;

    // --- Receive port: output and transfers ---
    int sendNextBulk() override;
    int requestNextBulk() override;
    int prepareBulk(int bulkType) override;
    bool trySetSyncReadyFlag() override;
    void resetSyncReadyFlag() override;
    void setStopSendMidi(bool stop) override;
    void voiceChange(int part, unsigned bankMSB, unsigned bankLSB, unsigned number) override;
    bool isExecuteVoiceChange(int part) override;

    // --- Receive port: editor reactions and the Qt object ---
    void openSyncDialog(bool automatic, bool rescan, bool ports) override;
    void openSyncDialogOnceAllowed(bool automatic) override;
    void changeOffline() override;
    void cancelCompare() override;
    void emitSelfCompare(bool on) override;
    void startHeartBeatTimer() override;
    void postponeBulkRequestAgain() override;
    bool isBulkTransmitting() const override;
    void emitBulkError(int error) override;
    void waitBulk(bool on) override;
    void watchBulkEnd(bool watch) override;
    void emitNoteOn(int channel, int note, int velocity) override;
    void emitNoteOff(int channel, int note, int velocity) override;

    // --- Receive port: identity request and automatic synchronisation ---
    bool hasIdentityRequest() const override;
    bool isAwaitingActiveSense() const override;
    void recieveActiveSense() override;
    bool isIdentityRequest(int length, const unsigned char* bytes) override;
    // The automatic synchronisation manager's state, -1 without one.
    int autoSyncState() const override;
    void syncErrorForcibly() override;

private:
    // Preference item `item` in one hold of the memory API's lock; none without preferences.
    std::optional<int> preference(int item) const;
    // The protocol objects' own, null before the GUI thread made them.
    J7REditorMidi_vst_kelta_keltb::CIdentityRequest* identityRequest() const;
    J7REditorMidi_vst_kelta_keltb::CAutoSyncManager* autoSyncManager() const;

    J7RIMemAPI_vst_kelta_keltb& m_memapi;
};

namespace Console_vst_kelta_keltb {
// The protocol objects of the plug-in's and the standalone editor's memory API.
CONSOLE_EXPORT std::unique_ptr<ConsoleStartup_vst_kelta_keltb::ProtocolObjects>
makeEditorProtocolObjects(J7RIMemAPI_vst_kelta_keltb& memapi);
} // namespace Console_vst_kelta_keltb
