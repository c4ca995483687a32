#pragma once

// The form of the all-elements page: the background and the column of
// eight element switches, button i beside row i. Each switch names its
// element explicitly ("FE00" to "FE07").

class QWidget;

namespace ElementScaleAll_vst_kelta_keltb::ElementAllForm {

void build(QWidget* page);

} // namespace ElementScaleAll_vst_kelta_keltb::ElementAllForm
