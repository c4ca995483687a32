#pragma once

#include "vstserver_export.h"

class J7RIMemAPI_vst_kelta_keltb;

namespace VstServer_vst_kelta_keltb {

// Puts one user voice the host hands over (a user-voice preset) into the
// editor's voice bank and the current part: the voice is selected on the
// current part, then the memory API stores the data as that user voice and
// loads it into the part. The bridge's own synchronisation follows.
//
// GUI thread (the bridge calls it there). The memory API is not owned.
class VSTSERVER_EXPORT CUserVoiceSendBulk {
public:
    explicit CUserVoiceSendBulk(J7RIMemAPI_vst_kelta_keltb* memapi) : m_memapi(memapi) {}

    // False, with nothing sent or stored, without a memory API, for an
    // unknown bank or when the voice change fails; false too when the store
    // or load fails.
    bool loadUserVoiceData(int bank, unsigned int number, const void* data, unsigned int size);

private:
    J7RIMemAPI_vst_kelta_keltb* const m_memapi;
};

} // namespace VstServer_vst_kelta_keltb
