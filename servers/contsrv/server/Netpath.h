#pragma once

#include "orv_contsrv_export.h"

#include <string>

namespace ContSrv_vst_kelta_keltb {

// Names of storage-directory entries that stand for a mounted network share:
// "__smb", a separator letter, then user, password, host and share, each
// behind the separator. The separator is the first capital letter found in
// none of the four parts.
class ORV_CONTSRV_EXPORT Netpath {
public:
    static int generate(const char* user, const char* password, const char* host, const char* share,
                        std::string& out);
    static int parse(const char* path, std::string& user, std::string& password, std::string& host,
                     std::string& share);
    static int to_dispstr(const char* path, std::string& out);
    static int is_netpath(const char* path);
};

} // namespace ContSrv_vst_kelta_keltb
