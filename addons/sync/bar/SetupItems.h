#pragma once

namespace SyncInit_vst_kelta_keltb {

// The editor's preference items that the set-up dialogs show and change.
enum SetupItem {
    KnobMouseControl = 517,
    SliderMouseControl = 518,
    KnobGuide = 520,
    VelocityFixed = 530,
    FixedVelocity = 531,
    IncDecAction = 540,
    StartupMode = 567,
};

} // namespace SyncInit_vst_kelta_keltb
