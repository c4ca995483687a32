#pragma once

#include "console/midi/IdentityPort.h"
#include "console/midi/ReceivePort.h"

namespace MemAPI_vst_kelta_keltb {
class IMemAPI;
}
namespace Console_vst_kelta_keltb {
class EditorPortsHost;
}

namespace ConsoleProtocol_vst_kelta_keltb {

// What the receive side and the identity request need of the memory API,
// in one object: the receive dispatcher's port and the identity port
// (their shared operations, the MIDI output, the lock and the preferences,
// are one), and the memory API itself, whose model the online notifier
// watches.
class ProtocolPort : public J7REditorMidi_vst_kelta_keltb::ReceivePort,
                     public J7REditorMidi_vst_kelta_keltb::IdentityPort {
public:
    // The shared operations, named once.
    using ReceivePort::hasPrefs;
    using ReceivePort::lockMemAPI;
    using ReceivePort::unlockMemAPI;
    using ReceivePort::writeMIDI;

    virtual MemAPI_vst_kelta_keltb::IMemAPI& memoryApi() = 0;
    // What the MIDI and audio ports need of the memory API; null: no ports.
    virtual Console_vst_kelta_keltb::EditorPortsHost* portsHost() { return nullptr; }
};

} // namespace ConsoleProtocol_vst_kelta_keltb
