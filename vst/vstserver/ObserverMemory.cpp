/*
 * Passes the observers' reads and writes on to the instrument memory API. Values, limits and texts
 * come back as the API gives them, while the edit flag and the closing-down state are reduced to
 * yes or no. Nothing is cached, so each call asks the API afresh.
 */
#include "vst/vstserver/ObserverMemory.h"

#include "console/addresses/InsideAddresses.h"
#include "console/memapi/J7RIMemAPI.h"

#include "framework/memapi/MemAPIResults.h"

namespace VstServer_vst_kelta_keltb {

namespace EditFlag = ConsoleAddresses_vst_kelta_keltb::EditFlag;

int MemAPIObserverMemory::value(unsigned int paramId) const
{
    return m_memapi.MAPI_getVSTParam(paramId);
}

int MemAPIObserverMemory::minimum(unsigned int paramId) const
{
    return m_memapi.MAPI_getVSTParamMin(paramId);
}

int MemAPIObserverMemory::maximum(unsigned int paramId) const
{
    return m_memapi.MAPI_getVSTParamMax(paramId);
}

std::vector<std::string> MemAPIObserverMemory::displayTexts(unsigned int paramId, int first, int last) const
{
    return m_memapi.MAPI_getVSTDisplayStringsForValues(paramId, first, last);
}

int MemAPIObserverMemory::setValue(unsigned int paramId, int value)
{
    return m_memapi.MAPI_setVSTParam(paramId, value);
}

bool MemAPIObserverMemory::editFlagSet() const
{
    int status = 0;
    // The flag's parameter id is looked up on each call; a failed lookup counts as not set, and &&
    // then keeps the id from being used.
    const unsigned int flag = m_memapi.MAPI_getVSTParamID(EditFlag::element, EditFlag::kVST, 0, &status);
    return status == MemAPI_vst_kelta_keltb::MemAPI_Success && m_memapi.MAPI_getVSTParam(flag) != 0;
}

bool MemAPIObserverMemory::voiceMode() const
{
    return m_memapi.MAPI_isVoiceMode();
}

bool MemAPIObserverMemory::closingDown() const
{
    // The answer arrives as a result code: success means closing down, any other code means not.
    return m_memapi.MAPI_closingDown(false) == MemAPI_vst_kelta_keltb::MemAPI_Success;
}

} // namespace VstServer_vst_kelta_keltb
