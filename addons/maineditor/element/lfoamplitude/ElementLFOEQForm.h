#pragma once

// The form of the element LFO and EQ page: the LFO section in LFOFrame
// (graph with key-on delay and fade-in handles, three wave buttons and the
// wave popup, key-on sync, speed, delay, fade-in and the pitch, filter and
// amplitude depths) and below it, on the page, the EQ type, the two-band
// EQ curve and the band and resonance knobs with their value texts.

#include "addons/maineditor/partcommon/PageForm.h"

class QWidget;

namespace ElementPages_vst_kelta_keltb::ElementLFOEQForm {

const PartCommon_vst_kelta_keltb::PageFormSpec& spec();

// The settings of the LFO graph and the EQ curve that no preset gives.
void setUpGraphs(QWidget* page);

} // namespace ElementPages_vst_kelta_keltb::ElementLFOEQForm
