/*
 * Registers the test environment during static initialization; GoogleTest then owns it.
 */
#include "widgets/binding/tests/XcbAppServerEnvironment.h"

namespace {

[[maybe_unused]] testing::Environment* const pageMakerXcbEnvironment =
    testing::AddGlobalTestEnvironment(new WidgetTest::XcbAppServerEnvironment);

} // namespace
