#pragma once

#include <QString>
#include <QVariant>

class QDataStream;

namespace Console_vst_kelta_keltb {

// The editor shell's preferences as the editor document uses them: written
// and read at the start of a host project's state (0 on success), and read
// by item.
class DocumentPreferences {
public:
    virtual ~DocumentPreferences() = default;
    virtual int writeToStream(QDataStream& stream) = 0;
    virtual int readFromStream(QDataStream& stream) = 0;
    virtual QVariant getProperty(int item) const = 0;
};

// What the editor document needs of the memory API, its Qt object and the
// MIDI side. Parameter writes are user-level sets of the whole value with
// the default post action.
class DocumentPort {
public:
    virtual ~DocumentPort() = default;

    // Model and memory API.
    virtual int getParam(short element, short param, short channel) const = 0;
    virtual void setParam(short element, short param, short channel, int value) = 0;
    virtual void setUpdatesEnabled(bool enabled) = 0;
    virtual void reloadConfiguration() = 0;
    virtual void checkSelectedBank() = 0;
    virtual void flushUndoBuffers() = 0;
    // The compare starting point becomes the current state.
    virtual void initialMultiParam() = 0;
    // The edit-flag copies kept with the saved parameter sets.
    virtual void clearSavedEditFlags() = 0;
    virtual void clearAllModeParamBuffer() = 0;
    virtual bool arpeggioVoiceLink() const = 0;
    virtual void setArpeggioVoiceLink(bool on) = 0;
    virtual void waitBulk() = 0;
    virtual void changeOffline() = 0;
    // Initialises the editor data; negative on failure.
    virtual int editorDataInit() = 0;
    virtual void setLoadingFromHost(bool on) = 0;
    virtual void preventOpenSyncDialog(bool prevent) = 0;
    virtual int openSyncDialog() = 0;

    // Preferences, ports and colour; null preferences when none are associated.
    virtual DocumentPreferences* preferences() const = 0;
    virtual void setPortsFromPreferences() = 0;
    // Connects the plug-in's audio inputs to the host ports the preferences
    // store; nothing when the host offers no audio port list.
    virtual void setAudioInputsFromPreferences() = 0;
    virtual void setColorHueFromPreferences() = 0;

    // The Qt object: the document framework's erase (clean, unnamed), the
    // wait cursor (shown only on the GUI thread) and, in the standalone
    // host, the window title after a file.
    virtual void eraseCurrentDocument(int kind) = 0;
    virtual void showWaitCursor(bool on) = 0;
    virtual bool isStandaloneHost() const = 0;
    virtual void setWindowTitleWithFileName(const QString& name) = 0;
};

} // namespace Console_vst_kelta_keltb
