/*
 * Lets the content server's own writer put the records into a scratch file, then reads the file
 * back and removes it.
 */
#include "console/content/IndexFileBytes.h"

#include "servers/contsrv/files/ContConstants.h"
#include "servers/contsrv/files/File.h"
#include "servers/contsrv/formats/Configuration.h"

#include <cstdint>

namespace ConsoleContent_vst_kelta_keltb {

using namespace ContSrv_vst_kelta_keltb;

std::string indexFileBytes(const std::vector<_ContentInfo>& records)
{
    // The caller's stack address keeps paths of concurrent callers apart.
    const std::string path =
        "/.console-content-index/" + std::to_string(reinterpret_cast<std::uintptr_t>(&records)) + ".cfg";
    {
        // The scope destroys the writer before the same path is opened for reading.
        Configuration_vst_kelta_keltb index(path.c_str(), OpenMode_Write, &records);
        index.writeConfigurationFile();
    }
    std::string bytes;
    {
        File file(path.c_str(), OpenMode_Read, false);
        bytes.resize(file.length());
        // The second resize cuts the string to the count that fread returned.
        bytes.resize(file.fread(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size()));
    }
    File::remove(path.c_str());
    return bytes;
}

} // namespace ConsoleContent_vst_kelta_keltb
