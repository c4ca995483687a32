#pragma once

#include "console_export.h"

#include "servers/contsrv/project/ProjectFile.h"

#include <cstdint>

namespace Console_vst_kelta_keltb {

// An editor project image opened for reading, to take one user voice out.
class CONSOLE_EXPORT CImportProjectFile : public ContSrv_vst_kelta_keltb::ProjectFile {
public:
    CImportProjectFile(ContSrv_vst_kelta_keltb::Data& data, ContSrv_vst_kelta_keltb::ProjectFileHost* server,
                       uint32_t progressId, uint32_t& result);

    // Copies the data of the one voice numbered `number` into out, in pieces
    // of at most 4096 bytes. No such voice, or more than one: nothing is
    // copied and the answer is ContRes_Success.
    uint32_t loadVoiceData(ContSrv_vst_kelta_keltb::Data& out, uint32_t number);
};

} // namespace Console_vst_kelta_keltb
