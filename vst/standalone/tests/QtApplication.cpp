// One QApplication for the whole test program (tests run offscreen).
#include "framework/utilities/tests/QtApplicationEnvironment.h"

namespace {

[[maybe_unused]] testing::Environment* const standaloneApplication =
    testing::AddGlobalTestEnvironment(new UtilitiesTest::QtApplicationEnvironment);

} // namespace
