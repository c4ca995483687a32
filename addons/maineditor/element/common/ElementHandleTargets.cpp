/*
 * Looks up each row's knob and value text by object name in the form and adds both to the set
 * under the row's one handle, so that either control leads to the same graph handle.
 */
#include "addons/maineditor/element/common/ElementHandleTargets.h"

#include "addons/maineditor/partcommon/HandleTargets.h"
#include "addons/maineditor/partcommon/PageForm.h"

#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"

namespace ElementPages_vst_kelta_keltb {

void appendHandleTargets(PartCommon_vst_kelta_keltb::HandleTargets& set, const QObject* form,
                         std::span<const HandleTargetRow> rows)
{
    using PartCommon_vst_kelta_keltb::formControl;
    for (const HandleTargetRow& row : rows) {
        set.appendHandleTarget(formControl<CPopupDial_vst_kelta_keltb>(form, row.dial), row.handle);
        set.appendHandleTarget(formControl<CTextSlider_vst_kelta_keltb>(form, row.text), row.handle);
    }
}

} // namespace ElementPages_vst_kelta_keltb
