/*
 * Picks the amplitude names for the shared scaling page, which builds and wires the rest.
 */
#include "addons/maineditor/element/scaleall/ElementAmplitudeScale.h"

namespace ElementScaleAll_vst_kelta_keltb {

ElementAmplitudeScale::ElementAmplitudeScale(PartPageWindow* window) : ElementScalePage(window, ElementScaleForm::amplitudeScale()) {}

} // namespace ElementScaleAll_vst_kelta_keltb
