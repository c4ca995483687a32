/*
 * Tells whether a model and a list of files are still as they were when last noted. readSources
 * takes the full contents, note keeps them with the model's address and change count, and
 * isCurrent compares all of it with the present state.
 */
#include "servers/contsrv/server/ConfigurationStamp.h"

#include "servers/contsrv/files/File.h"
#include "servers/modelsrv/ModelRoot.h"

namespace ContSrv_vst_kelta_keltb {

ConfigurationStamp::Sources ConfigurationStamp::readSources(const std::vector<std::string>& paths)
{
    Sources sources;
    sources.reserve(paths.size());
    for (const std::string& path : paths) {
        File file(path.c_str(), OpenMode_Read, false);
        // An absent file is kept as nullopt, distinct from an empty one, so its later appearance
        // counts as a change.
        sources.emplace_back(path, file.isOpen() ? std::optional(file.contents()) : std::nullopt);
    }
    return sources;
}

void ConfigurationStamp::note(const ModelSrv_vst_kelta_keltb::ModelRoot& model, uint64_t changeCount,
                              Sources sources)
{
    m_model = &model;
    m_changeCount = changeCount;
    m_sources = std::move(sources);
}

bool ConfigurationStamp::isCurrent(const ModelSrv_vst_kelta_keltb::ModelRoot& model,
                                   const std::vector<std::string>& paths) const
{
    // The cheap checks come before any file is opened, and equal sizes keep index i valid in both
    // lists.
    if (m_model != &model || model.changeCount() != m_changeCount || paths.size() != m_sources.size())
        return false;
    for (size_t i = 0; i < paths.size(); ++i) {
        const auto& [path, bytes] = m_sources[i];
        if (path != paths[i])
            return false;
        File file(path.c_str(), OpenMode_Read, false);
        // Absent then and now counts as equal; testing bytes first avoids dereferencing an empty
        // optional.
        if (file.isOpen() != bytes.has_value() || (bytes && !file.holds(*bytes)))
            return false;
    }
    return true;
}

} // namespace ContSrv_vst_kelta_keltb
