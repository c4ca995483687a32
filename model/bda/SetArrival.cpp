/*
 * Strikes each awaited block off a list as it arrives, so that a footer can be judged by what is
 * left.
 */
#include "model/bda/SetArrival.h"

#include <algorithm>

namespace BDA_vst_kelta_keltb {

void SetArrival::open(std::vector<BulkBlock*> expected)
{
    m_missing = std::move(expected);
    m_arrivedAny = false;
}

void SetArrival::arrived(const BulkBlock* block)
{
    const auto found = std::find(m_missing.begin(), m_missing.end(), block);
    if (found == m_missing.end())
        return;
    // A repeat finds no entry afterwards.
    m_missing.erase(found);
    m_arrivedAny = true;
}

void SetArrival::close()
{
    m_missing.clear();
    m_arrivedAny = false;
}

} // namespace BDA_vst_kelta_keltb
