/*
 * Keeps one process-wide table from content set to folder and holding roots. Holding a set
 * registers its files for the first root and links every further root to the same folder;
 * releasing takes the root out again and removes the files with the last one.
 */
#include "console/startup/SharedPresetFiles.h"

#include "console/startup/ContentFiles.h"

#include <map>
#include <mutex>
#include <set>

namespace ConsoleStartup_vst_kelta_keltb {

namespace {

using ConsoleContent_vst_kelta_keltb::ContentSet;
using ConsoleContent_vst_kelta_keltb::ContentTable;

// One set's registration: its folder and the roots linked to it.
struct Registration {
    std::string folder;
    // A set of names, not a counter: a root that holds twice counts once, and one release ends its
    // hold.
    std::set<std::string> roots;
};

struct Registrations {
    std::mutex mutex;
    std::map<const ContentSet*, Registration> bySet;
    // Numbers the folders, so that a set registered again never meets a
    // folder of its earlier registration.
    unsigned folders = 0;
};

Registrations& registrations()
{
    static Registrations process;
    return process;
}

std::string registerPresetFiles(const ContentSet& set, unsigned number)
{
    const std::string folder = "/KELTA_KELTB VST presets " + std::to_string(number) + "/";
    const ContentTable table = set.presetTable();
    for (uint32_t i = 0; i < table.count; ++i)
        appendContents(folder + table.files[i].path, table.files[i].data, table.files[i].size, true);
    return folder;
}

} // namespace

void holdPresetFiles(const ContentSet& set, const std::string& root)
{
    Registrations& process = registrations();
    std::lock_guard lock(process.mutex);
    Registration& registration = process.bySet[&set];
    // The lookup above makes an empty entry for a new set, so no roots means not registered yet.
    // The counter is raised first: the first folder ends in "presets 1/".
    if (registration.roots.empty())
        registration.folder = registerPresetFiles(set, ++process.folders);
    registration.roots.insert(root);
    linkContents(root, registration.folder);
}

void releasePresetFiles(const std::string& root)
{
    Registrations& process = registrations();
    std::lock_guard lock(process.mutex);
    for (auto it = process.bySet.begin(); it != process.bySet.end(); ++it) {
        // Nothing erased means this set was not held by the root; an unknown root passes through
        // the loop without effect.
        if (it->second.roots.erase(root) == 0)
            continue;
        if (it->second.roots.empty()) {
            removeContents(it->second.folder + "*");
            // Erased after the removal, which still needs the entry's folder name. The iterator is
            // invalid from here, so the function returns without advancing it.
            process.bySet.erase(it);
        }
        return;
    }
}

} // namespace ConsoleStartup_vst_kelta_keltb
