#pragma once

#include <array>

namespace ConsoleSync_vst_kelta_keltb {

// The options of an automatic synchronisation: for each of its three
// optional parts whether it runs and its direction, and the device number.
struct AutoSyncOptions {
    std::array<bool, 3> on{};
    std::array<bool, 3> direction{};
    int deviceNumber = 0;

    bool operator==(const AutoSyncOptions&) const = default;
};

// What the synchronisation hooks need of the synchronisation objects,
// which are built elsewhere: the automatic synchronisation manager and the
// audio-port connection of the port-name manager.
class SyncProtocolPort {
public:
    virtual ~SyncProtocolPort() = default;

    virtual bool hasAutoSyncManager() const = 0;
    // Sets the manager's options and starts it.
    virtual void startAutoSync(const AutoSyncOptions& options) = 0;
    // Whether the instrument's audio port is connected.
    virtual bool isAudioPortConnection() const = 0;
};

} // namespace ConsoleSync_vst_kelta_keltb
