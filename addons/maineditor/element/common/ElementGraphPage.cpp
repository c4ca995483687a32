/*
 * Lets the base class take in the new part, element or voice type first and then runs
 * widgetShowHide(), so a page's override decides from the new state.
 */
#include "addons/maineditor/element/common/ElementGraphPage.h"

namespace ElementPages_vst_kelta_keltb {

ElementGraphPage::ElementGraphPage(PageWindow* window) : CElementEditor_vst_kelta_keltb(window)
{
    m_keepWhenReplaced = true;
}

void ElementGraphPage::setPartElement(int part, int element)
{
    CElementEditor_vst_kelta_keltb::setPartElement(part, element);
    widgetShowHide();
}

void ElementGraphPage::updateVoiceType()
{
    CElementEditor_vst_kelta_keltb::updateVoiceType();
    widgetShowHide();
}

} // namespace ElementPages_vst_kelta_keltb
