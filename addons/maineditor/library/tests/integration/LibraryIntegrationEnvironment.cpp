// The application server of the library's integration tests, on the X
// server that scripts/with-xvfb.sh starts: the library panels meet the main
// window and the instrument's memory API there, and drags need a real
// pointer.
#include "widgets/binding/tests/XcbAppServerEnvironment.h"

namespace {

[[maybe_unused]] testing::Environment* const libraryEnvironment =
    testing::AddGlobalTestEnvironment(new WidgetTest::XcbAppServerEnvironment);

} // namespace
