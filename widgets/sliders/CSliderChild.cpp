/*
 * Builds a fader whose widget updates are off from construction.
 */
#include "widgets/sliders/CSliderChild.h"

CSliderChild_vst_kelta_keltb::CSliderChild_vst_kelta_keltb(QWidget* parent, const char* name)
    : CFader_vst_kelta_keltb(parent, name)
{
    setUpdatesEnabled(false);
}
