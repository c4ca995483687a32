/*
 * Adapts the content work of a server stack to the ContentSource interface, so that the catalogue
 * can run over the server or over an in-memory source alike.
 */
#pragma once

#include "console/names/ContentCatalog.h"
#include "console_export.h"

namespace ContSrv_vst_kelta_keltb {
class Work;
}

namespace ConsoleNames_vst_kelta_keltb {

// The catalogue's content source: the content work of the server stack.
class CONSOLE_EXPORT WorkContentSource : public ContentSource {
public:
    explicit WorkContentSource(ContSrv_vst_kelta_keltb::Work& work) : m_work(work) {}

    uint32_t contentName(uint32_t type, uint32_t number, std::string& name) override;
    uint32_t contentInformation(uint32_t type, uint32_t number, ContSrv_vst_kelta_keltb::_ContentInfo& info) override;
    uint32_t contentList(uint32_t type, std::vector<ContSrv_vst_kelta_keltb::_ContentInfo>& list) override;
    uint32_t setFavoriteFlag(uint32_t type, uint32_t number, bool marked, bool rewrite) override;

private:
    // Held by reference and not owned, so the work must outlive this source.
    ContSrv_vst_kelta_keltb::Work& m_work;
};

} // namespace ConsoleNames_vst_kelta_keltb
