/*
 * Registers the test environment with GoogleTest during static initialisation, before any test
 * runs.
 */
#include "framework/memapi/tests/support/AppServerEnvironment.h"

namespace {

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new MemAPITest::AppServerEnvironment);

} // namespace
