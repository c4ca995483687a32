#pragma once

#include "addons/effects/addon/EditorExtensions.h"

namespace HvmAddOn_vst_kelta_keltb {

// The editor of an insertion-type effect for editor id 1 (a part's
// insertion), 2 (the chorus) and 3 (the audio-input part's insertion).
template <class T> QWidget* newInsertionChorusAdEditor(int id)
{
    switch (id) {
    case 1:
        return newEditor<HvmInsertionEditorIEditorExtensions, T>();
    case 2:
        return newEditor<HvmChorusEditorIEditorExtensions, T>();
    default:
        return newEditor<HvmAdInsertionEditorIEditorExtensions, T>();
    }
}

} // namespace HvmAddOn_vst_kelta_keltb
