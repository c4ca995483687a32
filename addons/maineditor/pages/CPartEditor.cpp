/*
 * Holds the memory API and the part for the derived pages. Until initialize has supplied the API,
 * setPart only stores the part and renews the mask, so a setPart must follow initialize to bind
 * the widgets.
 */
#include "addons/maineditor/pages/CPartEditor.h"

#include "console/memapi/J7RIMemAPI.h"

CPartEditor_vst_kelta_keltb::CPartEditor_vst_kelta_keltb(PageWindow* window) : CEditor(window) {}

void CPartEditor_vst_kelta_keltb::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    m_memapi = memapi;
    followMode(memapi);
}

void CPartEditor_vst_kelta_keltb::setPart(int part)
{
    m_part = part;
    if (m_memapi != nullptr)
        m_memapi->MAPI_assignServerPart(this, part);
    renewCompareMask();
}

void CPartEditor_vst_kelta_keltb::setPartWithoutAssign(int part)
{
    m_part = part;
    renewCompareMask();
}

void CPartEditor_vst_kelta_keltb::setVoiceType(bool drum)
{
    m_drumVoice = drum;
    updateVoiceType();
}
