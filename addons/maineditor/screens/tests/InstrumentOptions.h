#pragma once

// Start-up options of the instrument's memory API for the window's tests:
// the editor's own protocol objects (the receive threads and the bulk
// engine run), an active-sense probe no test waits for, and a bulk
// time-out of the test's choice.

#include "console/memapi/J7RProtocolPort.h"
#include "console/memapi/tests/MemAPIFixture.h"
#include "console/protocol/EditorProtocolObjects.h"

#include <memory>

namespace ScreensTest {

inline J7RStartupOptions_vst_kelta_keltb instrumentOptions(int bulkMs = 20000)
{
    J7RStartupOptions_vst_kelta_keltb options = ConsoleMemAPITest::quietProbe();
    options.protocol = [](J7RIMemAPI_vst_kelta_keltb& memapi) {
        return std::make_unique<ConsoleProtocol_vst_kelta_keltb::EditorProtocolObjects>(
            std::make_unique<J7RProtocolPort_vst_kelta_keltb>(memapi));
    };
    options.watchdogs.bulkMs = bulkMs;
    return options;
}

} // namespace ScreensTest
