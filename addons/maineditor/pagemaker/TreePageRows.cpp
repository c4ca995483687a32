/*
 * Holds one constant row for each kind of tree page, with what is needed to make the page and what
 * it offers beyond that. Templates give every page class a plain function of the same type, so the
 * table can be built at compile time. A lookup is a direct index by kind, and a compile-time check
 * guards the row order this relies on.
 */
#include "addons/maineditor/pagemaker/TreePageRows.h"

#include "addons/maineditor/effect/ADFenlinkEffect.h"
#include "addons/maineditor/effect/MultiCommonControllerAssign.h"
#include "addons/maineditor/effect/MultiCommonEffect.h"
#include "addons/maineditor/effect/MultiCommonMasterFXEQ.h"
#include "addons/maineditor/effect/PartCommonEffect.h"
#include "addons/maineditor/element/lfoamplitude/ElementAmplitudeLevelPanAEG.h"
#include "addons/maineditor/element/lfoamplitude/ElementLFOEQ.h"
#include "addons/maineditor/element/pitchfilter/ElementFilterTypeFEG.h"
#include "addons/maineditor/element/pitchfilter/ElementOscillatorPitch.h"
#include "addons/maineditor/element/scaleall/ElementAll.h"
#include "addons/maineditor/element/scaleall/ElementAmplitudeScale.h"
#include "addons/maineditor/element/scaleall/ElementFilterScale.h"
#include "addons/maineditor/partcommon/PartCommonArpeggiator.h"
#include "addons/maineditor/partcommon/PartCommonControlSet.h"
#include "addons/maineditor/partcommon/PartCommonGeneral.h"
#include "addons/maineditor/partcommon/PartCommonLFO.h"
#include "addons/maineditor/partcommon/PartPageWindow.h"

#include <array>

namespace MainEditor_vst_kelta_keltb {

namespace {

using namespace PartCommon_vst_kelta_keltb;
using namespace ElementPages_vst_kelta_keltb;
using namespace ElementScaleAll_vst_kelta_keltb;
using namespace PitchFilter_vst_kelta_keltb;

// Each page class needs a constructor that takes the window. The new page belongs to the caller.
template <class Page> CEditor* make(PartPageWindow* window)
{
    return new Page(window);
}

// The all-elements page's row marker, for its row's waveLibraryRow.
template <class Page> void waveLibraryRow(CEditor& page, int element, bool open)
{
    // The cast is unchecked, so this function may stand only in the row of the very class it is
    // made for.
    static_cast<Page&>(page).openWaveLibrary(element, open);
}

// Names for the tab column. EffectTabs may be given only to pages derived from EffectSuperClass,
// as the page maker casts to that class on the strength of it.
constexpr bool EffectTabs = true;
constexpr bool NoTabs = false;

using P = TreePage;
// The columns are kind, make function, effect tabs, object name of the library marker, and the
// function that marks an element's row. The oscillator page has a single wave marker and gives its
// name; the all-elements page has one for each element and gives a function instead. A null means
// that the page lacks the feature.
constexpr std::array<TreePageRow, TreePageCount> Rows{{
    {P::PartCommonGeneral, &make<PartCommonGeneral>, NoTabs, nullptr, nullptr},
    {P::PartCommonArpeggiator, &make<PartCommonArpeggiator>, NoTabs, "openArpLibrary", nullptr},
    {P::PartCommonControlSet, &make<PartCommonControlSet>, NoTabs, nullptr, nullptr},
    {P::PartCommonLFO, &make<PartCommonLFO>, NoTabs, nullptr, nullptr},
    {P::PartCommonEffect, &make<PartCommonEffect>, EffectTabs, nullptr, nullptr},
    {P::ElementOscillatorPitch, &make<ElementOscillatorPitch>, NoTabs, "openWaveLibrary", nullptr},
    {P::ElementFilterTypeFEG, &make<ElementFilterTypeFEG>, NoTabs, nullptr, nullptr},
    {P::ElementFilterScale, &make<ElementFilterScale>, NoTabs, nullptr, nullptr},
    {P::ElementAmplitudeLevelPanAEG, &make<ElementAmplitudeLevelPanAEG>, NoTabs, nullptr, nullptr},
    {P::ElementAmplitudeScale, &make<ElementAmplitudeScale>, NoTabs, nullptr, nullptr},
    {P::ElementLFOEQ, &make<ElementLFOEQ>, NoTabs, nullptr, nullptr},
    {P::ElementAll, &make<ElementAll>, NoTabs, nullptr, &waveLibraryRow<ElementAll>},
    {P::MultiCommonEffect, &make<MultiCommonEffect>, EffectTabs, nullptr, nullptr},
    {P::MultiCommonMasterFXEQ, &make<MultiCommonMasterFXEQ>, NoTabs, nullptr, nullptr},
    {P::MultiCommonControllerAssign, &make<MultiCommonControllerAssign>, NoTabs, nullptr, nullptr},
    {P::ADFenlinkEffect, &make<ADFenlinkEffect>, EffectTabs, nullptr, nullptr},
}};

// Compares each row's kind with its position: row 1 must be PartCommonArpeggiator. Swapping two
// rows or putting a new kind in the wrong place stops the build, where otherwise a lookup would
// make the wrong page.
constexpr bool inEnumeratorOrder()
{
    for (std::size_t i = 0; i < Rows.size(); ++i)
        if (Rows[i].kind != TreePage(i))
            return false;
    return true;
}
static_assert(inEnumeratorOrder(), "one row per kind, in the enumerator's order");

} // namespace

// There is no range check here, so a number from outside has to be tested against TreePageCount
// before it becomes a kind, as kindOf does. The reference stays valid for the whole run, since the
// table is constant.
const TreePageRow& treePageRow(TreePage kind)
{
    return Rows[std::size_t(kind)];
}

} // namespace MainEditor_vst_kelta_keltb
