#pragma once

// The element page of the level key scaling (the level offset per break point): a scale graph and the knobs and value
// texts of its four break points, every control a target of its point's
// graph handle. Built with the main window, initialised, then bound with
// setPartElement. GUI thread only.

#include "addons/maineditor/element/scaleall/ElementScalePage.h"

namespace ElementScaleAll_vst_kelta_keltb {

class ElementAmplitudeScale : public ElementScalePage {
    Q_OBJECT
public:
    explicit ElementAmplitudeScale(PartPageWindow* window);
};

} // namespace ElementScaleAll_vst_kelta_keltb
