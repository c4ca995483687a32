#pragma once

// The base of the element pages that show a graph beside the controls it
// draws: every rebinding to a part and element and every change of the
// part's voice type re-run widgetShowHide(), which a page overrides to
// show or hide the controls that do not apply (each control that changes
// repaints itself at the next pass, the page's others do not). Kept by the
// window when another page replaces it, so the part tree can show it
// again. GUI thread only.

#include "addons/maineditor/pages/CElementEditor.h"

namespace ElementPages_vst_kelta_keltb {

class ElementGraphPage : public CElementEditor_vst_kelta_keltb {
    Q_OBJECT
public:
    explicit ElementGraphPage(PageWindow* window);

    void setPartElement(int part, int element) override;

protected slots:
    void updateVoiceType() override;
};

} // namespace ElementPages_vst_kelta_keltb
