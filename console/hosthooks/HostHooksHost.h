#pragma once

#include <functional>

class VstIVstConnect_vst_kelta_keltb;

namespace ConsoleSync_vst_kelta_keltb {
class SyncProtocolPort;
}

namespace ConsoleHostHooks_vst_kelta_keltb {

// What the host integration hooks need of the memory API.
class HostHooksHost {
public:
    // The host bridge's interface; null outside a plug-in.
    virtual VstIVstConnect_vst_kelta_keltb* hostConnection() const = 0;

    virtual bool onGuiThread() const = 0;
    // Runs `call` later on the GUI thread (dropped when the memory API's Qt
    // object is gone).
    virtual void postToGuiThread(std::function<void()> call) = 0;
    virtual bool hasPreferences() const = 0;
    // A preference item as a number (0 without preferences).
    virtual int preference(int item) const = 0;
    // The synchronisation objects; null before they exist.
    virtual ConsoleSync_vst_kelta_keltb::SyncProtocolPort* syncProtocol() = 0;
    // The Qt object's signal of a synchronisation without editor window.
    virtual void signalTranslucentScreenSync() = 0;

    // Whether the bank has bank-select numbers.
    virtual bool isKnownBank(int bank) const = 0;
    // The editor's selected part (0-15).
    virtual int selectedPart() const = 0;
    virtual bool hasInstrumentAssistant() const = 0;
    // The voice bytes into the voice content the reflect step reads.
    virtual bool writeUserBankDataToVoice(const void* data, unsigned int size) = 0;
    // Loads that voice into the part; whether it succeeded.
    virtual bool reflectVoiceFile(int part) = 0;
    // The part's voice change: marked pending, and waited for until the
    // instrument's answer clears it or the time-out passes; dropped when no
    // voice change is coming.
    virtual void markVoiceChangePending(int part) = 0;
    virtual void waitForVoiceChange(int part) = 0;
    virtual void dropVoiceChange(int part) = 0;

protected:
    ~HostHooksHost() = default;
};

} // namespace ConsoleHostHooks_vst_kelta_keltb
