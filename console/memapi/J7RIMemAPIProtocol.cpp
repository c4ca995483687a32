#include "console/memapi/J7RIMemAPI.h"

// The memory API's MIDI protocol objects: each is its protocol objects'.

J7REditorMidi_vst_kelta_keltb::CIdentityRequest* J7RIMemAPI_vst_kelta_keltb::MAPI_getIdentityRequest() const
{
    return m_protocol != nullptr ? m_protocol->identityRequest() : nullptr;
}
