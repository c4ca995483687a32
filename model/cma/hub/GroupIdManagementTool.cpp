#include "model/cma/hub/GroupIdManagementTool.h"

namespace CMA_vst_kelta_keltb {

void GroupIdManagementTool::setup(uint16_t id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_saved.push_back(m_current);
    m_current = id;
}

void GroupIdManagementTool::returns()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_saved.empty())
        return;
    m_current = m_saved.back();
    m_saved.pop_back();
}

} // namespace CMA_vst_kelta_keltb
