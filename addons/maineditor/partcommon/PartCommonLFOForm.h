#pragma once

// The form of the common LFO page of a part: wave, speed and tempo sync,
// key reset, play mode, the LFO graph with its four times, phase and the
// elements' phase offsets, three LFO boxes with destination, depth,
// element switches and depth ratios, and the user wave with its step
// editor, step count, slope and eight templates.

#include "addons/maineditor/partcommon/PageForm.h"

namespace PartCommon_vst_kelta_keltb::PartCommonLFOForm {

constexpr int StepCount = 16;
constexpr int BoxCount = 3;

const PageFormSpec& spec();

// The settings of the graph and the step editor that no preset gives.
void setUpGraphAndSteps(QWidget* page);

} // namespace PartCommon_vst_kelta_keltb::PartCommonLFOForm
