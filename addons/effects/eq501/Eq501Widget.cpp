/*
 * Sets up the EQ 501 widget entirely in its constructor, joining the static tables to the page
 * class through buildEffectStack. The picture ids listed here are the numbers the page passes to
 * GetBitmap, so both sides must be changed together.
 */
#include "addons/effects/eq501/Eq501Widget.h"

#include "addons/effects/addon/EffectStack.h"
#include "addons/effects/eq501/Eq501Editor.h"
#include "addons/effects/tables/Eq501Tables.h"

namespace HvmEq501_vst_kelta_keltb {

namespace {

// Fourteen entries, 0 to 13, each pairing a number with itself. No count travels with the list;
// {-2, -1} closes it.
const KVP_J7RIndexInfo kIndexInfoList[] = {{0, 0}, {1, 1}, {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},  {7, 7},
                                           {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}, {13, 13}, {-2, -1}};
const KVP_J7RBitmapInfo kBitmapInfoList[] = {{150, ":/img/dneq_knb_q.png"},
                                             {160, ":/img/dneq_knb_f.png"},
                                             {170, ":/img/dneq_knb_g.png"},
                                             {200, ":/img/dneq_knb_vol.png"},
                                             {500, ":/img/dneq_bak.png"},
                                             {0, nullptr}};

} // namespace

HvmEq501Editor::HvmEq501Editor(QWidget* parent, const char* name, Qt::WindowFlags flags, EAssignBlock block)
    : HvmEditor(parent, name, flags, block)
{
    const HvmAddOn_vst_kelta_keltb::EffectTables tables{
        VST_Param, kNumParams, EffectTables_vst_kelta_keltb::BankDefineOf(ProgramDefault), kIndexInfoList,
        kBitmapInfoList};
    HvmAddOn_vst_kelta_keltb::buildEffectStack(*this, tables,
                                               [](WEditorWrapper* wrapper) { return new WHVM_EQ501Editor(wrapper); });
    // Comes after buildEffectStack because it reads the size, 312 × 166, from the page installed
    // there.
    HvmAddOn_vst_kelta_keltb::showPage(*this);
}

} // namespace HvmEq501_vst_kelta_keltb
