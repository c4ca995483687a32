#pragma once

#include "console/content/ContentSet.h"
#include "console/content/NeutralContentSet.h"
#include "console/qobject/WatchdogPeriods.h"
#include "console/startup/ProtocolObjects.h"

#include <functional>
#include <memory>

class J7RIMemAPI_vst_kelta_keltb;

// What a memory API starts with: its factory content (which must outlive
// the memory API), the maker of its MIDI port, protocol and
// synchronisation objects (none when empty: the memory API then has no
// receive side), and its watchdog periods.
struct J7RStartupOptions_vst_kelta_keltb {
    using ProtocolMaker = std::function<std::unique_ptr<ConsoleStartup_vst_kelta_keltb::ProtocolObjects>(
        J7RIMemAPI_vst_kelta_keltb&)>;

    const ConsoleContent_vst_kelta_keltb::ContentSet* content =
        &ConsoleContent_vst_kelta_keltb::neutralContentSet();
    ProtocolMaker protocol;
    WatchdogPeriods_vst_kelta_keltb watchdogs;
};
