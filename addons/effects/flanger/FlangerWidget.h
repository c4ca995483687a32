#pragma once

#include "addons/effects/wlib/host/HvmEditor.h"

namespace HvmFlanger_vst_kelta_keltb {

// The flanger's editor widget over its default program; its MIX control
// is off when it serves the chorus block.
class HvmFlangerEditor : public HvmEditor {
    Q_OBJECT
public:
    HvmFlangerEditor(QWidget* parent, const char* name, Qt::WindowFlags flags, EAssignBlock block);
};

} // namespace HvmFlanger_vst_kelta_keltb
