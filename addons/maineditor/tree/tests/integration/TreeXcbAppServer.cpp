/*
 * Registers the X server environment with GoogleTest during static initialisation, before tests
 * run.
 */
#include "widgets/binding/tests/XcbAppServerEnvironment.h"

namespace {

[[maybe_unused]] testing::Environment* const treeXcbEnvironment =
    testing::AddGlobalTestEnvironment(new WidgetTest::XcbAppServerEnvironment);

} // namespace
