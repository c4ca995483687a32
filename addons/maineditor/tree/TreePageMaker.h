#pragma once

// How the trees get their edit pages without knowing the page classes: the
// maker builds a page of a kind for the window it was made for, and carries
// the few page operations beyond the page bases that the trees call. The
// trees own what it makes. GUI thread only.

class CEditor;

namespace MainEditor_vst_kelta_keltb {

// Every page a tree opens: the twelve of a part (five part common pages,
// six element pages, the all-elements page), the three of the multi's
// common settings and the audio-input part's effect page.
enum class TreePage {
    PartCommonGeneral,
    PartCommonArpeggiator,
    PartCommonControlSet,
    PartCommonLFO,
    PartCommonEffect,
    ElementOscillatorPitch,
    ElementFilterTypeFEG,
    ElementFilterScale,
    ElementAmplitudeLevelPanAEG,
    ElementAmplitudeScale,
    ElementLFOEQ,
    ElementAll,
    MultiCommonEffect,
    MultiCommonMasterFXEQ,
    MultiCommonControllerAssign,
    ADFenlinkEffect,
};
constexpr int TreePageCount = 16;

class TreePageMaker {
public:
    virtual ~TreePageMaker() = default;

    // A new page without a parent: a CPartEditor for the part pages and the
    // audio-input page, a CElementEditor for the six element pages, a
    // CEditor for the multi's pages. Null when the kind cannot be made.
    virtual CEditor* makePage(TreePage kind) = 0;

    // The effect pages' tab: shows it when it differs from the current one.
    virtual void setEffectSelect(CEditor& page, int select) = 0;
    // The tab an effect page shows; 0 for any other page.
    virtual int effectSelect(const CEditor& page) const = 0;
    // The mark a page shows while a library slid in for it: the
    // arpeggiator page's arpeggio library, the oscillator/pitch page's wave
    // library. Nothing on other pages.
    virtual void setLibraryMark(CEditor& page, bool on) = 0;
    // The all-elements page's wave-library mark on element row 0 to 7.
    virtual void setWaveLibraryRow(CEditor& page, int element, bool open) = 0;
};

} // namespace MainEditor_vst_kelta_keltb
