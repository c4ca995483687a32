#pragma once

#include "console/memapi/J7RMemAPIEngine.h"
#include "console/qobject/J7RQObjectHost.h"

// The memory API as its Qt object reaches it: the online state's side
// effects, the note callbacks, the synchronisation state, the undo grouping,
// the event filter of the bound widgets, the server assignment, the host's
// MIDI channel, the synchronisation dialog, the active-sense probe's port,
// the mode's value and the delayed port rescan.
class J7RMemAPIEngine_vst_kelta_keltb::QObjectHostPort : public J7RQObjectHost_vst_kelta_keltb {
public:
    explicit QObjectHostPort(J7RMemAPIEngine_vst_kelta_keltb& memapi) : m_memapi(memapi) {}

    int goOffline() override { return m_memapi.goOffline(); }
    void receiveNoteOn(int channel, int key, int velocity) override { m_memapi.receiveNoteOn(channel, key, velocity); }
    void receiveNoteOff(int channel, int key, int velocity) override
    {
        m_memapi.receiveNoteOff(channel, key, velocity);
    }
    bool isSyncReady() const override { return m_memapi.isSyncReady(); }
    void emitBulkError(int error) const override { m_memapi.emitBulkError(error); }
    bool repeatBulkStep() override { return m_memapi.repeatBulkStep(); }
    void newUndoAction() override { m_memapi.newUndoAction(); }
    bool eventFilter(QObject* watched, QEvent* event) override { return m_memapi.eventFilter(watched, event); }
    int assignServer(QObject* object, int part, int elementOffset, int paramOffset) const override
    {
        return m_memapi.assignServer(object, part, elementOffset, paramOffset);
    }
    void followPartMidiChannel(unsigned int channel) override { m_memapi.followPartMidiChannel(channel); }
    void preventOpenSyncDialog(bool prevent) override { m_memapi.preventOpenSyncDialog(prevent); }
    J7REditorMidi_vst_kelta_keltb::IdentityPort& identityPort() override { return m_memapi.identityPort(); }
    void followModeValue(int mode) override { m_memapi.followModeValue(mode); }
    void rescanPorts() override { m_memapi.doPortRescan(); }
    int value(short element, short param, short channel) const override
    {
        return m_memapi.currentValue(element, param, channel);
    }
    void setValue(short element, short param, short channel, int value) override
    {
        m_memapi.setValue(element, param, channel, value);
    }
    MemAPI_vst_kelta_keltb::IPrefsQuery* prefs() const override { return m_memapi.prefs(); }
    MemAPI_vst_kelta_keltb::IClientServices* clientServices() const override { return m_memapi.clientServices(); }
    QString resultText(int code) const override { return m_memapi.resultText(code); }

private:
    J7RMemAPIEngine_vst_kelta_keltb& m_memapi;
};
