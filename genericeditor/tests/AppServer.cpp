#include "framework/memapi/tests/AppServerEnvironment.h"

namespace {

[[maybe_unused]] testing::Environment* const shellEnvironment =
    testing::AddGlobalTestEnvironment(new MemAPITest::AppServerEnvironment);

} // namespace
