#pragma once

// Shows or hides a page's controls by object name, as a show/hide pass
// sets them.

#include "addons/maineditor/partcommon/PageForm.h"

#include <QWidget>

#include <array>

namespace PitchFilter_vst_kelta_keltb {

template <std::size_t N> void setControlsShown(QWidget* page, const std::array<const char*, N>& names, bool shown)
{
    for (const char* name : names)
        PartCommon_vst_kelta_keltb::formControl<QWidget>(page, name)->setVisible(shown);
}

} // namespace PitchFilter_vst_kelta_keltb
