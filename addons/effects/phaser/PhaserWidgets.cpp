/*
 * Joins the phaser page to its parameter tables, default program and pictures, once for stereo and
 * once for mono. Each constructor sets up the HvmEditor base for its block, then passes its tables
 * and variant to buildPhaser, which builds the effect stack around a new page and shows it.
 */
#include "addons/effects/phaser/PhaserWidgets.h"

#include "addons/effects/addon/EffectStack.h"
#include "addons/effects/phaser/PhaserEditor.h"
#include "addons/effects/tables/PhaserTables.h"

namespace HvmPhaser_vst_kelta_keltb {

using HvmAddOn_vst_kelta_keltb::EffectTables;

namespace {

// No length travels with the list, so the closing {-2, -1} pair has to stay last.
const KVP_J7RIndexInfo kStereoIndexInfoList[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4},
                                                 {5, 5}, {6, 6}, {7, 7}, {-2, -1}};
const KVP_J7RIndexInfo kMonoIndexInfoList[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {-2, -1}};

// The keys are the picture numbers PhaserEditor.cpp asks for. Stereo and mono share 150, 151 and
// 160, and have their own pictures for 170, 180 and 500.
const KVP_J7RBitmapInfo kStereoBitmapInfoList[] = {
    {150, ":/img/comn_knb_1.png"},  {151, ":/img/comn_knb_dis.png"},       {160, ":/img/comn_lsw_1.png"},
    {170, ":/img/phas_ssw_st.png"}, {180, ":/img/phas_bak_col_st.png"},    {500, ":/img/phas_bak_st.png"},
    {0, nullptr}};
const KVP_J7RBitmapInfo kMonoBitmapInfoList[] = {
    {150, ":/img/comn_knb_1.png"},  {151, ":/img/comn_knb_dis.png"},       {160, ":/img/comn_lsw_1.png"},
    {170, ":/img/phas_ssw_mo.png"}, {180, ":/img/phas_bak_col_mo.png"},    {500, ":/img/phas_bak_mo.png"},
    {0, nullptr}};

// The page keeps a reference to the variant, so it must outlive the page; both callers pass
// namespace-scope constants.
void buildPhaser(HvmEditor& host, const EffectTables& tables, const PhaserVariant& variant)
{
    HvmAddOn_vst_kelta_keltb::buildEffectStack(
        host, tables, [&variant](WEditorWrapper* wrapper) { return new WHVM_PhaserEditor(wrapper, variant); });
    HvmAddOn_vst_kelta_keltb::showPage(host);
}

} // namespace

HvmPhaserStereoEditor::HvmPhaserStereoEditor(QWidget* parent, const char* name, Qt::WindowFlags flags,
                                             EAssignBlock block)
    : HvmEditor(parent, name, flags, block)
{
    buildPhaser(*this,
                {StereoVST_Param, kNumStereoParams, EffectTables_vst_kelta_keltb::BankDefineOf(StereoProgramDefault),
                 kStereoIndexInfoList, kStereoBitmapInfoList},
                kStereoVariant);
}

HvmPhaserMonoEditor::HvmPhaserMonoEditor(QWidget* parent, const char* name, Qt::WindowFlags flags,
                                         EAssignBlock block)
    : HvmEditor(parent, name, flags, block)
{
    buildPhaser(*this,
                {MonoVST_Param, kNumMonoParams, EffectTables_vst_kelta_keltb::BankDefineOf(MonoProgramDefault),
                 kMonoIndexInfoList, kMonoBitmapInfoList},
                kMonoVariant);
}

} // namespace HvmPhaser_vst_kelta_keltb
