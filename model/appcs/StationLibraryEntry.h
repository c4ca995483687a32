#pragma once

#include "orv_appcs_export.h"

#include "model/appcs/StationServer.h"

#include <string>

namespace UtilSrv_vst_kelta_keltb {
class ApplicationManager;
}

// The library's entry pair in the form the launcher uses for application
// libraries (servers/utilsrv/Launcher.h): the entry starts a station server
// on the application manager's event-port manager and answers it as an
// untyped pointer, the end destroys what the entry answered.
//
// The entry reads every argument, the first (the program's place) too: the
// local-server option sets the local-server flag, the keyboard-type options
// set keyboard type 0 or 1, a later option winning; anything else is
// ignored, and so is the vector when the count is 0 or less. The user and
// preset directories come from the environment; a variable unset or empty
// gives the default: the user's data folder "kelta-keltb" (XDG rules, see
// servers/utilsrv/UserDataFolder.h), or the fixed folder below when the
// environment names no home, and the fixed preset folder.
// No manager: no station (null). The end ignores a null pointer.
extern "C" {
ORV_APPCS_EXPORT void* liborvappcs_init(int argc, char** argv, UtilSrv_vst_kelta_keltb::ApplicationManager* manager);
ORV_APPCS_EXPORT void liborvappcs_fin(void* station);
}

namespace ContSrv_vst_kelta_keltb::StationLibraryEntry {

constexpr const char* Option_StartLocal = "--start-local";
constexpr const char* Option_KeyboardType0 = "--keyboard-type-0";
constexpr const char* Option_KeyboardType1 = "--keyboard-type-1";
constexpr const char* Environment_UserDirectory = "SOREL_VJ_EDITOR_USER";
constexpr const char* Environment_PresetDirectory = "SOREL_VJ_EDITOR_PRESET";
constexpr const char* UserDataFolderName = "kelta-keltb";
constexpr const char* FixedUserDirectory = "/var/lib/orvane";
constexpr const char* DefaultPresetDirectory = "/usr/share/orvane";

// The user directory when the environment names none.
std::string defaultUserDirectory();

// Multi templates, masters, performances, the four voice counts,
// waveforms, arpeggios, patterns, songs, remotes.
constexpr StationServer::Capacities Capacities = {128, 128, 512, 512, 32, 256, 0, 1, 256, 0, 0, 50};

} // namespace ContSrv_vst_kelta_keltb::StationLibraryEntry
