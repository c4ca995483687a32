#pragma once

// The application server of a test program that runs on an X server of its
// own (the test command runs it under scripts/with-xvfb.sh), without a
// desktop session bus.
#include "framework/memapi/tests/support/AppServerEnvironment.h"

namespace WidgetTest {

class XcbAppServerEnvironment : public MemAPITest::AppServerEnvironment {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        AppServerEnvironment::SetUp();
    }
};

} // namespace WidgetTest
