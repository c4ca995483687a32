#pragma once

#include "console/ports/HostPortInfo.h"
#include "console/ports/PortPreferences.h"
#include "console_export.h"

#include <QList>
#include <QString>

#include <array>
#include <string>

namespace Console_vst_kelta_keltb {

using AudioPortSlots = std::array<VSTiAudioPort_vst_kelta_keltb::AudioPortInfo, 4>;

// Sort order of host audio port names: the instrument's ports first, by
// device number, ports 3 and 4 of a device before 1 and 2, then the others
// in host order. < 0: a first; > 0: b first; 0: keep.
CONSOLE_EXPORT int compareAudioPort(const QString& a, const QString& b);
// Whether a host port name is one of the instrument's audio ports.
CONSOLE_EXPORT bool isMyAudioPort(const char* name);
// Index in the host list of the port stored as `identifier`: exact, else by
// key (the last "|" section with a trailing " - <n>" read as " <n>"); -1.
CONSOLE_EXPORT int getAudioInputPortFromIdentifier(const VSTiAudioPort_vst_kelta_keltb::AudioPortList* list,
                                                   const QString& identifier);

// What the audio ports need of the memory API.
class HostAudioPortsHost {
public:
    // Whether a host connection is registered.
    virtual bool hasHostConnection() const = 0;
    // The host's audio input ports; null without a host connection.
    virtual const VSTiAudioPort_vst_kelta_keltb::AudioPortList* audioPortList() const = 0;
    // Connects the plug-in's four audio inputs ("" for none).
    virtual void setAudioPortList(const char* const* identifiers) = 0;
    // False when the host needs no audio-port connection for the plug-in.
    virtual bool isAudioPortConnectNecessaryHost() const = 0;
    virtual PortPreferences* prefs() const = 0;

protected:
    ~HostAudioPortsHost() = default;
};

// The host's audio input ports that carry the instrument's audio outputs:
// sorted lists, the automatic assignment of the plug-in's inputs, the stored
// assignment (preference items 542 to 545) and the connection test.
class CONSOLE_EXPORT HostAudioPorts {
public:
    static constexpr int kFirstInputItem = 542;
    static constexpr int kLastConnectionItem = 557;

    explicit HostAudioPorts(HostAudioPortsHost& host);

    // "Not Assigned" then the host's ports in the order of compareAudioPort;
    // empty for a null list.
    QList<VSTiAudioPort_vst_kelta_keltb::AudioPortInfo>
    getSortedAudioPortList(const VSTiAudioPort_vst_kelta_keltb::AudioPortList* list) const;
    // Fills the inputs for the device of the first sorted port: its ports 3
    // and 4 (else 1 and 2) in inputs 0 and 1, "Not Assigned" elsewhere. 0 when
    // a slot was assigned, 1 when none, 0x80000008 without ports besides
    // "Not Assigned" or without preferences (inputs untouched).
    int getAudioPortAutoSetList(const QList<VSTiAudioPort_vst_kelta_keltb::AudioPortInfo>& sorted,
                                AudioPortSlots* inputs) const;
    // True when the host needs no connection, or a stored item names a port
    // the host offers.
    bool isAudioPortConnection() const;
    // Applies the stored assignment, assigning automatically when the host
    // has ports and no input is stored, or when `chosen` (new MIDI ports
    // were chosen automatically). "Not Assigned" reaches the host as "".
    void reflectPreferences(bool chosen);
    // Connects the inputs to the ports stored in items 542 to 545 as the
    // host identifies them now, never assigning automatically: an empty
    // item, "Not Assigned" and a port the host no longer offers reach the
    // host as "". Nothing without preferences or a host port list.
    void connectStoredInputs();

private:
    using InputIdentifiers = std::array<std::string, 4>;

    // The host identifier of each stored input, "" for an empty item or a
    // port the host does not offer.
    static InputIdentifiers storedInputs(const VSTiAudioPort_vst_kelta_keltb::AudioPortList& list,
                                         const PortPreferences& prefs);
    void connectInputs(const InputIdentifiers& identifiers);

    HostAudioPortsHost& m_host;
};

} // namespace Console_vst_kelta_keltb
