/*
 * Judges one include at a time against four tables: libraries with their links, folders with their
 * ranks, doors and closed headers. violation() finds the folder entry of both files, then asks in
 * turn about closed headers, the same folder, doors, ranks inside one library and links between
 * libraries; the first rule that decides ends the search. An empty optional means no objection,
 * and a string is the message to report. The tables are filled at construction and only read
 * afterwards, which is why lookups can hand out pointers into them. Whether the library names in
 * the tables exist is a separate question, answered by inconsistency().
 */
#include "tools/layercheck/LayerTable.h"

#include <algorithm>

namespace LayerCheck {

namespace {

// The libraries in link order, as the layout gives them. A new deliverable
// is one line here.
std::vector<Library> repositoryLibraries()
{
    // Links are followed through other libraries, so a list may leave out what it reaches
    // indirectly: effects_reverb names effects_addon, which names effects_wlib_qt, which names
    // console, and so effects_reverb may include console folders. Lookups go by name, so the order
    // of the lines has no effect on a verdict, and a link may name a library further down.
    return {
        {"orv_wstd", {}},
        {"orv_syssrv", {"orv_wstd"}},
        {"orv_contsrv", {"orv_syssrv", "orv_wstd"}},
        {"orv_cma", {"orv_contsrv", "orv_syssrv", "orv_wstd"}},
        {"orv_bda", {"orv_cma", "orv_contsrv", "orv_syssrv", "orv_wstd"}},
        {"orv_appcs", {"orv_cma", "orv_contsrv", "orv_syssrv", "orv_wstd"}},
        {"utilities", {}},
        {"kelta_load_check", {}},
        {"qtoptserver", {"utilities"}},
        {"transport", {"utilities"}},
        {"memapi", {"qtoptserver", "utilities"}},
        {"modelservice", {"memapi", "qtoptserver", "utilities", "orv_syssrv", "orv_wstd"}},
        {"console",
         {"memapi", "modelservice", "transport", "qtoptserver", "utilities", "orv_syssrv", "orv_contsrv",
          "orv_appcs", "orv_cma", "orv_bda"}},
        {"widgets", {"console", "memapi", "modelservice", "transport", "qtoptserver", "utilities"}},
        {"genericeditor",
         {"console", "widgets", "memapi", "modelservice", "transport", "qtoptserver", "utilities", "kelta_load_check"}},
        {"vstserver",
         {"genericeditor", "console", "widgets", "memapi", "modelservice", "transport", "qtoptserver",
          "utilities"}},
        {"vst_abi", {}},
        {"vst_host", {"vst_abi"}},
        // Includes only the header-only bridge interfaces of console/host; links nothing of console.
        {"vst_plugin", {"vst_abi", "vst_presets", "console", "kelta_load_check"}},
        {"effects_wlib", {}},
        {"vst_presets", {"console"}},
        {"vst_service", {"console", "kelta_load_check"}},
        {"vst_standalone", {"vst_host", "vst_abi", "console", "utilities"}},
        {"vst3_service", {"vst_service", "vst_abi"}},
        {"effects_reverbmodel", {}},
        {"effects_tables", {"effects_wlib"}},
        {"effects_wlib_qt",
         {"effects_wlib", "console", "widgets", "memapi", "modelservice", "transport", "qtoptserver", "utilities"}},
        {"effects_addon", {"effects_wlib_qt", "effects_tables", "genericeditor"}},
        {"effects_reverb", {"effects_addon", "effects_reverbmodel"}},
        {"effects_phaser", {"effects_addon"}},
        {"effects_flanger", {"effects_addon"}},
        {"effects_eq501", {"effects_addon"}},
        {"addresscheck", {"layercheck"}},
        {"layercheck", {}},
        {"archcheck", {}},
        {"guidecheck", {"utilities"}},
        {"eqtables", {"widgets"}},
        {"main_editor_addon",
         {"maineditor_parts", "editor_addon_common", "genericeditor", "console", "widgets", "memapi", "modelservice",
          "transport", "qtoptserver", "utilities", "library_list", "addon_object"}},
        // The add-on object pattern, header only.
        {"addon_object", {"genericeditor"}},
        {"editor_addon_common", {"widgets", "console", "memapi", "modelservice", "transport", "qtoptserver", "utilities"}},
        {"maineditor_parts",
         {"editor_addon_common", "widgets", "console", "memapi", "modelservice", "transport", "qtoptserver", "utilities"}},
        {"library_list", {"widgets", "console", "memapi", "modelservice", "transport", "qtoptserver", "utilities"}},
        {"sync_addon",
         {"editor_addon_common", "addon_object", "genericeditor", "console", "widgets", "memapi", "modelservice", "transport", "qtoptserver",
          "utilities"}},
        {"saveload_addon",
         {"addon_object", "genericeditor", "console", "memapi", "modelservice", "transport", "qtoptserver", "utilities"}},
        {"about_addon",
         {"addon_object", "editor_addon_common", "genericeditor", "console", "widgets", "memapi", "modelservice", "transport",
          "qtoptserver", "utilities"}},
        {"import_store_addon",
         {"addon_object", "editor_addon_common", "library_list", "genericeditor", "console", "widgets", "memapi", "modelservice",
          "transport", "qtoptserver",
          "utilities"}},
    };
}

// Every folder that holds production code, each with its own line: a line
// covers the files directly in its folder, never a subfolder. A folder's rank
// is one above the highest rank it includes from, so folders of equal rank
// stay apart. A new folder is one line here.
std::vector<Folder> repositoryFolders()
{
    // Ranks are compared only between folders of one library; the 3 of addons/effects/wlib/qt says
    // nothing against a folder outside effects_wlib_qt. They may be negative: -1 puts
    // console/addresses below the console folders of rank 0, so these can include it. Nesting of
    // paths carries no meaning either: vst/service/module belongs to vst3_service although
    // vst/service belongs to vst_service, and genericeditor and genericeditor/prefs, both rank 0,
    // may not include each other.
    return {
        {"foundation/wstd", "orv_wstd", 0},
        {"servers/evtsrv", "orv_syssrv", 0},
        {"servers/utilsrv", "orv_syssrv", 1},
        {"servers/stmcsrv", "orv_syssrv", 1},
        {"servers/modelsrv", "orv_syssrv", 2},
        {"servers/strmsrv", "orv_syssrv", 3},
        {"servers/contsrv/files", "orv_contsrv", 0},
        {"servers/contsrv/formats", "orv_contsrv", 1},
        {"servers/contsrv/clients", "orv_contsrv", 2},
        {"servers/contsrv/project", "orv_contsrv", 3},
        {"servers/contsrv/server", "orv_contsrv", 4},
        {"model/cma/specs", "orv_cma", 0},
        {"model/cma/trees", "orv_cma", 1},
        {"model/cma/core", "orv_cma", 2},
        {"model/cma/transmit", "orv_cma", 3},
        {"model/cma/receive", "orv_cma", 4},
        {"model/cma/jobs", "orv_cma", 4},
        {"model/cma/client", "orv_cma", 5},
        {"model/cma/hub", "orv_cma", 6},
        {"model/bda", "orv_bda", 0},
        {"model/appcs", "orv_appcs", 0},
        {"framework/utilities", "utilities", 0},
        {"framework/loadcheck", "kelta_load_check", 0},
        {"framework/appserver", "qtoptserver", 0},
        {"framework/transport", "transport", 0},
        {"framework/memapi", "memapi", 0},
        {"framework/modelservice", "modelservice", 0},
        // The address catalogue, which every other console folder may name addresses through.
        {"console/addresses", "console", -1},
        {"console/content", "console", 0},
        {"console/midi", "console", 0},
        {"console/modes", "console", 0},
        {"console/ports", "console", 0},
        {"console/undo", "console", 0},
        {"console/buffers", "console", 1},
        {"console/bulk", "console", 1},
        {"console/host", "console", 1},
        {"console/hostparams", "console", 1},
        {"console/project", "console", 1},
        {"console/routing", "console", 1},
        {"console/sync", "console", 1},
        {"console/files", "console", 2},
        {"console/hosthooks", "console", 2},
        {"console/jobs", "console", 2},
        {"console/names", "console", 2},
        {"console/syncmanagers", "console", 2},
        {"console/display", "console", 3},
        {"console/document", "console", 3},
        {"console/qobject", "console", 4},
        {"console/startup", "console", 4},
        {"console/midihooks", "console", 5},
        {"console/protocol", "console", 5},
        {"console/memapi", "console", 6},
        {"widgets/binding", "widgets", 0},
        {"widgets/frames", "widgets", 1},
        {"widgets/buttons", "widgets", 1},
        {"widgets/buttonrows", "widgets", 1},
        {"widgets/nameeditor", "widgets", 1},
        {"widgets/sliders", "widgets", 1},
        {"widgets/pixmapsliders", "widgets", 1},
        {"widgets/dials", "widgets", 1},
        {"widgets/labels", "widgets", 1},
        {"widgets/fields", "widgets", 1},
        {"widgets/eqmath", "widgets", 0},
        {"widgets/eqcurves", "widgets", 1},
        {"widgets/graphs", "widgets", 1},
        {"widgets/lines", "widgets", 1},
        {"widgets/keyboards", "widgets", 1},
        {"widgets/pluralsliders", "widgets", 1},
        {"widgets/popups", "widgets", 2},
        {"widgets/pictures", "widgets", 2},
        {"widgets/gallery", "widgets", 3},
        {"genericeditor", "genericeditor", 0},
        {"genericeditor/prefs", "genericeditor", 0},
        {"genericeditor/midiports", "genericeditor", 1},
        {"genericeditor/parts", "genericeditor", 2},
        {"genericeditor/components", "genericeditor", 0},
        {"genericeditor/addons", "genericeditor", 1},
        {"genericeditor/marshal", "genericeditor", 1},
        {"genericeditor/windowstate", "genericeditor", 1},
        {"genericeditor/persistence", "genericeditor", 2},
        {"genericeditor/ui", "genericeditor", 2},
        {"genericeditor/auxiliary", "genericeditor", 3},
        {"genericeditor/document", "genericeditor", 4},
        {"genericeditor/page", "genericeditor", 5},
        {"genericeditor/factory", "genericeditor", 6},
        {"vst/vstserver", "vstserver", 0},
        {"vst/abi", "vst_abi", 0},
        {"vst/host", "vst_host", 0},
        {"vst/presets", "vst_presets", 0},
        {"vst/service", "vst_service", 0},
        {"vst/standalone", "vst_standalone", 0},
        {"vst/service/module", "vst3_service", 0},
        {"vst/plugin", "vst_plugin", 0},
        {"addons/effects/wlib/storage", "effects_wlib", 0},
        {"addons/effects/wlib/buffers", "effects_wlib", 0},
        {"addons/effects/wlib/graphics", "effects_wlib", 0},
        {"addons/effects/wlib/text", "effects_wlib", 1},
        {"addons/effects/wlib/facade", "effects_wlib", 1},
        {"addons/effects/wlib/gui", "effects_wlib", 2},
        {"addons/effects/wlib/qt", "effects_wlib_qt", 3},
        {"addons/effects/wlib/host", "effects_wlib_qt", 4},
        {"addons/effects/addon", "effects_addon", 5},
        {"addons/effects/reverb", "effects_reverb", 6},
        {"addons/effects/phaser", "effects_phaser", 6},
        {"addons/effects/flanger", "effects_flanger", 6},
        {"addons/effects/eq501", "effects_eq501", 6},
        {"addons/effects/reverbmodel", "effects_reverbmodel", 0},
        {"addons/effects/tables", "effects_tables", 0},
        {"tools/addresscheck", "addresscheck", 0},
        {"tools/layercheck", "layercheck", 0},
        {"tools/archcheck", "archcheck", 0},
        {"tools/guidecheck", "guidecheck", 0},
        {"tools/eqtables", "eqtables", 0},
        {"addons/maineditor/constants", "main_editor_addon", 0},
        {"addons/maineditor/state", "main_editor_addon", 0},
        {"addons/maineditor/menus", "main_editor_addon", 0},
        {"addons/maineditor/areas", "main_editor_addon", 0},
        {"addons/maineditor/modebar", "main_editor_addon", 1},
        {"addons/maineditor/commands", "main_editor_addon", 1},
        {"addons/maineditor/compare", "main_editor_addon", 1},
        {"addons/maineditor/openers", "main_editor_addon", 0},
        {"addons/maineditor/window", "main_editor_addon", 2},
        {"addons/maineditor/addon", "main_editor_addon", 6},
        {"addons/maineditor/mixer", "main_editor_addon", 5},
        {"addons/maineditor/keyboard", "main_editor_addon", 3},
        {"addons/common", "editor_addon_common", 0},
        {"addons/common/addonobject", "addon_object", 0},
        {"addons/maineditor/looks", "maineditor_parts", 0},
        {"addons/maineditor/filters", "maineditor_parts", 0},
        {"addons/maineditor/pages", "maineditor_parts", 0},
        {"addons/maineditor/clipboard", "maineditor_parts", 1},
        {"addons/maineditor/screens", "maineditor_parts", 0},
        {"addons/maineditor/infoarea", "maineditor_parts", 0},
        {"addons/maineditor/notemonitor", "maineditor_parts", 0},
        {"addons/maineditor/partcommon", "maineditor_parts", 1},
        {"addons/maineditor/element/scaleall", "maineditor_parts", 3},
        {"addons/maineditor/element/pitchfilter", "maineditor_parts", 3},
        {"addons/maineditor/element/common", "maineditor_parts", 2},
        {"addons/maineditor/element/lfoamplitude", "maineditor_parts", 3},
        {"addons/maineditor/library", "main_editor_addon", 0},
        {"addons/maineditor/library/panels", "main_editor_addon", 3},
        {"addons/maineditor/effect", "main_editor_addon", 1},
        {"addons/maineditor/tree", "main_editor_addon", 3},
        {"addons/maineditor/pagemaker", "main_editor_addon", 4},
        {"addons/common/librarylist", "library_list", 0},
        {"addons/sync/bar", "sync_addon", 0},
        {"addons/sync/wrapper", "sync_addon", 1},
        {"addons/sync/panel", "sync_addon", 1},
        {"addons/sync/syncdialog", "sync_addon", 2},
        {"addons/sync/setup", "sync_addon", 2},
        {"addons/sync/bulk", "sync_addon", 2},
        {"addons/sync/utility", "sync_addon", 2},
        {"addons/sync/initmixing", "sync_addon", 2},
        {"addons/sync/initpart", "sync_addon", 2},
        {"addons/sync/vsti", "sync_addon", 2},
        {"addons/sync/addon", "sync_addon", 3},
        {"addons/saveload", "saveload_addon", 0},
        {"addons/about", "about_addon", 0},
        {"addons/importstore", "import_store_addon", 0},
    };
}

// The folders other libraries reach only through named headers. A new door
// is one line here.
std::vector<Door> repositoryDoors()
{
    // The second field lists headers open to other libraries, the third pairs one including folder
    // with one more header. Here genericeditor/factory may also include J7RFactory.h, while
    // genericeditor/page may not. Header names are relative to the door's folder. Passing a door
    // is not enough by itself: the including library must still link the door's library.
    return {
        // The instrument memory API's public face; the editor shell's factory makes it.
        {"console/memapi", {"J7RIMemAPI.h"}, {{"genericeditor/factory", "J7RFactory.h"}}},
    };
}

// The headers only their own folders include. A new one is one line here.
std::vector<ClosedHeader> repositoryClosedHeaders()
{
    // Folders admit the files directly in them, exceptions admit single files: WindowTreeHost.cpp
    // may include the header, another file in addons/maineditor/tree may not. An admitted file
    // still has to pass the later rules. The exceptions do, because their folders rank 3 to 5 in
    // main_editor_addon and the window folder ranks 2.
    return {
        // The main editor window builds and wires the add-on's parts; panels,
        // pages and adapters see it through its faces.
        {"addons/maineditor/window/MainEditorWindow.h",
         {"addons/maineditor/window", "addons/maineditor/addon"},
         {"addons/maineditor/keyboard/WindowKeyboardHost.cpp", "addons/maineditor/library/panels/LibrarySuperClass.cpp",
          "addons/maineditor/library/panels/LibraryVoice.cpp",
          "addons/maineditor/library/panels/LibraryVoiceTransfer.cpp", "addons/maineditor/mixer/WindowMixerHost.cpp",
          "addons/maineditor/pagemaker/WindowPartPageHost.cpp", "addons/maineditor/tree/WindowTreeHost.cpp"}},
    };
}

// Cuts a path at its last slash: "console/midi/A.h" gives "console/midi". The result is a view
// into the caller's text, so it must not outlive that text. Only '/' counts as a separator, which
// is the form the include scan produces.
std::string_view folderName(std::string_view file)
{
    std::size_t const slash = file.rfind('/');
    // A file at the root gets the name "."; the repository table has no such entry, so an include
    // from or to it is reported as a folder without a line.
    return slash == std::string_view::npos ? std::string_view(".") : file.substr(0, slash);
}

} // namespace

// The vectors are moved in, but the names inside them are views and still point at the caller's
// characters. That text has to live as long as the table, as string literals do. Nothing is
// checked here: a table with unknown names can be built, and inconsistency() is what finds them.
LayerTable::LayerTable(std::vector<Library> libraries, std::vector<Folder> folders, std::vector<Door> doors,
                       std::vector<ClosedHeader> closedHeaders)
    : m_libraries(std::move(libraries)), m_folders(std::move(folders)), m_doors(std::move(doors)),
      m_closedHeaders(std::move(closedHeaders))
{
}

const LayerTable& LayerTable::repository()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference
    // and the pointers reached through it. The language makes this first construction happen once
    // even when several threads arrive together.
    static const LayerTable table(repositoryLibraries(), repositoryFolders(), repositoryDoors(),
                                  repositoryClosedHeaders());
    return table;
}

// Compares the whole folder name, so an entry for addons/sync/bar does not cover a file in a
// subfolder of it. The pointer leads into m_folders and is null when there is no entry. With two
// entries for one path the first is found each time, so two files of one folder yield the same
// pointer, which violation() relies on.
const Folder* LayerTable::folderOf(std::string_view file) const
{
    std::string_view const name = folderName(file);
    auto const found = std::find_if(m_folders.begin(), m_folders.end(),
                                    [name](const Folder& folder) { return folder.path == name; });
    return found == m_folders.end() ? nullptr : &*found;
}

// Null means the name has no entry. The callers treat that differently: links() takes it as a dead
// end, inconsistency() reports it.
const Library* LayerTable::library(std::string_view name) const
{
    auto const found = std::find_if(m_libraries.begin(), m_libraries.end(),
                                    [name](const Library& library) { return library.name == name; });
    return found == m_libraries.end() ? nullptr : &*found;
}

// Searches the link graph depth first from one library until it meets the other. For
// effects_phaser to console it takes effects_phaser, queues effects_addon, then queues
// effects_wlib_qt, effects_tables and genericeditor; genericeditor was queued last, so it is taken
// next, and its first link is console. A library does not count as linking itself unless a cycle
// leads back to it, so violation() settles the case of one library before it asks.
bool LayerTable::links(std::string_view from, std::string_view to) const
{
    std::vector<std::string_view> pending{from};
    std::vector<std::string_view> seen;
    while (!pending.empty()) {
        std::string_view const name = pending.back();
        pending.pop_back();
        const Library* current = library(name);
        // A name without an entry ends this branch only; the other pending libraries are still
        // searched.
        if (current == nullptr)
            continue;
        for (std::string_view const linked : current->links) {
            if (linked == to)
                return true;
            // Each linked library is queued once. Without this, two libraries that link each other
            // would keep the loop running forever, and one reached by many paths would be searched
            // again for each of them.
            if (std::find(seen.begin(), seen.end(), linked) == seen.end()) {
                seen.push_back(linked);
                pending.push_back(linked);
            }
        }
    }
    return false;
}

// The order of the checks is part of the rule. Both folders must be known before anything else can
// be compared, and the narrow rules for single headers come before the broad ones, which would
// otherwise let the include through.
std::optional<std::string> LayerTable::violation(std::string_view from, std::string_view to) const
{
    const Folder* source = folderOf(from);
    const Folder* target = folderOf(to);
    // The including file is tested first, so when neither folder has an entry the message names
    // the includer's. After this loop both pointers are set, and the code below dereferences them
    // without asking again.
    for (auto const& [file, folder] : {std::pair{from, source}, std::pair{to, target}}) {
        if (folder == nullptr)
            return "folder " + std::string(folderName(file)) + " has no line in the layer table (tools/layercheck)";
    }
    // This has to come before the rank rule: a file in addons/maineditor/tree has rank 3 and the
    // window folder rank 2, so by rank alone any file there could include the main window's
    // header.
    if (auto why = closedHeader(from, to))
        return why;
    // Comparing addresses is enough, because both lookups return the same entry for the same
    // folder name.
    if (source == target)
        return std::nullopt;
    // Asked before the links: widgets links console, so without this step a widgets folder could
    // include any header of console/memapi.
    if (auto why = closedDoor(from, to, *source, *target))
        return why;
    std::string const edge = std::string(source->path) + " -> " + std::string(target->path);
    if (source->library == target->library) {
        // The comparison is strict, so equal ranks are refused in both directions. console/midi
        // and console/ports are both 0, and the answer is "console/midi -> console/ports: inside
        // console only lower-ranked folders may be included". Allowing equal ranks would let two
        // folders include each other.
        if (target->rank < source->rank)
            return std::nullopt;
        return edge + ": inside " + std::string(source->library) + " only lower-ranked folders may be included";
    }
    // Ranks play no part between libraries. vst/host may include vst/abi because vst_host links
    // vst_abi, though both folders have rank 0; the other way round gives "vst/abi -> vst/host:
    // vst_abi does not link vst_host".
    if (links(source->library, target->library))
        return std::nullopt;
    return edge + ": " + std::string(source->library) + " does not link " + std::string(target->library);
}

// Nothing returned means that no door objects, not that the include is allowed; violation() goes
// on to ranks and links. Source and target must be the entries found for from and to, since the
// header name is cut out of to by the length of the target's path.
std::optional<std::string> LayerTable::closedDoor(std::string_view from, std::string_view to, const Folder& source,
                                                  const Folder& target) const
{
    // Inside the door's own library the ranks alone decide, so another console folder of higher
    // rank than console/memapi would be free to include any of its headers.
    if (source.library == target.library)
        return std::nullopt;
    auto const door = std::find_if(m_doors.begin(), m_doors.end(),
                                   [&](const Door& entry) { return entry.folder == target.path; });
    if (door == m_doors.end())
        return std::nullopt;
    // Drops the folder and its slash: "console/memapi" has 14 characters, so
    // "console/memapi/J7RIMemAPI.h" is cut at 15 and leaves "J7RIMemAPI.h", the form the door's
    // lists use.
    std::string_view const header = to.substr(target.path.size() + 1);
    if (std::find(door->headers.begin(), door->headers.end(), header) != door->headers.end())
        return std::nullopt;
    // Folder and header must match as a pair, and the folder is the including folder's path, not
    // its library. J7RFactory.h therefore passes from genericeditor/factory and from no other
    // genericeditor folder.
    std::pair const own{source.path, header};
    if (std::find(door->folderHeaders.begin(), door->folderHeaders.end(), own) != door->folderHeaders.end())
        return std::nullopt;
    return std::string(from) + " -> " + std::string(to) + ": " + std::string(source.library) +
           " may include only the public headers of " + std::string(target.path);
}

// Finds the entry by the header's full path, so to must be spelled as in the table; a path that
// still holds ".." would not match. Nothing is returned both for a header with no entry and for an
// includer the entry admits.
std::optional<std::string> LayerTable::closedHeader(std::string_view from, std::string_view to) const
{
    auto const closed = std::find_if(m_closedHeaders.begin(), m_closedHeaders.end(),
                                     [to](const ClosedHeader& entry) { return entry.header == to; });
    if (closed == m_closedHeaders.end())
        return std::nullopt;
    auto const contains = [](const std::vector<std::string_view>& list, std::string_view name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    // Folders are compared with the folder of from, exceptions with the whole file name.
    // LibraryVoice.cpp passes by its own name, and a new file beside it in library/panels would be
    // refused.
    if (contains(closed->folders, folderName(from)) || contains(closed->exceptions, from))
        return std::nullopt;
    return std::string(from) + " -> " + std::string(to) + ": only its own folders include " + std::string(to) +
           "; others include the faces it implements";
}

// Stops at the first unknown name, looking at folders before links, so after a correction it has
// to be asked again. It covers library names only; the paths in folders, doors and closed headers
// are taken as written.
std::optional<std::string> LayerTable::inconsistency() const
{
    for (const Folder& folder : m_folders) {
        // A folder with a misspelled library would have its includes of other libraries refused as
        // not linked, a message that points away from the real cause.
        if (library(folder.library) == nullptr)
            return "folder " + std::string(folder.path) + " names the unknown library " + std::string(folder.library);
    }
    for (const Library& entry : m_libraries) {
        for (std::string_view const linked : entry.links) {
            // links() passes over a name without an entry in silence, so a misspelled link would
            // cut off whatever was to be reached through it.
            if (library(linked) == nullptr)
                return std::string(entry.name) + " links the unknown library " + std::string(linked);
        }
    }
    return std::nullopt;
}

} // namespace LayerCheck
