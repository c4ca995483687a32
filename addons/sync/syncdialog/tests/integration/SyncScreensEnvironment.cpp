// The synchronisation dialog's screens run on an X server of their own, so
// that the dialog is shown and grabbed as a person sees it.
#include "widgets/binding/tests/XcbAppServerEnvironment.h"

#include <gtest/gtest.h>

namespace {

[[maybe_unused]] testing::Environment* const syncScreensEnvironment =
    testing::AddGlobalTestEnvironment(new WidgetTest::XcbAppServerEnvironment);

} // namespace
