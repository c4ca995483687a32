/*
 * Counts each file in 512-byte blocks and converts the sum to KiB only once, so small files are
 * not each rounded up to a whole KiB.
 */
#include "servers/contsrv/clients/StoredSizes.h"

#include "servers/contsrv/clients/Interface.h"
#include "servers/contsrv/files/File.h"

namespace ContSrv_vst_kelta_keltb {

namespace {

uint64_t inBlocks(uint64_t bytes)
{
    // 513 bytes count as 1024, and an empty file counts as 0.
    return (bytes + 511) / 512 * 512;
}

unsigned long kilobytes(uint64_t bytes)
{
    return static_cast<unsigned long>((bytes + 1023) / 1024);
}

} // namespace

unsigned long StoredSizes::contentsKiB(const std::string& workDirectory, uint32_t type)
{
    uint64_t bytes = 0;
    // Without a configuration name the path would be the work directory itself.
    if (*Interface::getConfigurationName(type))
        bytes += inBlocks(File::filesize((workDirectory + Interface::getConfigurationName(type)).c_str()));
    bytes += File::blockBytesBelow((workDirectory + Interface::getSubDirectoryName(type)).c_str());
    return kilobytes(bytes);
}

unsigned long StoredSizes::fileKiB(const std::string& path)
{
    return kilobytes(inBlocks(File::filesize(path.c_str())));
}

} // namespace ContSrv_vst_kelta_keltb
