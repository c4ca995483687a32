#pragma once

#include "orv_syssrv_export.h"

#include <string>

namespace UtilSrv_vst_kelta_keltb {

// The folder where a desktop user's data of `application` lives, following
// the XDG base-directory rules: "$XDG_DATA_HOME/<application>" when that
// variable holds an absolute path, otherwise "$HOME/.local/share/<application>".
// Answers an empty string when neither variable gives an absolute path, so
// the caller picks its own fixed folder. Nothing is created.
ORV_SYSSRV_EXPORT std::string userDataFolder(const std::string& application);

} // namespace UtilSrv_vst_kelta_keltb
