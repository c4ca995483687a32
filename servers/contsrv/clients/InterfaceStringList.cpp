/*
 * Writes a list of strings into a buffer one after another with a closing string, and reads such a
 * run back, appending to the caller's list until decoding fails or gives an empty text.
 */
#include "servers/contsrv/clients/Interface.h"

#include "servers/evtsrv/Convertor.h"

namespace ContSrv_vst_kelta_keltb {

void Interface::encodeStringList(EvtSrv_vst_kelta_keltb::MemoryHolder& buffer,
                                 const std::vector<std::string>& list)
{
    for (const std::string& text : list)
        buffer.writeString(text, false);
    buffer.writeString("", false);
}

void Interface::decodeStringList(EvtSrv_vst_kelta_keltb::MemoryHolder& buffer, std::vector<std::string>& list)
{
    std::string text;
    while (EvtSrv_vst_kelta_keltb::Convertor::decode(buffer, text) && !text.empty())
        list.push_back(text);
}

} // namespace ContSrv_vst_kelta_keltb
