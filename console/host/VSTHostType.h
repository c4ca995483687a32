#pragma once

// The kind of VST 3 host the plug-in runs in. The controller decides it from
// the host's name and interfaces; the bridge and the memory API read it.
namespace VSTHostType_vst_kelta_keltb {
enum HostType {
    kHostWithIntegration = 0, // a host that offers the host-integration service
    kStandaloneHost = 1,      // host name "Standalone"
    kOtherHost = 2,
};
} // namespace VSTHostType_vst_kelta_keltb
