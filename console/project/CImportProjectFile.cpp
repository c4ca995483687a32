/*
 * Streams the data of one numbered user voice from a project image into another Data: the entry is
 * looked up, its data sought, and its bytes passed through a fixed buffer.
 */
#include "console/project/CImportProjectFile.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/files/ContResult.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Console_vst_kelta_keltb {

using namespace ContSrv_vst_kelta_keltb;

namespace {
constexpr uint32_t PieceSize = 4096;
}

CImportProjectFile::CImportProjectFile(Data& data, ProjectFileHost* server, uint32_t progressId, uint32_t& result)
    : ProjectFile(data, OpenMode_Read, server, progressId, result)
{
}

uint32_t CImportProjectFile::loadVoiceData(Data& out, uint32_t number)
{
    std::vector<EntryElement> entries;
    const uint32_t listed = getEntryList(entries, ContType_Voice, number);
    // ContRes_DoNothing is no failure here: the entry count below then decides, and other codes go
    // back unchanged.
    if (listed != ContRes_Success && listed != ContRes_DoNothing)
        return listed;
    if (entries.size() != 1)
        return ContRes_Success;
    if (const uint32_t result = seekToData(entries.front()); result != ContRes_Success)
        return result;
    std::array<unsigned char, PieceSize> piece{};
    for (uint32_t left = entries.front().dataSize; left > 0;) {
        // An entry of 10000 bytes goes as 4096, 4096 and 1808; an entry of 0 bytes never enters
        // the loop.
        const uint32_t size = std::min(left, PieceSize);
        if (data().read(piece.data(), size) != size)
            return ContRes_ReadError;
        if (out.write(piece.data(), size) != size)
            return ContRes_WriteError;
        left -= size;
    }
    return ContRes_Success;
}

} // namespace Console_vst_kelta_keltb
