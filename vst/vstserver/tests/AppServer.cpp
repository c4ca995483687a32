// The host's own application for the whole test program: the bridge finds
// it and starts no GUI thread of its own.
#include "framework/memapi/tests/support/AppServerEnvironment.h"

#include <QStandardPaths>

namespace {

[[maybe_unused]] testing::Environment* const hostApplication =
    testing::AddGlobalTestEnvironment(new MemAPITest::AppServerEnvironment);

// The bridge's documents read and write the editor's settings store; the
// host's application has no display.
[[maybe_unused]] const bool testStore = [] {
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

} // namespace
