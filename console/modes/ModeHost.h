#pragma once

#include <QByteArray>

// What the mode change needs of the memory API and of the server stack
// behind it.
namespace ConsoleModes_vst_kelta_keltb {

class ModeHost {
public:
    virtual ~ModeHost() = default;

    // The memory API's recursive lock.
    virtual void lock() = 0;
    virtual void unlock() = 0;
    // Shows the change under way: the wait cursor and the Qt object's modeChanging signal.
    virtual void showModeChanging(bool changing) = 0;
    // The busy state of a mode change and the voice-mode flag, as the
    // change routing reads them.
    virtual void setModeChanging(bool changing) = 0;
    virtual void setVoiceMode(bool on) = 0;
    virtual bool stopSendMidi() const = 0;
    virtual void setStopSendMidi(bool stop) = 0;
    virtual void setUpdatesEnabled(bool enabled) = 0;

    virtual int value(short element, short param, short channel) const = 0;
    virtual void setValue(short element, short param, short channel, int value) = 0;

    // Whole blocks of the parameter model as memory images.
    virtual QByteArray multiParam() const = 0;
    virtual QByteArray arpeggioParam() const = 0;
    virtual QByteArray voiceParam(int part) const = 0;
    virtual void setMultiParam(const QByteArray& image) = 0;
    virtual void setArpeggioParam(const QByteArray& image) = 0;
    virtual void setVoiceParam(int part, const QByteArray& image) = 0;

    // Whether the server stack has the instrument's assistant.
    virtual bool hasInstrumentAssistant() const = 0;
    // The parameter model's state and the names of the part-1 nodes for a
    // mode 0, 2 or 3; false for another.
    virtual bool changeModelMode(int mode) = 0;
    // The voice-mode master and audio-input storage set to their initial values.
    virtual bool initializeVoiceModeMaster() = 0;
    // Part 1's voice changed to the first preset voice; below 0 on failure.
    virtual int selectFirstPresetVoice() = 0;
    // Every part unmuted and multi 0 made current.
    virtual bool reflectFirstMulti() = 0;
    // The initial copies the compare functions start from.
    virtual void takeInitialMultiSet() = 0;
    virtual void takeInitialVoice(int part) = 0;

    // After the switch: the address caches dropped, every voice-mode pair's
    // leaves notified again, the parts' selected banks checked, the undo
    // history emptied.
    virtual void resetAddressCaches() = 0;
    virtual void renotifyVoiceModePairs() = 0;
    virtual void checkSelectedBanks() = 0;
    virtual void flushUndoBuffers() = 0;

    // Talking to the instrument when the mode changes while online and ready.
    virtual void goOffline() = 0;
    virtual int sendModeChange() = 0;
    virtual void openSyncDialog() = 0;
};

} // namespace ConsoleModes_vst_kelta_keltb
