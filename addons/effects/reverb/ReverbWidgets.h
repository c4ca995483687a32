#pragma once

#include "addons/effects/wlib/host/HvmEditor.h"

namespace HvmReverb_vst_kelta_keltb {

// The hall reverb's editor widget: the reverb page over the hall's
// default program, bound to the reverb block by its add-on.
class HvmReverbHallEditor : public HvmEditor {
    Q_OBJECT
public:
    HvmReverbHallEditor(QWidget* parent, const char* name, Qt::WindowFlags flags, EAssignBlock block);
};

// The same for the room reverb.
class HvmReverbRoomEditor : public HvmEditor {
    Q_OBJECT
public:
    HvmReverbRoomEditor(QWidget* parent, const char* name, Qt::WindowFlags flags, EAssignBlock block);
};

} // namespace HvmReverb_vst_kelta_keltb
