#pragma once

namespace NS_Utilities_vst_kelta_keltb {

// The environment variable that names the module folder instead, in test
// programs only: those link the hook that reads it (the object library
// kelta_test_module_folder). The shipped libraries load code only from
// beside themselves, whatever a host's environment holds.
inline constexpr const char* ModuleLocationVariable = "KELTA_KELTB_MODULE_DIR";

} // namespace NS_Utilities_vst_kelta_keltb
