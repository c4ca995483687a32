#include "vst/vstserver/CUserVoiceSendBulk.h"

#include "console/addresses/InsideAddresses.h"
#include "console/memapi/J7RIMemAPI.h"

#include "framework/memapi/MemAPIResults.h"

namespace VstServer_vst_kelta_keltb {

namespace EditorState = ConsoleAddresses_vst_kelta_keltb::EditorState;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

bool CUserVoiceSendBulk::loadUserVoiceData(int bank, unsigned int number, const void* data, unsigned int size)
{
    unsigned int msb = 0;
    unsigned int lsb = 0;
    if (m_memapi == nullptr || bank < 0 ||
        m_memapi->MAPI_getVoiceMSBLSBFromBank(unsigned(bank), &msb, &lsb) != MemAPI_Success)
        return false;
    const int part = m_memapi->MAPI_getIndParam(EditorState::element, EditorState::kSelectPart, 0, false);
    if (m_memapi->MAPI_voiceChange(part, msb, lsb, number, false, false) != MemAPI_Success)
        return false;
    return m_memapi->MAPI_loadUserBankData(bank, number, data, size, false) == MemAPI_Success;
}

} // namespace VstServer_vst_kelta_keltb
