#include "framework/memapi/tests/support/AppServerEnvironment.h"

#include <QStandardPaths>

namespace {

[[maybe_unused]] testing::Environment* const shellEnvironment =
    testing::AddGlobalTestEnvironment(new MemAPITest::AppServerEnvironment);

// The documents read the editor's settings store, and their proxies write
// to it: the tests keep to the test store.
[[maybe_unused]] const bool testStore = [] {
    QStandardPaths::setTestModeEnabled(true);
    return true;
}();

} // namespace
