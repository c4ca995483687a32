// The gallery runs on an X server of its own (the test command runs it under
// scripts/with-xvfb.sh), so that pages are shown as a person sees them.
#include "framework/memapi/tests/support/AppServerEnvironment.h"

#include <gtest/gtest.h>

namespace {

// The application server on the X server, without a desktop session bus.
class GalleryAppServerEnvironment : public MemAPITest::AppServerEnvironment {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        AppServerEnvironment::SetUp();
    }
};

[[maybe_unused]] testing::Environment* const galleryEnvironment =
    testing::AddGlobalTestEnvironment(new GalleryAppServerEnvironment);

} // namespace
