/*
 * Clips and steps a value between two inclusive bounds, read from the model after the base class
 * has connected unless setRange fixed them.
 */
#include "framework/memapi/CValueRangeProxy.h"

#include <algorithm>

namespace MemAPI_vst_kelta_keltb {

CValueRangeProxy::CValueRangeProxy(QObject* parent, const char* name) : CSimpleNotifier(parent, name) {}

void CValueRangeProxy::connectMemAPI()
{
    CSimpleNotifier::connectMemAPI();
    if (memAPIReady() && m_memapi != nullptr && !m_rangeSet) {
        m_minimum = m_memapi->MAPI_getIndParamMin(element, param, 0, nullptr);
        m_maximum = m_memapi->MAPI_getIndParamMax(element, param, 0, nullptr);
    }
}

int CValueRangeProxy::clipWithinRange(int v) const
{
    // The maximum wins in an empty range: after setRange(0, 0) every v becomes -1.
    return std::min(std::max(v, m_minimum), m_maximum);
}

void CValueRangeProxy::setRange(int minimum, int end)
{
    m_minimum = minimum;
    // end is exclusive: setRange(0, 128) allows 0 to 127.
    m_maximum = end - 1;
    m_rangeSet = true;
}

void CValueRangeProxy::incValue()
{
    if (m_value < m_maximum)
        setValue(m_value + 1);
}

void CValueRangeProxy::decValue()
{
    // At or below the minimum, nothing is written.
    if (m_value > m_minimum)
        setValue(m_value - 1);
}

} // namespace MemAPI_vst_kelta_keltb
