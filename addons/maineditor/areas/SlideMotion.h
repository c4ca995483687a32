#pragma once

#include "main_editor_addon_export.h"

#include <QtGlobal>

namespace MainEditor_vst_kelta_keltb {

// A slide between two x positions at 2 pixels per millisecond: moving
// left it runs from end down to start, moving right from start up to end.
struct MAIN_EDITOR_ADDON_EXPORT SlideMotion {
    int start = 0;
    int end = 0;
    bool movingLeft = false;

    struct Step {
        int x;
        bool finished;
    };
    Step at(qint64 elapsedMs) const;
};

} // namespace MainEditor_vst_kelta_keltb
