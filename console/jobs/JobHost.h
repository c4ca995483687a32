#pragma once

#include "console/buffers/ParameterHost.h"
#include "console/jobs/InstrumentCommands.h"
#include "console/jobs/LateSynchronizer.h"

#include <optional>

namespace ConsoleJobs_vst_kelta_keltb {

// What the memory API's jobs need of the memory API object.
class JobHost : public ConsoleBuffers_vst_kelta_keltb::ParameterHost, public LateSyncHost {
public:
    virtual int parameterDefault(short element, short param, short channel) const = 0;
    // MAPI_writeMIDI: 0 when sent, 1 while output is held back, else a failure code.
    virtual int writeMidi(const Message& message) = 0;
    // Writes a bulk dump through the bulk send bridge; whether it was written.
    virtual bool writeBulk(const Message& message) = 0;
    // Preference item 0; none without the preferences interface.
    virtual std::optional<int> deviceNumber() const = 0;
    virtual bool isStopSendMidi() const = 0;
    // Refreshing the compare references.
    virtual int initialMultiParam() = 0;
    virtual int initialVoiceParam(int part) = 0;
    virtual void flushUndoBuffers() = 0;
    // Re-registers the built-in user contents; false without an instrument assistant.
    virtual bool initUserDataDir() = 0;
    virtual bool initializeModeParam() = 0;
    // Empties the saved sets of both modes.
    virtual void clearAllModeParamBuffer() = 0;
    // Empties the undo stacks, clears the edit flags, refreshes the compare references.
    virtual void eraseCurrentDocument() = 0;
    // Told to the leaf update while all editor data are initialised.
    virtual void setEditorDataInitializing(bool on) = 0;
};

} // namespace ConsoleJobs_vst_kelta_keltb
