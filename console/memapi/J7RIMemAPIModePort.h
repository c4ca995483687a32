/*
 * Adapter through which the mode switch reaches the memory API object: its overrides forward to
 * the engine's own operations and to its router, parameter buffers, jobs and sync components.
 * Being nested in the engine class, it may use the engine's private members. It keeps no state
 * besides the reference to the engine, so an answer reflects the engine at the moment of the call.
 */
#pragma once

// The object's side of the mode change (private to the object's source files).
#include "console/memapi/J7RMemAPIEngine.h"

#include "console/modes/ModeHost.h"

// What the mode switch needs of the object, answered through its own
// operations and components (J7RIMemAPIModes.cpp).
class J7RMemAPIEngine_vst_kelta_keltb::ModePort : public ConsoleModes_vst_kelta_keltb::ModeHost {
public:
    explicit ModePort(J7RMemAPIEngine_vst_kelta_keltb& api) : m_api(api) {}

    void lock() override;
    void unlock() override;
    void showModeChanging(bool changing) override;
    void setModeChanging(bool changing) override;
    void setVoiceMode(bool on) override;
    bool stopSendMidi() const override;
    void setStopSendMidi(bool stop) override;
    void setUpdatesEnabled(bool enabled) override;

    int value(short element, short param, short channel) const override;
    void setValue(short element, short param, short channel, int value) override;

    QByteArray multiParam() const override;
    QByteArray arpeggioParam() const override;
    QByteArray voiceParam(int part) const override;
    void setMultiParam(const QByteArray& image) override;
    void setArpeggioParam(const QByteArray& image) override;
    void setVoiceParam(int part, const QByteArray& image) override;

    // Must hold before changeModelMode() is called, which uses the assistant without checking it;
    // initializeVoiceModeMaster() and reflectFirstMulti() make the check themselves and return
    // false.
    bool hasInstrumentAssistant() const override;
    bool changeModelMode(int mode) override;
    bool initializeVoiceModeMaster() override;
    int selectFirstPresetVoice() override;
    bool reflectFirstMulti() override;
    void takeInitialMultiSet() override;
    void takeInitialVoice(int part) override;

    void resetAddressCaches() override;
    void renotifyVoiceModePairs() override;
    void checkSelectedBanks() override;
    void flushUndoBuffers() override;

    void goOffline() override;
    int sendModeChange() override;
    void openSyncDialog() override;

private:
    // Not owned: the engine owns the port, so the reference stays good for the port's lifetime.
    J7RMemAPIEngine_vst_kelta_keltb& m_api;
};
