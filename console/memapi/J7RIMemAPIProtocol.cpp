#include "console/memapi/J7RMemAPIEngine.h"

// The memory API's MIDI protocol objects: each is its protocol objects'.

J7REditorMidi_vst_kelta_keltb::CIdentityRequest* J7RIMemAPI_vst_kelta_keltb::MAPI_getIdentityRequest() const
{
    return m_engine->m_protocol != nullptr ? m_engine->m_protocol->identityRequest() : nullptr;
}
