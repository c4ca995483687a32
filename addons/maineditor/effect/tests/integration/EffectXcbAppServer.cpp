/*
 * Registers the X server environment during static initialization; GoogleTest then owns and
 * deletes it.
 */
#include "widgets/binding/tests/XcbAppServerEnvironment.h"

namespace {

[[maybe_unused]] testing::Environment* const effectXcbEnvironment =
    testing::AddGlobalTestEnvironment(new WidgetTest::XcbAppServerEnvironment);

} // namespace
