#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace LayerCheck {

// A deliverable and the deliverables it links.
struct Library {
    std::string_view name;
    std::vector<std::string_view> links;
};

// A folder of the repository, the deliverable it is built into and its rank
// inside that deliverable. A folder's entry covers the files directly in it;
// a subfolder needs an entry of its own.
struct Folder {
    std::string_view path;
    std::string_view library;
    int rank;
};

// A folder that other libraries may include only through its public
// headers; a folder of another library named with a header of its own may
// include that header too. Folders of the door's own library are not held.
struct Door {
    std::string_view folder;
    std::vector<std::string_view> headers;
    std::vector<std::pair<std::string_view, std::string_view>> folderHeaders;
};

// A header that only the files of its own folders may include: the class it
// declares is a composition root, and others reach it through the faces it
// implements. The exceptions are the files that include it still; each
// leaves the list once it is moved onto those faces.
struct ClosedHeader {
    std::string_view header;
    std::vector<std::string_view> folders;
    std::vector<std::string_view> exceptions;
};

// The allowed order of includes. An include is allowed between files of one
// folder, to a lower-ranked folder of the same library, and to a folder of a
// library that the including library links (directly or through the
// libraries it links). Folders of one library and equal rank are
// independent. An include from or to a file whose folder has no entry of its
// own breaks the order, whatever entries its parent folders have. An include
// of a door's folder from another library names one of its public headers.
// A closed header is included only from its folders and its exceptions.
class LayerTable {
public:
    LayerTable(std::vector<Library> libraries, std::vector<Folder> folders, std::vector<Door> doors = {},
               std::vector<ClosedHeader> closedHeaders = {});

    // The layers of this repository.
    static const LayerTable& repository();

    // Why an include from file `from` of file `to` (both relative to the
    // repository root) breaks the order, or nothing when it keeps it.
    std::optional<std::string> violation(std::string_view from, std::string_view to) const;

    // Names a folder's library or a link that has no entry of its own.
    std::optional<std::string> inconsistency() const;

    const std::vector<ClosedHeader>& closedHeaders() const { return m_closedHeaders; }

private:
    const Folder* folderOf(std::string_view file) const;
    const Library* library(std::string_view name) const;
    bool links(std::string_view from, std::string_view to) const;
    std::optional<std::string> closedDoor(std::string_view from, std::string_view to, const Folder& source,
                                          const Folder& target) const;
    std::optional<std::string> closedHeader(std::string_view from, std::string_view to) const;

    std::vector<Library> m_libraries;
    std::vector<Folder> m_folders;
    std::vector<Door> m_doors;
    std::vector<ClosedHeader> m_closedHeaders;
};

} // namespace LayerCheck
