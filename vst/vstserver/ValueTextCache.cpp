/*
 * Keeps shared lists of texts in one map keyed by parameter, minimum and maximum; a reader's
 * shared pointer keeps its list alive outside the lock.
 */
#include "vst/vstserver/ValueTextCache.h"

namespace VstServer_vst_kelta_keltb {

ValueTextCache& ValueTextCache::process()
{
    static ValueTextCache* const cache = new ValueTextCache; // for the process's life, as the GUI thread
    return *cache;
}

std::shared_ptr<const ValueTextCache::Texts> ValueTextCache::find(unsigned int paramId, int minimum,
                                                                  int maximum) const
{
    std::lock_guard lock(m_mutex);
    auto const found = m_texts.find({paramId, minimum, maximum});
    return found == m_texts.end() ? nullptr : found->second;
}

void ValueTextCache::keep(unsigned int paramId, int minimum, int maximum, std::shared_ptr<const Texts> texts)
{
    std::lock_guard lock(m_mutex);
    // When two instances read the same range at once, the first list stored stays and the later
    // one is not kept.
    m_texts.try_emplace({paramId, minimum, maximum}, std::move(texts));
}

} // namespace VstServer_vst_kelta_keltb
