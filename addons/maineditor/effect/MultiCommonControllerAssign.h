#pragma once

#include "addons/maineditor/pages/CEditor.h"

#include "main_editor_addon_export.h"

class CVPopup_vst_kelta_keltb;

namespace MainEditor_vst_kelta_keltb {

// The assignments of the instrument's controllers (RB, FC1, FC2, FS, the
// assignable knobs and switches, BC): per row a dial, a value text and a
// list of control target names, all bound to one system parameter. GUI
// thread only.
class MAIN_EDITOR_ADDON_EXPORT MultiCommonControllerAssign : public CEditor {
    Q_OBJECT
public:
    static constexpr int ControlTargetCount = 101;

    explicit MultiCommonControllerAssign(PageWindow* window);

    // Binds the rows, then names every list's values.
    void initialize(J7RIMemAPI_vst_kelta_keltb* memapi) override;
    // The names of the list's values from the control target table, from
    // its first row on, one per value of the list's range and 101 at most.
    static void setControlTargetList(CVPopup_vst_kelta_keltb* list);
    // Row `row` of the table.
    static QString controlTarget(int row);
};

} // namespace MainEditor_vst_kelta_keltb
