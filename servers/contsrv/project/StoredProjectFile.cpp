/*
 * Loads a whole project file from disk into memory, and puts a newly written one on disk through a
 * temporary file and a rename. ProjectFileBuffer must be constructed before ProjectFile, which
 * works on the buffer it owns. A failed load is kept in loadResult until StoredProjectFile can
 * hand it to the caller. Writing is started by the destructor and ends in storeWrittenFile.
 */
#include "servers/contsrv/project/StoredProjectFile.h"

#include "servers/contsrv/files/Utility.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace ContSrv_vst_kelta_keltb {

uint32_t readFileImage(const char* path, uint64_t maxSize, std::unique_ptr<Data>& out)
{
    // Without blocking: a FIFO in the place of the file must not stall the reader.
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return Utility_vst_kelta_keltb::getError(ContRes_OpenError);
    struct stat status;
    // Only regular files have a size that can be relied on for the allocation below. The limit is
    // the smaller of maxSize and half the 32-bit range.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || uint64_t(status.st_size) > std::min<uint64_t>(maxSize, UINT32_MAX / 2)) {
        ::close(fd);
        return ContRes_IllegalFileName;
    }
    out = std::make_unique<Data>(OpenMode_Read, static_cast<uint32_t>(status.st_size));
    size_t done = 0;
    while (done < out->payloadSize()) {
        const ssize_t got = ::read(fd, out->payload() + done, out->payloadSize() - done);
        // A read may return less than asked, hence the loop; 0 means that the file ended before
        // the size fstat gave.
        if (got <= 0) {
            const uint32_t result = got < 0 ? Utility_vst_kelta_keltb::getError(ContRes_ReadError) : ContRes_ReadError;
            ::close(fd);
            return result;
        }
        done += static_cast<size_t>(got);
    }
    ::close(fd);
    return ContRes_Success;
}

ProjectFileBuffer::ProjectFileBuffer(const char* path, uint32_t mode)
{
    if (mode == OpenMode_Read)
        loadResult = readFileImage(path, UINT32_MAX / 2, buffer);
    // The constructor of StoredProjectFile dereferences the buffer even after a failed load, so an
    // empty one takes its place.
    if (!buffer)
        buffer = std::make_unique<Data>(mode == OpenMode_Read ? OpenMode_Read : OpenMode_Write, 0);
}

StoredProjectFile::StoredProjectFile(const char* path, uint32_t mode, ProjectFileHost* server, uint32_t progressId,
                                     uint32_t& result)
    : ProjectFileBuffer(path, mode), ProjectFile(*buffer, mode, server, progressId, result), m_path(path)
{
    // The load error replaces whatever ProjectFile made of the empty or partly filled buffer.
    if (loadResult != ContRes_Success)
        result = loadResult;
}

StoredProjectFile::~StoredProjectFile()
{
    // Has to be called here: once the base destructors run, a virtual call no longer reaches
    // storeWrittenFile of this class.
    finishWriting();
}

uint32_t StoredProjectFile::storeWrittenFile()
{
    std::string temporary = m_path;
    const int fd = Utility_vst_kelta_keltb::mkstemp(temporary);
    if (fd < 0)
        return Utility_vst_kelta_keltb::getError(ContRes_OpenError);
    ::fchmod(fd, 0644);
    const Data& bytes = *buffer;
    size_t done = 0;
    uint32_t result = ContRes_Success;
    while (done < bytes.payloadSize() && result == ContRes_Success) {
        const ssize_t put = ::write(fd, bytes.payload() + done, bytes.payloadSize() - done);
        if (put <= 0)
            result = Utility_vst_kelta_keltb::getError(ContRes_WriteError);
        else
            done += static_cast<size_t>(put);
    }
    // The bytes must be on disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (result == ContRes_Success && ::fsync(fd) != 0)
        result = Utility_vst_kelta_keltb::getError(ContRes_WriteError);
    // Closes in any case, but an earlier error keeps its code.
    if (::close(fd) != 0 && result == ContRes_Success)
        result = Utility_vst_kelta_keltb::getError(ContRes_WriteError);
    // The rename replaces the old file in one step, so until then it stays as it was.
    if (result == ContRes_Success && std::rename(temporary.c_str(), m_path.c_str()) != 0)
        result = Utility_vst_kelta_keltb::getError(ContRes_RenameError);
    if (result != ContRes_Success)
        ::unlink(temporary.c_str());
    return result;
}

} // namespace ContSrv_vst_kelta_keltb
