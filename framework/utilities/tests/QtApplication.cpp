// One QApplication for the whole test program (tests run offscreen).
#include "QtApplicationEnvironment.h"

namespace {

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new UtilitiesTest::QtApplicationEnvironment);

} // namespace
