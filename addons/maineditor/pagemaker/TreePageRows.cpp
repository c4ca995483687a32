#include "addons/maineditor/pagemaker/TreePageRows.h"

#include "addons/maineditor/effect/ADFenlinkEffect.h"
#include "addons/maineditor/effect/MultiCommonControllerAssign.h"
#include "addons/maineditor/effect/MultiCommonEffect.h"
#include "addons/maineditor/effect/MultiCommonMasterFXEQ.h"
#include "addons/maineditor/effect/PartCommonEffect.h"
#include "addons/maineditor/partcommon/PartCommonArpeggiator.h"
#include "addons/maineditor/partcommon/PartCommonControlSet.h"
#include "addons/maineditor/partcommon/PartCommonGeneral.h"
#include "addons/maineditor/partcommon/PartCommonLFO.h"
#include "addons/maineditor/partcommon/PartPageWindow.h"

#include <array>

namespace MainEditor_vst_kelta_keltb {

namespace {

using namespace PartCommon_vst_kelta_keltb;

template <class Page> CEditor* make(PartPageWindow* window)
{
    return new Page(window);
}

// The all-elements page's row marker, for its row's waveLibraryRow.
template <class Page> void waveLibraryRow(CEditor& page, int element, bool open)
{
    static_cast<Page&>(page).openWaveLibrary(element, open);
}

constexpr bool EffectTabs = true;
constexpr bool NoTabs = false;

using P = TreePage;
constexpr std::array<TreePageRow, TreePageCount> Rows{{
    {P::PartCommonGeneral, &make<PartCommonGeneral>, NoTabs, nullptr, nullptr},
    {P::PartCommonArpeggiator, &make<PartCommonArpeggiator>, NoTabs, "openArpLibrary", nullptr},
    {P::PartCommonControlSet, &make<PartCommonControlSet>, NoTabs, nullptr, nullptr},
    {P::PartCommonLFO, &make<PartCommonLFO>, NoTabs, nullptr, nullptr},
    {P::PartCommonEffect, &make<PartCommonEffect>, EffectTabs, nullptr, nullptr},
    {P::ElementOscillatorPitch, nullptr, NoTabs, "openWaveLibrary", nullptr},
    {P::ElementFilterTypeFEG, nullptr, NoTabs, nullptr, nullptr},
    {P::ElementFilterScale, nullptr, NoTabs, nullptr, nullptr},
    {P::ElementAmplitudeLevelPanAEG, nullptr, NoTabs, nullptr, nullptr},
    {P::ElementAmplitudeScale, nullptr, NoTabs, nullptr, nullptr},
    {P::ElementLFOEQ, nullptr, NoTabs, nullptr, nullptr},
    {P::ElementAll, nullptr, NoTabs, nullptr, nullptr},
    {P::MultiCommonEffect, &make<MultiCommonEffect>, EffectTabs, nullptr, nullptr},
    {P::MultiCommonMasterFXEQ, &make<MultiCommonMasterFXEQ>, NoTabs, nullptr, nullptr},
    {P::MultiCommonControllerAssign, &make<MultiCommonControllerAssign>, NoTabs, nullptr, nullptr},
    {P::ADFenlinkEffect, &make<ADFenlinkEffect>, EffectTabs, nullptr, nullptr},
}};

constexpr bool inEnumeratorOrder()
{
    for (std::size_t i = 0; i < Rows.size(); ++i)
        if (Rows[i].kind != TreePage(i))
            return false;
    return true;
}
static_assert(inEnumeratorOrder(), "one row per kind, in the enumerator's order");

} // namespace

const TreePageRow& treePageRow(TreePage kind)
{
    return Rows[std::size_t(kind)];
}

} // namespace MainEditor_vst_kelta_keltb
