// Linked into the test programs only: their editor libraries take the
// module folder from KELTA_KELTB_MODULE_DIR (ModuleLocationVariable.h). A
// host has no such function, so the shipped libraries never read it.
#include "framework/utilities/ModuleLocationVariable.h"

#include <cstdlib>

extern "C" __attribute__((visibility("default"))) const char* kelta_keltb_module_folder_for_tests()
{
    return std::getenv(NS_Utilities_vst_kelta_keltb::ModuleLocationVariable);
}
