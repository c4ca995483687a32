#include "addons/maineditor/mixer/MixerHighlight.h"

#include "widgets/frames/CExpress.h"

namespace MainEditor_vst_kelta_keltb {

bool showHighlight(CExpress* wide, CExpress* narrow, bool stretched, bool on)
{
    const bool hidden = wide->isHidden() && narrow->isHidden();
    if (on) {
        if (!hidden)
            return false;
        (stretched ? wide : narrow)->show();
        return true;
    }
    if (hidden)
        return false;
    wide->hide();
    narrow->hide();
    return true;
}

} // namespace MainEditor_vst_kelta_keltb
