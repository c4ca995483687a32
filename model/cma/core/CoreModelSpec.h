#pragma once

#include "model/cma/trees/ModelSpecs.h"

namespace CMA_vst_kelta_keltb {

// The sizes of one complete set of parameter trees and how they are served.
struct CoreModelSpec {
    MultiModelSpec multi;
    VoiceModelSpec voice;
    VoiceModelSpec metronome;
    WaveformModelSpec waveform;
    SystemModelSpec system;
    MasterModelSpec master;
    RemoteModelSpec remote;
    // True: the trees are served inside the process only; false: published.
    bool startAsLocalServer;

    // The sizes the instrument's live trees are built with, served inside the process.
    static constexpr CoreModelSpec instrument()
    {
        return CoreModelSpec{
            .multi = {.partSum = 16, .audioInputPartSum = 2, .adInsertionBlockSum = 2},
            .voice = {.partSum = 16, .insertionBlockSum = 2, .elementSum = 73},
            .metronome = {.partSum = 1, .insertionBlockSum = 2, .elementSum = 1},
            .waveform = {.partSum = 1, .elementSum = 1, .keybankSum = 1},
            .system = {.flag = 0,
                       .audioInputPartSum = 2,
                       .adInsertionBlockSum = 2,
                       .microTuningSum = 0,
                       .quickSetupSum = 6},
            .master = {.zoneSum = 4},
            .remote = {.controllerSum = 12},
            .startAsLocalServer = true,
        };
    }
};

} // namespace CMA_vst_kelta_keltb
