// The readers of older project files, chosen by the file's extension.
#include "model/appcs/StationServer.h"

#include "model/appcs/QzProjectFile.h"
#include "model/appcs/VjProjectFile.h"
#include "servers/contsrv/files/ContResult.h"

#include <memory>

namespace ContSrv_vst_kelta_keltb {

namespace {

// LegacyFile lists the older lines' files first, the previous generation's
// from VJAll on.
bool isPreviousGeneration(LegacyFile file)
{
    // The comparison rests on enumerator order alone, so where a new LegacyFile value is inserted
    // decides which reader opens it.
    return static_cast<size_t>(file) >= static_cast<size_t>(LegacyFile::VJAll);
}

} // namespace

ProjectFile* StationServer::createProjectFile(const char* path, uint32_t openMode, uint32_t client, uint32_t& result)
{
    if (ProjectFile* own = Server::createProjectFile(path, openMode, client, result))
        return own;
    // Older formats have no writer here. `result` stays as the base server left it, as it does
    // when no extension matches.
    if (openMode != OpenMode_Read || !path)
        return nullptr;
    // Kinds are tried in enumerator order and the first match decides; a reader that fails does
    // not pass the file on to a later kind.
    for (size_t kind = 0; kind < static_cast<size_t>(LegacyFile::Sum); ++kind) {
        const auto file = static_cast<LegacyFile>(kind);
        if (!m_legacyExtensions.matches(file, path))
            continue;
        if (!isPreviousGeneration(file)) {
            auto reader = std::make_unique<QzProjectFile>(path, openMode, *this, client, result);
            // On success the caller takes ownership; otherwise the unique_ptr destroys the reader
            // on return.
            return result == ContRes_Success ? reader.release() : nullptr;
        }
        auto reader = std::make_unique<VjProjectFile>(path, openMode, *this, client, result);
        if (result != ContRes_Success)
            return nullptr;
        // Done only after a successful open, before the caller can see any category number.
        reader->convertCategoryString();
        return reader.release();
    }
    return nullptr;
}

} // namespace ContSrv_vst_kelta_keltb
