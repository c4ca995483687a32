#pragma once

#include "console/ports/HostAudioPorts.h"
#include "console/ports/IMidiPortNameManager.h"
#include "console/ports/PortInstanceHost.h"
#include "console/ports/PortPreferences.h"
#include "console/ports/PortRegistry.h"
#include "console_export.h"

#include <QString>
#include <QUuid>

namespace Transport_vst_kelta_keltb {
class IMIDIPortAccessor;
}

namespace Console_vst_kelta_keltb {

// One of the memory API's two MIDI port proxies: 0, the MIDI port (the
// instrument's port 1), and 1, the editor port (its port 4).
class MidiPortProxy {
public:
    // Output port ports[1] first, then input port ports[0]; a null GUID
    // closes that direction.
    virtual int selectPorts(const QUuid* ports, int index) = 0;
    // The open port of the direction (0 input, 1 output); null when none.
    virtual QUuid portIdentity(int direction) const = 0;
    // The port enumeration of the MIDI service; null when the proxy has none.
    virtual Transport_vst_kelta_keltb::IMIDIPortAccessor* portAccessor() const = 0;

protected:
    ~MidiPortProxy() = default;
};

// What the port preferences need of the memory API.
class MidiPortPreferencesHost : public PortInstanceHost {
public:
    virtual void lockMemAPI(bool lock) = 0;
    virtual PortPreferences* prefs() const = 0;
    virtual MidiPortProxy* portProxy(int index) const = 0;
    // 1 in the standalone host; 0 or 2 in other hosts.
    virtual int vstHostType() const = 0;
    // Routes the plug-in's MIDI output to the host port ("" for none).
    virtual void setMidiOutPort(const char* identifier) = 0;
    // The Qt object exists and the document is fresh.
    virtual bool isFreshDocument() const = 0;

protected:
    ~MidiPortPreferencesHost() = default;
};

// The port preferences of one editor instance: the stored MIDI and editor
// ports applied to the two proxies, the first free instrument device chosen
// automatically, and this instance's entries in the process's port registry.
//
// Preferences never lose a stored port through a conflict: a port that
// another instance holds is not selected (the reserved test), but the stored
// choice stays for the next rescan. An instance never finds its own ports
// taken.
//
// Locks: the memory API's lock first, then the registry's (docs/threads.md).
class CONSOLE_EXPORT MidiPortPreferences {
public:
    // Items of the shell's preferences.
    static constexpr int kDeviceNumberItem = 0;

    MidiPortPreferences(MidiPortPreferencesHost& host, IMidiPortNameManager& manager, HostAudioPorts& audio,
                        PortRegistry& registry = PortRegistry::process());

    // Applies the MIDI and editor port preferences and the device number;
    // `reservedTest` leaves out ports another instance holds. 0, or
    // 0x80000008 without preferences.
    int setPortsFromPreferences(bool reservedTest = false);
    // Chooses the first free device when needed; true when it wrote ports.
    bool portPrefsAutoSettting();
    // Rescans, optionally chooses automatically, clears the edit flags and
    // applies the MIDI and then the audio port preferences.
    void reflectionMidiAudioPortPreferences(bool automatic);
    // A MIDI service that came after the start: chooses automatically and
    // applies the MIDI, editor and audio port preferences as the start does,
    // but leaves the device number and the edit flags as they are, since a
    // state the host restored meanwhile holds them.
    void takePortsForNewService();
    // Gives this instance's ports back and wakes one waiting instance.
    void releaseMidiPort();
    // Reloads and re-applies the preferences; announces a connected editor
    // port. Nothing while closing down.
    void doPortRescan();
    bool isEditorPortConnection() const;

    int setMIDIPortsFromPref(bool reservedTest);
    int setEditorPortsFromPref(bool reservedTest);
    bool portPrefsAlreadySet() const;
    bool isUserPrefsPort() const;
    bool portPrefsAutoSettting_USB();
    QUuid findPortGUID(const QString& name, bool output) const;
    QString findVSTOutPortIdentifier(const QString& name) const;
    // True when no other instance uses or reserved any of the ports.
    bool isUsingReservedPort(const QUuid& input1, const QUuid& input4, const QUuid& output1, const QUuid& output4,
                             const QString& identifier) const;
    void portChange(const QUuid* ports, int proxy);
    void vstPortChange(const QString& identifier);

    QUuid currentPort(int proxy, bool output) const { return m_currentPorts[proxy][output ? 1 : 0]; }
    QString currentVstOutPort() const { return m_currentVstOutPort; }

private:
    struct Items;
    const Items& items() const;
    bool standalone() const;
    // The stored port checked against the current ports, then against the
    // registry; a changed valid port is written back to `item`.
    QUuid validPort(const QUuid& stored, int nameItem, bool output, int item, bool reservedTest);
    QUuid guidItem(int item) const;

    MidiPortPreferencesHost& m_host;
    IMidiPortNameManager& m_manager;
    HostAudioPorts& m_audio;
    PortRegistry& m_registry;
    QUuid m_currentPorts[2][2];
    QString m_currentVstOutPort;
};

} // namespace Console_vst_kelta_keltb
