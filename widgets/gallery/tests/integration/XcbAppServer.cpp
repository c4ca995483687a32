// The gallery runs on an X server of its own, so that pages are shown as a
// person sees them.
#include "widgets/binding/tests/XcbAppServerEnvironment.h"

#include <gtest/gtest.h>

namespace {

[[maybe_unused]] testing::Environment* const galleryEnvironment =
    testing::AddGlobalTestEnvironment(new WidgetTest::XcbAppServerEnvironment);

} // namespace
