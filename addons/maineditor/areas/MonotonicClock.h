#pragma once

#include "main_editor_addon_export.h"

#include <QtGlobal>

namespace MainEditor_vst_kelta_keltb {

// Milliseconds from a fixed start; slides read it to place their widget.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual qint64 nowMs() const = 0;
};

// The process's steady clock.
MAIN_EDITOR_ADDON_EXPORT const MonotonicClock& steadyClock();

} // namespace MainEditor_vst_kelta_keltb
