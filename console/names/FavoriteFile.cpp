/*
 * Reads, replaces or removes one favourite file as a block of bytes under a path fixed at
 * construction, and calls the reload function after a change.
 */
#include "console/names/FavoriteFile.h"

#include "servers/contsrv/files/File.h"

namespace ConsoleNames_vst_kelta_keltb {

using ContSrv_vst_kelta_keltb::File;

FavoriteFile::FavoriteFile(std::string contentRoot, std::function<void()> reload)
    : m_path(std::move(contentRoot) + "/UserTemplate" + "/contents/current/favorite.fvt"), m_reload(std::move(reload))
{
}

std::vector<char> FavoriteFile::read() const
{
    File file(m_path.c_str(), ContSrv_vst_kelta_keltb::OpenMode_Read, false);
    if (!file.isOpen())
        return {};
    std::vector<char> bytes(file.length());
    // Cuts the buffer to the count really read, so a short read leaves no zero bytes at the end.
    bytes.resize(file.fread(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size()));
    return bytes;
}

bool FavoriteFile::write(const std::vector<char>& bytes)
{
    // The result of the removal is not checked, so the reload follows even if there was no file.
    if (bytes.empty())
        File::remove(m_path.c_str());
    // The store keeps a path's first registration: the bytes take the
    // place of the file's.
    else if (!File::replaceFile(m_path.c_str(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()))
        return false;
    if (m_reload)
        m_reload();
    return true;
}

} // namespace ConsoleNames_vst_kelta_keltb
