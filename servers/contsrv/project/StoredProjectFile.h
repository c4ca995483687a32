#pragma once

#include "orv_contsrv_export.h"

#include "servers/contsrv/project/ProjectFile.h"

#include <memory>
#include <string>

namespace ContSrv_vst_kelta_keltb {

// The whole regular file at `path` as a read-only buffer. A path that is no
// regular file, or a file of more than `maxSize` bytes, gives
// ContRes_IllegalFileName; failures to open or read the mapped system error.
ORV_CONTSRV_EXPORT uint32_t readFileImage(const char* path, uint64_t maxSize, std::unique_ptr<Data>& out);

// The buffer of a StoredProjectFile, made before the project file's base.
struct ProjectFileBuffer {
    ProjectFileBuffer(const char* path, uint32_t mode);
    std::unique_ptr<Data> buffer;
    // The outcome of reading the file in read mode.
    uint32_t loadResult = ContRes_Success;
};

// A project file at a path of the real file system. Opened for reading, the
// whole file is read into memory first. Opened for writing, the written
// bytes go to a temporary file beside the target, which is flushed to the
// disk and then renamed over the target: a file being replaced stays whole
// until the new one is complete.
class ORV_CONTSRV_EXPORT StoredProjectFile : private ProjectFileBuffer, public ProjectFile {
public:
    StoredProjectFile(const char* path, uint32_t mode, ProjectFileHost* server, uint32_t progressId,
                      uint32_t& result);
    ~StoredProjectFile() override;

protected:
    uint32_t storeWrittenFile() override;

private:
    std::string m_path;
};

} // namespace ContSrv_vst_kelta_keltb
