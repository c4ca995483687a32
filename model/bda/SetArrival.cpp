#include "model/bda/SetArrival.h"

#include <algorithm>

namespace BDA_vst_kelta_keltb {

void SetArrival::open(std::vector<BulkBlock*> expected)
{
    m_missing = std::move(expected);
}

void SetArrival::arrived(const BulkBlock* block)
{
    const auto found = std::find(m_missing.begin(), m_missing.end(), block);
    if (found != m_missing.end())
        m_missing.erase(found);
}

} // namespace BDA_vst_kelta_keltb
