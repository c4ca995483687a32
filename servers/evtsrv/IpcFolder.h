#pragma once

#include "orv_syssrv_export.h"

#include <string>

namespace EvtSrv_vst_kelta_keltb {

// The folder where the event server keeps the named pipes, key files and
// port links of the processes of one user: "evtsrv" in $XDG_RUNTIME_DIR, or
// "/tmp/evtsrv-<uid>" without it. The folder is created 0700 and used only
// while it is a real directory of our own user that no one else may enter,
// so only our user's processes can reach the objects in it.
class ORV_SYSSRV_EXPORT IpcFolder {
public:
    // The folder, created when missing; "" when it is not safe to use
    // (reported once per call).
    static std::string path();
    // The path of `name` + `suffix` in `folder`; "" for a name that is not a
    // plain file name (empty, ".", "..", a '/' or longer than a file name).
    static std::string entry(const std::string& folder, const char* name, const char* suffix);
};

} // namespace EvtSrv_vst_kelta_keltb
