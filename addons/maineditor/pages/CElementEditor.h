#pragma once

#include "addons/maineditor/pages/CPartEditor.h"

// The base of the pages that edit one element (0 to 7) or, for a drum
// voice, one drum key (0 to 72) of a part: the widgets' "FC" addresses are
// bound to part and element. The meta-object names the class without the
// suffix. GUI thread only.
#ifdef Q_MOC_RUN
class CElementEditor : public CPartEditor
#else
class CElementEditor_vst_kelta_keltb : public CPartEditor_vst_kelta_keltb
#endif
{
    Q_OBJECT
public:
    explicit CElementEditor_vst_kelta_keltb(PageWindow* window);

    // setPartElement with the current element.
    void setPart(int part) override;
    // Binds the page's widgets to part and element and redraws a shown
    // compare mask.
    virtual void setPartElement(int part, int element);

    int element() const { return m_element; }

protected:
    int m_element = 0;
};
using CElementEditor = CElementEditor_vst_kelta_keltb;
