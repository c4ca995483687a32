#pragma once

#include "addons/maineditor/pages/CEditor.h"

// The base of the pages that edit one part (0 to 15; 0 in voice mode): its
// widgets' "FE" addresses are bound to the part by setPart, and the page
// knows whether the part's voice is a drum voice. The meta-object names the
// class without the suffix. GUI thread only.
#ifdef Q_MOC_RUN
class CPartEditor : public CEditor
#else
class CPartEditor_vst_kelta_keltb : public CEditor
#endif
{
    Q_OBJECT
public:
    explicit CPartEditor_vst_kelta_keltb(PageWindow* window);

    // Keeps the memory API and follows the mode; binds nothing (setPart does).
    void initialize(J7RIMemAPI_vst_kelta_keltb* memapi) override;
    // Binds the page's widgets to the part and redraws a shown compare mask.
    virtual void setPart(int part);
    // Takes the part without binding the widgets again.
    virtual void setPartWithoutAssign(int part);
    // Named addresses that the tree's page copy leaves out always, and those
    // its paste leaves out when the data was copied in the other mode; both
    // may not depend on the page being shown. Empty here.
    virtual QStringList excludeCopyParameterList() const { return {}; }
    virtual QStringList excludeDiffModeCopyParameterList() const { return {}; }
    // Takes the part's voice type, then updateVoiceType().
    void setVoiceType(bool drum);

    int part() const { return m_part; }
    bool drumVoice() const { return m_drumVoice; }

protected slots:
    virtual void updateVoiceType() {}

protected:
    int m_part = 0;
    bool m_drumVoice = false;
};
using CPartEditor = CPartEditor_vst_kelta_keltb;
