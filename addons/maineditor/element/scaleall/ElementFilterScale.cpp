/*
 * Picks the filter names for the shared scaling page, which does the rest.
 */
#include "addons/maineditor/element/scaleall/ElementFilterScale.h"

namespace ElementScaleAll_vst_kelta_keltb {

ElementFilterScale::ElementFilterScale(PartPageWindow* window) : ElementScalePage(window, ElementScaleForm::filterScale()) {}

} // namespace ElementScaleAll_vst_kelta_keltb
