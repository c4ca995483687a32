/*
 * Stores the first record offered under a key and hands that same record, counted once more, to
 * each later caller.
 */
#include "widgets/buttons/PictureCache.h"

#include <QMutexLocker>

TCacheServer_vst_kelta_keltb::~TCacheServer_vst_kelta_keltb() = default;

std::shared_ptr<TCachedData> TCacheServer_vst_kelta_keltb::insert(QString key,
                                                                  std::shared_ptr<TCachedData> record)
{
    if (record == nullptr)
        return nullptr;
    // Held until the return, so finding, inserting and counting are one step.
    const QMutexLocker lock(&m_mutex);
    auto found = m_records.find(key);
    if (found == m_records.end()) {
        record->key.clear();
        found = m_records.insert(key, std::move(record));
    }
    ++(*found)->useCount;
    return *found;
}
