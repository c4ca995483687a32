#pragma once

// The element amplitude page: level, velocity, pan, level key follow, the
// amplitude envelope and its time velocity and time key follow of one
// element. The filter and pitch envelopes are drawn behind the amplitude
// envelope (pitchEG inside filterEG, voiceAmplitude inside pitchEG); for a
// drum voice only the amplitude envelope stays, on the page at the same
// place, drawn as a drum envelope, and the controls a drum voice lacks are
// hidden. The pan controls are hidden in mixing mode while the part's
// voice-pan switch is off or not yet read. The envelope's time and level
// controls spotlight its handles, with drum indices one lower for attack
// time, decay 1 and decay 2 time. The release curve takes the time
// key-follow sensitivity plus the release adjustment (38 is none). Every
// control is bound by an "FC" address; the pan switch is read through a
// notifier on the page's part. GUI thread only.

#include "addons/maineditor/element/common/ElementGraphPage.h"

namespace PartCommon_vst_kelta_keltb {
class HandleTargets;
}

namespace ElementPages_vst_kelta_keltb {

class ElementAmplitudeLevelPanAEG : public ElementGraphPage {
    Q_OBJECT
public:
    // The release-adjustment fader position that adds nothing.
    static constexpr int NeutralReleaseAdjustment = 38;

    explicit ElementAmplitudeLevelPanAEG(PageWindow* window);

    // The base's, then a notifier on the part's voice-pan switch.
    void initialize(J7RIMemAPI_vst_kelta_keltb* memapi) override;

protected slots:
    void widgetShowHide() override;
    void updateMode() override;

private slots:
    void timeKeyFollowSensitivityChanged(int position);
    void timeKeyFollowReleaseAdjChanged(int position);

private:
    bool panAllowed() const;
    void placeAmplitudeGraph();
    void feedReleaseCurve();

    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* m_panSwitch = nullptr;
    PartCommon_vst_kelta_keltb::HandleTargets* m_handleTargets = nullptr;
    int m_sensitivityPosition = 0;
    int m_releaseAdjustmentPosition = NeutralReleaseAdjustment;
};

} // namespace ElementPages_vst_kelta_keltb
