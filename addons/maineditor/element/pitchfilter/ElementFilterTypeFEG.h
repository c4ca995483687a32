#pragma once

// The filter type and filter EG page of an element. The form binds its
// controls; the page shows, hides and names the filter controls by filter
// type and voice type and has the filter graph draw the type's response
// (a drum key draws type 0 and has no filter envelope), stacks the three
// envelope graphs with the filter envelope in front, drives the key-follow
// graphs from their faders, and keeps two spotlights: the filter graph's
// handle of the cutoff, resonance or distance control and the filter
// envelope's handle of the time or level control under the pointer or with
// an open popup. GUI thread only.

#include "addons/maineditor/element/common/ElementGraphPage.h"

#include <QString>

class PartPageWindow;
namespace PartCommon_vst_kelta_keltb {
class HandleTargets;
}

namespace PitchFilter_vst_kelta_keltb {

// What the filter controls show for a filter type and voice type.
struct FilterLayout {
    // Control groups: cutoff, distance, resonance or width, resonance
    // velocity sensitivity with cutoff key follow, high-pass cutoff,
    // high-pass key follow.
    enum Group { Cutoff, Distance, Resonance, ResonanceVelocity, HighPass, HighPassKeyFollow, GroupCount };

    int graphType = 0;
    bool width = false; // the resonance caption reads "Width"
    bool shown[GroupCount] = {};
};

class ElementFilterTypeFEG : public ElementPages_vst_kelta_keltb::ElementGraphPage {
    Q_OBJECT
public:
    explicit ElementFilterTypeFEG(PartPageWindow* window);

    static FilterLayout filterLayout(int filterType, bool drumVoice);

    const PartCommon_vst_kelta_keltb::HandleTargets& typeTargets() const { return *m_typeTargets; }
    const PartCommon_vst_kelta_keltb::HandleTargets& fegTargets() const { return *m_fegTargets; }

protected slots:
    void widgetShowHide() override;

private:
    PartCommon_vst_kelta_keltb::HandleTargets* m_typeTargets = nullptr;
    PartCommon_vst_kelta_keltb::HandleTargets* m_fegTargets = nullptr;
};

} // namespace PitchFilter_vst_kelta_keltb
