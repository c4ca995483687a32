#pragma once

#include <QString>

class QEvent;
class QObject;

namespace J7REditorMidi_vst_kelta_keltb {
class IdentityPort;
}
namespace MemAPI_vst_kelta_keltb {
class IClientServices;
class IPrefsQuery;
} // namespace MemAPI_vst_kelta_keltb

// What the memory API's Qt object needs of its memory API: the online
// state's side effects, the note callbacks, the synchronisation state, the
// model service's values, the shell's preferences and services.
class J7RQObjectHost_vst_kelta_keltb {
public:
    // Takes the editor from "online and ready" to "online"; 0.
    virtual int goOffline() = 0;
    // The registered note callbacks.
    virtual void receiveNoteOn(int channel, int key, int velocity) = 0;
    virtual void receiveNoteOff(int channel, int key, int velocity) = 0;
    // No synchronisation or bulk transfer runs.
    virtual bool isSyncReady() const = 0;
    // A bulk error: the transfer is aborted and ends (any thread).
    virtual void emitBulkError(int error) const = 0;
    // The bulk step awaiting its answer goes out again (any thread); false
    // when none awaits one or it went out often enough.
    virtual bool repeatBulkStep() = 0;
    // The undo grouping interval ran out: the next key or wheel event starts a new record.
    virtual void newUndoAction() = 0;
    // The event filter of the bound widgets (undo snapshots, Ctrl-click
    // defaults, the host's notice of the control touched).
    virtual bool eventFilter(QObject* watched, QEvent* event) = 0;
    // Binds the proxies among the object's children.
    virtual int assignServer(QObject* object, int part, int elementOffset, int paramOffset) const = 0;
    // The host plug-in follows the MIDI channel of the editor's part.
    virtual void followPartMidiChannel(unsigned int channel) = 0;
    virtual void preventOpenSyncDialog(bool prevent) = 0;
    // What the active-sense probe writes through and locks.
    virtual J7REditorMidi_vst_kelta_keltb::IdentityPort& identityPort() = 0;
    // The editor's mode value changed (GUI thread): the mode follows, and
    // while online and ready the instrument is told.
    virtual void followModeValue(int mode) = 0;
    // Re-applies the port preferences (the delayed port rescan's slot).
    virtual void rescanPorts() = 0;
    // A value of the model service, read and written as the memory API's
    // parameter operations do (each takes the memory API's lock).
    virtual int value(short element, short param, short channel) const = 0;
    virtual void setValue(short element, short param, short channel, int value) = 0;
    // The preferences and the services the editor shell associated; null without.
    virtual MemAPI_vst_kelta_keltb::IPrefsQuery* prefs() const = 0;
    virtual MemAPI_vst_kelta_keltb::IClientServices* clientServices() const = 0;
    // The text that names a result code.
    virtual QString resultText(int code) const = 0;

protected:
    ~J7RQObjectHost_vst_kelta_keltb() = default;
};
