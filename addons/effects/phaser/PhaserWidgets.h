#pragma once

#include "addons/effects/wlib/host/HvmEditor.h"

namespace HvmPhaser_vst_kelta_keltb {

// The stereo phaser's editor widget over its default program.
class HvmPhaserStereoEditor : public HvmEditor {
    Q_OBJECT
public:
    HvmPhaserStereoEditor(QWidget* parent, const char* name, Qt::WindowFlags flags, EAssignBlock block);
};

// The mono phaser's editor widget over its default program.
class HvmPhaserMonoEditor : public HvmEditor {
    Q_OBJECT
public:
    HvmPhaserMonoEditor(QWidget* parent, const char* name, Qt::WindowFlags flags, EAssignBlock block);
};

} // namespace HvmPhaser_vst_kelta_keltb
