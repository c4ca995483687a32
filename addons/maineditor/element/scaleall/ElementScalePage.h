#pragma once

// What the two key-scaling pages share: an element page whose form is a
// scale graph over four break points with a knob and a value text for each
// break point's key and offset. Every control of break point k is a target
// of graph handle k-1, so the graph spotlights the point the control
// edits. The page hides nothing and makes no memory-API call of its own:
// its bases bind the controls. GUI thread only.

#include "addons/maineditor/element/scaleall/ElementScaleForm.h"

#include "addons/maineditor/pages/CElementEditor.h"

class PartPageWindow;

namespace PartCommon_vst_kelta_keltb {
class HandleTargets;
}

namespace ElementScaleAll_vst_kelta_keltb {

class ElementScalePage : public CElementEditor_vst_kelta_keltb {
    Q_OBJECT
public:
    const PartCommon_vst_kelta_keltb::HandleTargets& handleTargets() const { return *m_handleTargets; }
    CScaleGraph_vst_kelta_keltb* scaleGraph() const { return m_graph; }

protected:
    ElementScalePage(PartPageWindow* window, const ElementScaleForm::Names& names);

private:
    CScaleGraph_vst_kelta_keltb* m_graph = nullptr;
    PartCommon_vst_kelta_keltb::HandleTargets* m_handleTargets = nullptr;
};

} // namespace ElementScaleAll_vst_kelta_keltb
