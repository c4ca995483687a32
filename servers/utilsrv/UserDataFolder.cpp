#include "servers/utilsrv/UserDataFolder.h"

#include <cstdlib>

namespace UtilSrv_vst_kelta_keltb {

namespace {

// The variable's value when it is an absolute path; empty otherwise.
std::string absoluteVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : std::string();
}

} // namespace

std::string userDataFolder(const std::string& application)
{
    std::string base = absoluteVariable("XDG_DATA_HOME");
    if (base.empty()) {
        const std::string home = absoluteVariable("HOME");
        if (home.empty())
            return {};
        base = home + "/.local/share";
    }
    return base + "/" + application;
}

} // namespace UtilSrv_vst_kelta_keltb
