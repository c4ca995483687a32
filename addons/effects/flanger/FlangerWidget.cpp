/*
 * Sets up the flanger widget in its constructor. buildEffectStack joins the tables to the page and
 * returns it open; the MIX controls are then set for the block the widget serves, and the canvas
 * takes the page's size.
 */
#include "addons/effects/flanger/FlangerWidget.h"

#include "addons/effects/addon/EffectStack.h"
#include "addons/effects/flanger/FlangerEditor.h"
#include "addons/effects/tables/FlangerTables.h"

namespace HvmFlanger_vst_kelta_keltb {

namespace {

const KVP_J7RIndexInfo kIndexInfoList[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {-2, -1}};
const KVP_J7RBitmapInfo kBitmapInfoList[] = {{150, ":/img/comn_knb_1.png"},
                                             {160, ":/img/comn_lsw_2.png"},
                                             {170, ":/img/flng_bak_mix.png"},
                                             {500, ":/img/flng_bak.png"},
                                             {0, nullptr}};

} // namespace

HvmFlangerEditor::HvmFlangerEditor(QWidget* parent, const char* name, Qt::WindowFlags flags, EAssignBlock block)
    : HvmEditor(parent, name, flags, block)
{
    const HvmAddOn_vst_kelta_keltb::EffectTables tables{
        VST_Param, kNumParams, EffectTables_vst_kelta_keltb::BankDefineOf(ProgramDefault), kIndexInfoList,
        kBitmapInfoList};
    // The cast holds because buildEffectStack returns the very page that this lambda made.
    auto* page = static_cast<WHVM_FlangerEditor*>(HvmAddOn_vst_kelta_keltb::buildEffectStack(
        *this, tables, [](WEditorWrapper* wrapper) { return new WHVM_FlangerEditor(wrapper); }));
    // Has to follow the opening, since SetMixEnabled does nothing before it. For kChorus it passes
    // false and hides MIX; for kInsertion and kAdInsertion it passes true.
    page->SetMixEnabled(block != kChorus);
    HvmAddOn_vst_kelta_keltb::showPage(*this);
}

} // namespace HvmFlanger_vst_kelta_keltb
