// Runs on an X server of its own (the test command runs it under scripts/with-xvfb.sh).
#include "../QtApplicationEnvironment.h"

namespace {

// A Qt application on the X server, without a desktop session bus.
[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new UtilitiesTest::QtApplicationEnvironment(
        {{"QT_QPA_PLATFORM", "xcb"}, {"DBUS_SESSION_BUS_ADDRESS", "disabled:"}}));

} // namespace
