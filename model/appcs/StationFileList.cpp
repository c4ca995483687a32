// The station's elements of a directory listing.
#include "model/appcs/StationServer.h"

#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/Utility.h"

namespace ContSrv_vst_kelta_keltb {

namespace {

// Pairs a file family with the number that opens its listing element; several families share one
// number.
struct ListedKind {
    LegacyFile file;
    uint32_t kind;
};

constexpr ListedKind ListedKinds[] = {
    {LegacyFile::Q57All, 1},         {LegacyFile::VJAll, 1},          {LegacyFile::Q57Voice, 2},
    {LegacyFile::VJVoice, 2},        {LegacyFile::VJArpeggio, 4},     {LegacyFile::Q57VoiceEditor, 7},
    {LegacyFile::VJVoiceEditor, 7},  {LegacyFile::RackVJVoiceEditor, 7},
};

} // namespace

uint32_t StationServer::encodeFileListElement(MemoryHolder& reply, const std::string& directory, const char* name)
{
    // The base server goes first: an element it handles is finished here, so no name is listed
    // twice.
    if (Server::encodeFileListElement(reply, directory, name) == ContRes_Success)
        return ContRes_Success;
    struct stat status;
    // Path and name are joined with no separator, so `directory` has to end in a slash.
    if (const uint32_t result = Utility_vst_kelta_keltb::stat((directory + name).c_str(), &status);
        result != ContRes_Success)
        return result;
    // Folders, devices and the like are passed over without an error, leaving `reply` as it was.
    if (!S_ISREG(status.st_mode))
        return ContRes_Success;
    for (const ListedKind& listed : ListedKinds)
        if (m_legacyExtensions.matches(listed.file, name)) {
            // The order and width of these writes are the element's layout, which a reader has to
            // follow exactly.
            reply.write(listed.kind);
            reply.writeString(name, false);
            // The mask drops the file-type bits and keeps the nine permission bits: octal 100644
            // becomes 644.
            reply.write(static_cast<uint32_t>(status.st_mode & 0x1FF));
            reply.write(static_cast<uint32_t>(status.st_uid));
            reply.write(static_cast<uint32_t>(status.st_gid));
            reply.write(static_cast<uint32_t>(status.st_size));
            return ContRes_Success;
        }
    return ContRes_Success;
}

} // namespace ContSrv_vst_kelta_keltb
