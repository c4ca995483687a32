#pragma once

// The element LFO and EQ page: edits one element's LFO (wave, speed,
// key-on sync, delay, fade-in, pitch, filter and amplitude depths) and its
// two-band EQ. The wave buttons and the speed feed the LFO graph; the EQ
// type sets the curve's type, its band-1 frequency range (type 0: 46-182,
// type 1: 83-251, others keep the last) and which band controls show
// (type 0: both bands, 1: band 1 and resonance, others: none). The LFO
// section is hidden for a drum voice. Delay and fade-in spotlight the LFO
// graph's handles, the band controls the curve's; a small marker above
// the band column follows the EQ spotlight, else the curve handle under
// the pointer. Every control is bound by an "FC" address, so rebinding
// the page rebinds them all. GUI thread only.

#include "addons/maineditor/element/common/ElementGraphPage.h"

class CExpress;

namespace PartCommon_vst_kelta_keltb {
class HandleTargets;
}

namespace ElementPages_vst_kelta_keltb {

class ElementLFOEQ : public ElementGraphPage {
    Q_OBJECT
public:
    explicit ElementLFOEQ(PageWindow* window);

    const PartCommon_vst_kelta_keltb::HandleTargets& lfoTargets() const { return *m_lfoTargets; }
    // The band marker: hidden, red above band 1 or purple above band 2.
    const CExpress& stateMarker() const { return *m_stateMarker; }

protected slots:
    void widgetShowHide() override;

private slots:
    // EQ handle 0 or 1 shows the marker above its band; anything else hides it.
    void showStateHandle(int handle);

private:
    CExpress* m_stateMarker = nullptr;
    PartCommon_vst_kelta_keltb::HandleTargets* m_lfoTargets = nullptr;
    PartCommon_vst_kelta_keltb::HandleTargets* m_eqTargets = nullptr;
};

} // namespace ElementPages_vst_kelta_keltb
