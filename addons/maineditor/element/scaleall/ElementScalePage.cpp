#include "addons/maineditor/element/scaleall/ElementScalePage.h"

#include "addons/maineditor/partcommon/HandleTargets.h"
#include "addons/maineditor/partcommon/PageForm.h"
#include "addons/maineditor/partcommon/PartPageWindow.h"

#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/graphs/CScaleGraph.h"

namespace ElementScaleAll_vst_kelta_keltb {

using PartCommon_vst_kelta_keltb::formControl;

ElementScalePage::ElementScalePage(PartPageWindow* window, const ElementScaleForm::Names& names)
    : CElementEditor_vst_kelta_keltb(window)
{
    m_keepWhenReplaced = true;
    ElementScaleForm::build(this, names);
    m_graph = formControl<CScaleGraph_vst_kelta_keltb>(this, names.graph);

    CScaleGraph_vst_kelta_keltb* graph = m_graph;
    m_handleTargets =
        new PartCommon_vst_kelta_keltb::HandleTargets(this, [graph](int handle) { graph->setSpotlight(handle); });
    for (int k = 1; k <= ElementScaleForm::BreakPointCount; ++k) {
        const auto column = ElementScaleForm::columnNames(names, k);
        const int handle = k - 1;
        m_handleTargets->appendHandleTarget(formControl<CPopupDial_vst_kelta_keltb>(this, column[0]), handle);
        m_handleTargets->appendHandleTarget(formControl<CTextSlider_vst_kelta_keltb>(this, column[1]), handle);
        m_handleTargets->appendHandleTarget(formControl<CPopupDial_vst_kelta_keltb>(this, column[2]), handle);
        m_handleTargets->appendHandleTarget(formControl<CTextSlider_vst_kelta_keltb>(this, column[3]), handle);
    }
}

} // namespace ElementScaleAll_vst_kelta_keltb
