/*
 * Both setters end in setPartElement, which stores the pair before the memory API binds the
 * widgets; without an API only the numbers and the mask refresh remain.
 */
#include "addons/maineditor/pages/CElementEditor.h"

#include "console/memapi/J7RIMemAPI.h"

CElementEditor_vst_kelta_keltb::CElementEditor_vst_kelta_keltb(PageWindow* window)
    : CPartEditor_vst_kelta_keltb(window)
{
}

void CElementEditor_vst_kelta_keltb::setPart(int part)
{
    setPartElement(part, m_element);
}

void CElementEditor_vst_kelta_keltb::setPartElement(int part, int element)
{
    m_part = part;
    m_element = element;
    if (m_memapi != nullptr)
        m_memapi->MAPI_assignServerPartElement(this, part, element);
    renewCompareMask();
}
