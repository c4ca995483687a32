/*
 * Finds each named control in the form and sets its visibility, one after the other.
 */
#include "addons/maineditor/element/common/ElementVisibility.h"

#include "addons/maineditor/partcommon/PageForm.h"

#include <QWidget>

namespace ElementPages_vst_kelta_keltb {

void setControlsVisible(const QObject* form, std::span<const char* const> names, bool visible)
{
    for (const char* name : names)
        PartCommon_vst_kelta_keltb::formControl<QWidget>(form, name)->setVisible(visible);
}

void setControlsVisible(const QObject* form, std::initializer_list<const char*> names, bool visible)
{
    // Naming the span type picks the other overload; the span views the list's own array, which
    // lives until the call returns.
    setControlsVisible(form, std::span<const char* const>(names.begin(), names.size()), visible);
}

} // namespace ElementPages_vst_kelta_keltb
