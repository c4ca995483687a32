/*
 * Ties each control of a key-scaling page to its point on the graph. The constructor builds the
 * form, finds the graph in it and registers the sixteen controls, in pairs, as targets that
 * spotlight one of four handles.
 */
#include "addons/maineditor/element/scaleall/ElementScalePage.h"

#include "addons/maineditor/element/common/ElementHandleTargets.h"
#include "addons/maineditor/partcommon/HandleTargets.h"
#include "addons/maineditor/partcommon/PageForm.h"
#include "addons/maineditor/partcommon/PartPageWindow.h"

#include "widgets/graphs/CScaleGraph.h"

#include <array>

namespace ElementScaleAll_vst_kelta_keltb {

using ElementPages_vst_kelta_keltb::HandleTargetRow;
using ElementPages_vst_kelta_keltb::appendHandleTargets;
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
    // Break point k's key and offset, each a knob with its text, move handle k-1.
    std::array<std::array<QByteArray, 4>, ElementScaleForm::BreakPointCount> columns;
    // The rows hold bare pointers into the names in columns, so columns must stay in scope until
    // appendHandleTargets has run.
    std::array<HandleTargetRow, 2 * ElementScaleForm::BreakPointCount> rows{};
    for (int k = 1; k <= ElementScaleForm::BreakPointCount; ++k) {
        // The reference is to the element stored in columns, not to the temporary returned by
        // columnNames.
        const auto& column = columns[k - 1] = ElementScaleForm::columnNames(names, k);
        const int handle = k - 1;
        // Break point 3 gives handle 2 and fills rows 4 (key) and 5 (offset).
        rows[2 * handle] = {column[0].constData(), column[1].constData(), handle};
        rows[2 * handle + 1] = {column[2].constData(), column[3].constData(), handle};
    }
    appendHandleTargets(*m_handleTargets, this, rows);
}

} // namespace ElementScaleAll_vst_kelta_keltb
