/*
 * Forwards the four catalogue requests unchanged to the wrapped content work and hands back its
 * result codes, so that success, empty content and refusal still reach the catalogue as distinct
 * answers.
 */
#include "console/names/WorkContentSource.h"

#include "servers/contsrv/clients/Work.h"

namespace ConsoleNames_vst_kelta_keltb {

using namespace ContSrv_vst_kelta_keltb;

uint32_t WorkContentSource::contentName(uint32_t type, uint32_t number, std::string& name)
{
    return m_work.getContentName(type, number, name);
}

uint32_t WorkContentSource::contentInformation(uint32_t type, uint32_t number, _ContentInfo& info)
{
    return m_work.getContentInformation(type, number, info);
}

uint32_t WorkContentSource::contentList(uint32_t type, std::vector<_ContentInfo>& list)
{
    return m_work.getContentInfoList(type, list);
}

uint32_t WorkContentSource::setFavoriteFlag(uint32_t type, uint32_t number, bool marked, bool rewrite)
{
    // The server takes a flag constant, not a bool, and this is the one place that converts.
    return m_work.setContentFavoriteFlag(type, number, marked ? ContFavoriteFlag_Set : ContFavoriteFlag_Clear,
                                         rewrite);
}

} // namespace ConsoleNames_vst_kelta_keltb
