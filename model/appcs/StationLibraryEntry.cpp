/*
 * Turns a launcher's argument vector and the process environment into a running StationServer, and
 * destroys that server again at the end. The entry scans the options first, then settles the two
 * directories, then builds the content converter and hands it to the server it returns. No state
 * is kept between the two calls: the untyped pointer is the sole link, so the caller has to keep
 * it and give it back once.
 */
#include "model/appcs/StationLibraryEntry.h"

#include "foundation/wstd/WDebug.h"
#include "model/appcs/ContentConverter.h"
#include "servers/utilsrv/Application.h"
#include "servers/utilsrv/UserDataFolder.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

using namespace ContSrv_vst_kelta_keltb;

namespace {

// The variable's value; `fallback` when it is unset or empty.
std::string environmentOr(const char* name, const char* fallback)
{
    const char* value = std::getenv(name);
    // Both branches become a std::string, so the result no longer depends on the environment's own
    // storage.
    return value && *value ? value : fallback;
}

} // namespace

std::string StationLibraryEntry::defaultUserDirectory()
{
    const std::string folder = UtilSrv_vst_kelta_keltb::userDataFolder(UserDataFolderName);
    return folder.empty() ? FixedUserDirectory : folder;
}

void* liborvappcs_init(int argc, char** argv, UtilSrv_vst_kelta_keltb::ApplicationManager* manager)
{
    using namespace StationLibraryEntry;
    if (!manager) {
        WSTD_vst_kelta_keltb::WDebug::dumpError("liborvappcs_init: no application manager, no station.\n");
        return nullptr;
    }
    bool localServer = false;
    uint8_t keyboardType = 0;
    for (int i = 0; argv && i < argc; ++i) {
        if (!argv[i])
            continue;
        if (std::strcmp(argv[i], Option_StartLocal) == 0)
            localServer = true;
        else if (std::strcmp(argv[i], Option_KeyboardType0) == 0)
            keyboardType = 0;
        else if (std::strcmp(argv[i], Option_KeyboardType1) == 0)
            keyboardType = 1;
    }
    // The temporary default string lives until the end of this statement, long enough for
    // environmentOr to copy it.
    const std::string user = environmentOr(Environment_UserDirectory, defaultUserDirectory().c_str());
    const std::string preset = environmentOr(Environment_PresetDirectory, DefaultPresetDirectory);
    EventPortManager* ports = manager->getPortManager();
    // Index 7 is the waveform capacity, 1 in this table; the converter has to be given the same
    // limit as the server.
    auto converter = std::make_unique<ContentConverter_vst_kelta_keltb>(ports, Capacities[7]);
    return new StationServer(ports, Capacities, preset.c_str(), user.c_str(), localServer, keyboardType,
                             std::move(converter));
}

void liborvappcs_fin(void* station)
{
    // The cast names the very type the entry returned; a void pointer must be turned back into
    // that type before the delete.
    delete static_cast<StationServer*>(station);
}
