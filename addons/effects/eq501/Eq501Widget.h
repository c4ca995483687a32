#pragma once

#include "addons/effects/wlib/host/HvmEditor.h"

namespace HvmEq501_vst_kelta_keltb {

// The EQ 501's editor widget over its default program.
class HvmEq501Editor : public HvmEditor {
    Q_OBJECT
public:
    HvmEq501Editor(QWidget* parent, const char* name, Qt::WindowFlags flags, EAssignBlock block);
};

} // namespace HvmEq501_vst_kelta_keltb
