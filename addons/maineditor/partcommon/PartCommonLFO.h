#pragma once

// The common LFO page of a part. The form binds its controls; the page
// keeps the LFO graph in step with wave, speed or tempo speed (clamped to
// the graph's 5 to 24), phase, play mode, step values, step count and
// slope; wires the eight templates to the step editor; shows the speed
// controls or the tempo speed, as many step texts as there are steps and
// each box's element frame only for destinations above 31; hides
// everything for a drum voice; and makes the four time controls handle
// targets of the graph. GUI thread only.

#include "addons/maineditor/pages/CPartEditor.h"

class PartPageWindow;

namespace PartCommon_vst_kelta_keltb {

class HandleTargets;

class PartCommonLFO : public CPartEditor_vst_kelta_keltb {
    Q_OBJECT
public:
    explicit PartCommonLFO(PartPageWindow* window);
    ~PartCommonLFO() override;

    void initialize(J7RIMemAPI_vst_kelta_keltb* memapi) override;
    void setPart(int part) override;

    const HandleTargets& handleTargets() const { return *m_handleTargets; }

    // The tempo speed the graph takes: 5 to 24.
    static int graphTempoSpeed(int value);

protected slots:
    void widgetShowHide() override;
    void updateVoiceType() override;
    void updateInsertionParam();

private:
    void refreshDestinations();

    PartPageWindow* m_window;
    HandleTargets* m_handleTargets = nullptr;
};

} // namespace PartCommon_vst_kelta_keltb
